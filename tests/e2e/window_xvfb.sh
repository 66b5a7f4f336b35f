#!/usr/bin/env bash
# Under Xvfb, the window front end on the demo set: RET shows a cel, and a screenshot of the
# window (at scale 1 and scale 2) is the frame dump of the same key script, pixel for pixel.
# Ctrl+\ then ends the run as the STOP key.
#
#   tests/e2e/window_xvfb.sh QUILLON_BINARY   (exit 77 = skipped: Xvfb, xdotool, ImageMagick
#                                              or the demo set missing)
set -u
binary=$(realpath "$1")
. "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb_window.sh"
need_demo
fail=0

# The frame dump the headless front end makes of the same keys.
headless cel "$demo" '<RET>'

for scale in 1 2; do
  # A screen of exactly the window's size, so that it stands at 0,0 without a window manager.
  start_xvfb "$((640 * scale))x$((400 * scale))"
  start_window "scale$scale" "$demo" --scale="$scale"
  sleep 0.5  # the editor's first screen
  xdo key --delay 50 Return
  shows cel 0 0 "$scale" || { echo "scale $scale: the window differs from the frame dump"; fail=1; }

  # Ctrl+\ is the STOP key: the run ends at once with exit code 130.
  stop_window
  if [ "$code" != 130 ]; then
    echo "scale $scale: exit code after Ctrl+\\ is $code, expected 130"
    cat "$work/win-scale$scale.out"
    fail=1
  fi
  stop_xvfb
done

[ "$fail" = 0 ] || exit 1
echo "window under Xvfb: ok"
