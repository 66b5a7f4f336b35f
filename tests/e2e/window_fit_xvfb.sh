#!/usr/bin/env bash
# Under Xvfb, the window's size and what it shows: without --scale it opens at the largest
# integer scale that fits the screen; resized, it shows the frame dump whole, centred on black,
# at the scale that fits; a message the run ends with (New mode without cels) stays up until a
# key is pressed, and the exit code is then the fatal exit's.
#
#   tests/e2e/window_fit_xvfb.sh QUILLON_BINARY   (exit 77 = skipped: Xvfb, xdotool,
#                                                  ImageMagick or the demo set missing)
set -u
binary=$(realpath "$1")
. "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb_window.sh"
need_demo
fail=0

# True when the window's margins outside the picture at X,Y of W x H are all black.
black_around() { # X Y W H
  local total
  screenshot "$work/shot.png" || return 1
  total=$(convert "$work/shot.png" -fill black -draw "rectangle $1,$2 $(($1 + $3 - 1)),$(($2 + $4 - 1))" \
    -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)
  [ "$total" = 0 ]
}

start_xvfb 2000x1300
headless first "$demo" ''

# Without --scale on a 2000 x 1300 screen: scale 3, a 1920 x 1200 window.
start_window fit "$demo"
geometry=$(xdo getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
if [ "$geometry" != 1920x1200 ]; then
  echo "without --scale on 2000x1300 the window is $geometry, expected 1920x1200"
  fail=1
fi
shows first 0 0 3 || { echo "at the start scale 3"; fail=1; }

# Resized: the scale that fits, centred on black; smaller than the frame: the whole frame.
for size in "700 450 30 25 1" "1400 900 60 50 2" "2000 1300 40 50 3"; do
  read -r w h x y s <<<"$size"
  xdo windowsize "$window" "$w" "$h"
  if ! shows first "$x" "$y" "$s"; then
    echo "resized to ${w}x$h: not the frame at $x,$y scale $s"
    fail=1
  elif ! black_around "$x" "$y" $((640 * s)) $((400 * s)); then
    echo "resized to ${w}x$h: the margins are not black"
    fail=1
  fi
done
xdo windowsize "$window" 320 200
# The frame dump scaled to half and the window's picture agree closely (both smoothed). The
# window may have its new size a moment before its new picture: screenshots are taken until
# they agree, for ten seconds at most.
convert "$work/first.png" -resize '320x200!' "$work/first-half.png"
rmse=
for _ in $(seq 50); do
  sleep 0.2
  screenshot "$work/small.png" || continue
  [ "$(identify -format '%wx%h' "$work/small.png")" = 320x200 ] || continue
  rmse=$(compare -metric RMSE "$work/small.png" "$work/first-half.png" null: 2>&1 |
    sed 's/.*(\(.*\))/\1/')
  awk -v e="$rmse" 'BEGIN { exit !(e < 0.12) }' && break
done
if ! awk -v e="$rmse" 'BEGIN { exit !(e != "" && e < 0.12) }'; then
  echo "at 320x200 the window does not show the whole frame scaled down (RMSE $rmse)"
  cp "$work/small.png" /tmp/quillon-fit-small.png
  fail=1
fi
stop_window
[ "$code" = 130 ] || { echo "Ctrl+\\ ended the run with $code, expected 130"; fail=1; }

# New mode in a folder without cels: the message stays until a key, then exit code 1.
mkdir "$work/empty"
headless message "$work/empty" ''
start_window message "$work/empty" --scale=1
if ! shows message 0 0 1; then
  echo "the message the run ended with is not shown"
  fail=1
fi
sleep 0.5
if ! kill -0 "$app_pid" 2>/dev/null; then
  echo "the window closed without a key while showing the final message"
  fail=1
fi
xdo key space
wait_end
[ "$code" = 1 ] || { echo "after the final message the exit code is $code, expected 1"; fail=1; }

[ "$fail" = 0 ] || exit 1
echo "window size and final message under Xvfb: ok"
