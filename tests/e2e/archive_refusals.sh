#!/usr/bin/env bash
# Archives the program cannot read, refused at once with a message on the screen and exit
# code 1: a pipe, a folder or a device given as the archive (a pipe would otherwise wait
# for a writer for ever), and an archive module that is missing or will not load (named
# with the path looked at, not taken for a damaged archive).
#
#   tests/e2e/archive_refusals.sh QUILLON_BINARY
set -u
binary=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0

# run WHAT TEXT BINARY WORDS...: exit code 1 within ten seconds, the text on the screen.
run() {
  local what=$1 text=$2 program=$3
  shift 3
  timeout 10 "$program" "$@" </dev/null >out 2>err
  local code=$?
  [ "$code" = 1 ] || { echo "$what: exit code $code, expected 1"; fail=1; }
  # (the screen wraps long lines at 80 columns)
  tr -d '\n' <out | grep -qF -- "$text" || { echo "$what: expected \"$text\" in: $(cat out)"; fail=1; }
}

mkfifo PIPE.LZH
mkdir FOLDER.ZIP
ln -s /dev/zero ZERO.LZH
for archive in PIPE.LZH FOLDER.ZIP ZERO.LZH; do
  run "$archive" "書庫が通常のファイルではありません" "$binary" "$archive"
done

# The program copied into a folder of its own, first without the module beside it, then with
# a file of the module's name that is no shared object.
mkdir bin
cp "$binary" bin/quillon
printf 'KISS.CNF' >SET.LZH
run "no module" "書庫を読むモジュールがインストールされていません : $work/bin/quillon-archive.so" \
  bin/quillon SET.LZH
printf 'not a shared object' >bin/quillon-archive.so
run "a broken module" "書庫を読むモジュールを読み込めません : $work/bin/quillon-archive.so" \
  bin/quillon SET.LZH
grep -qF "cannot load the module" err || { echo "a broken module: no reason on standard error"; fail=1; }
[ -e SET ] && { echo "a folder SET was made"; fail=1; }
exit "$fail"
