#!/usr/bin/env bash
# The Debian package: cpack -G DEB builds it with its library dependencies, dpkg-deb -x puts it
# into a clean folder, and the binary found there runs an edit of the demo set headless exactly
# as the build's binary does, loads neither SDL nor the archive libraries, opens a set from its
# ZIP archive, and finds its window module.
#
#   tests/e2e/package_deb.sh QUILLON_BINARY   (exit 77 = skipped: cpack, dpkg-deb,
#                                              dpkg-shlibdeps or the demo set missing)
set -u
binary=$(realpath "$1")
build=$(dirname "$binary")
demo=${QUILLON_DEMO_DIR:-$build/demo}
for tool in cpack dpkg-deb dpkg-shlibdeps readelf; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -f "$build/CPackConfig.cmake" ] || { echo "no CPackConfig.cmake in $build: skipped"; exit 77; }
[ -f "$demo/KISS.CNF" ] || { echo "no demo set in $demo: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/pkg" >"$work/cpack.log" 2>&1; then
  echo "cpack failed:"; cat "$work/cpack.log"; exit 1
fi
deb=$(ls "$work"/pkg/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "cpack made no .deb:"; cat "$work/cpack.log"; exit 1; }

# The dependencies: the libraries both ELF files link (found by dpkg-shlibdeps), and the font.
depends=$(dpkg-deb -f "$deb" Depends)
for want in libc6 libstdc++6 libncursesw6 libpng16-16 libsdl2-2.0-0 libarchive13 liblhasa0 unifont; do
  case " $depends," in
    *" $want"[\ ,]*) ;;
    *) echo "Depends lacks $want: $depends"; fail=1 ;;
  esac
done

root="$work/root"
mkdir "$root"
dpkg-deb -x "$deb" "$root"
installed="$root/usr/bin/quillon"
for f in usr/bin/quillon usr/lib/quillon/quillon-window.so usr/lib/quillon/quillon-archive.so \
  usr/share/man/man1/quillon.1.gz; do
  [ -f "$root/$f" ] || { echo "the package lacks /$f"; fail=1; }
done
[ -x "$installed" ] || { echo "no executable /usr/bin/quillon in the package"; exit 1; }
if readelf -d "$installed" | grep NEEDED | grep -qiE 'sdl|archive|lhasa'; then
  echo "the installed binary links SDL or an archive library:"
  readelf -d "$installed" | grep NEEDED
  fail=1
fi

# The same edit (two marks, RETURN, quit and save) by the build's binary and the installed one.
keys='<C-x><C-x><RET><F1>YY'
for who in build installed; do
  mkdir "$work/$who"
  cp "$demo"/* "$work/$who/"
  exe=$binary
  [ "$who" = installed ] && exe=$installed
  (cd "$work/$who" && printf '%s' "$keys" | "$exe" --screen-dump="$work/$who.screen" \
    >"$work/$who.out" 2>&1)
  echo $? >"$work/$who.code"
done
if [ "$(cat "$work/installed.code")" != 0 ]; then
  echo "the installed binary ended with $(cat "$work/installed.code"), expected 0:"
  cat "$work/installed.out"
  fail=1
fi
if ! diff -r "$work/build" "$work/installed" >"$work/files.diff"; then
  echo "the installed binary left other files than the build's:"; cat "$work/files.diff"; fail=1
fi
if ! cmp -s "$work/build.screen" "$work/installed.screen"; then
  echo "the installed binary's final screen differs:"
  diff "$work/build.screen" "$work/installed.screen"
  fail=1
fi
[ -f "$work/installed/KISS.BAK" ] || { echo "the save kept no KISS.BAK"; fail=1; }

# The demo set as a ZIP archive: the installed binary unpacks it beside it (through its archive
# module) and starts there.
if command -v python3 >/dev/null 2>&1; then
  mkdir "$work/zip"
  python3 - "$demo" "$work/zip/DEMO.ZIP" <<'PY'
import os, sys, zipfile
with zipfile.ZipFile(sys.argv[2], "w") as z:
    for name in sorted(os.listdir(sys.argv[1])):
        z.write(os.path.join(sys.argv[1], name), name)
PY
  (cd "$work/zip" && printf '<F1>YN' | "$installed" DEMO.ZIP >"$work/zip.out" 2>&1)
  code=$?
  if [ "$code" != 0 ] || ! cmp -s "$demo/KISS.CNF" "$work/zip/DEMO/KISS.CNF"; then
    echo "the installed binary did not open the set in DEMO.ZIP (exit code $code):"
    cat "$work/zip.out"
    fail=1
  fi
fi

# Asked for a window without a display, the installed binary has found its window module: it
# tries to open the window rather than saying the build has none.
(cd "$work/installed" && env -u DISPLAY -u WAYLAND_DISPLAY "$installed" --window --final-wait=0 \
  </dev/null >/dev/null 2>"$work/window.err")
if grep -q "no window front end" "$work/window.err" || ! grep -q "cannot open the window" "$work/window.err"; then
  echo "the installed binary did not find its window module:"; cat "$work/window.err"; fail=1
fi

[ "$fail" = 0 ] || exit 1
echo "Debian package: ok ($(basename "$deb"); Depends: $depends)"
