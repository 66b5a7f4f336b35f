#!/usr/bin/env bash
# Under Xvfb, the set view in the window on the demo set: after CTRL+V a screenshot of the window
# (at scale 1 and scale 2) is the set dump of the same keys scaled by the window's factor and
# centred on the border colour, pixel for pixel; a drag with the mouse moves the object under it,
# and the saved CNF holds its new position.
#
#   tests/e2e/window_set_view.sh QUILLON_BINARY   (exit 77 = skipped: Xvfb, xdotool, ImageMagick
#                                                  or the demo set missing)
set -u
binary=$(realpath "$1")
. "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb_window.sh"
need_demo
fail=0

# The set dump of the same keys, headless: the demo's 448 x 320 field.
mkdir -p "$work/headless"
cp -r "$demo"/. "$work/headless/"
printf '<C-v>' >"$work/view.keys"
(cd "$work/headless" && "$binary" --keys="$work/view.keys" --set-dump="$work/set.png" >/dev/null 2>&1)
[ -f "$work/set.png" ] || { echo "no set dump from the headless run"; exit 1; }
[ "$(identify -format '%w %h' "$work/set.png")" = "448 320" ] || { echo "the set dump is not 448 x 320"; exit 1; }
# The demo's border colour is its colour 0, the colour of the bare field.
border=$(convert "$work/set.png" -crop 1x1+0+0 +repage -depth 8 txt:- |
  sed -n 's/^0,0: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/rgb(\1,\2,\3)/p')

# Waits until the window shows the set dump at SCALE (448 x 320 in 640 x 400 fits at scale 1,
# so at SCALE it stands at 96 x SCALE, 40 x SCALE); false after ten seconds.
shows_set() { # SCALE
  local s=$1
  convert -size "$((640 * s))x$((400 * s))" "xc:$border" \
    \( "$work/set.png" -sample "$((100 * s))%" \) -geometry "+$((96 * s))+$((40 * s))" -composite \
    -depth 8 "$work/expected-$s.png"
  shot_is "$work/expected-$s.png" && return 0
  echo "  scale $s: the window differs from the scaled set dump in $diff pixels"
  keep_shot set-view "$work/expected-$s.png"
  return 1
}

for scale in 1 2; do
  start_xvfb "$((640 * scale))x$((400 * scale))"
  start_window "scale$scale" "$demo" --scale="$scale"
  sleep 0.5  # the editor's first screen
  xdo key --delay 50 ctrl+v
  shows_set "$scale" || fail=1

  if [ "$scale" = 2 ]; then
    # BODY (object 0, at 176,40 in set 0) is the first cel line: on top at 220,150. Dragged by
    # 10,5 picture pixels (20,10 window pixels), then the view left and the set saved (F2).
    xdo mousemove 632 380 mousedown 1 mousemove 642 385 mousemove 652 390 mouseup 1
    sleep 0.3
    xdo key --delay 100 Escape F2
    for _ in $(seq 50); do
      grep -q '^\$0 186,45 173,38 ' "$work/win-scale2/KISS.CNF" && break
      sleep 0.2
    done
    if ! grep -q '^\$0 186,45 173,38 ' "$work/win-scale2/KISS.CNF"; then
      echo "  the drag did not move object 0 to 186,45 in set 0:"
      grep '^\$' "$work/win-scale2/KISS.CNF" | head -3
      fail=1
    fi
  fi
  stop_window
  [ "$code" = 130 ] || { echo "scale $scale: exit code after Ctrl+\\ is $code"; fail=1; }
  stop_xvfb
done

[ "$fail" = 0 ] || exit 1
echo "set view under Xvfb: ok"
