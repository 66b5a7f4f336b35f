#!/usr/bin/env bash
# Under Xvfb, the window shows the 256-colour graphics mode: RET on an 8-bit cel (and on a
# 32-bit one, through the palette made for it) gives a screenshot of the window equal to the
# headless frame dump of the same keys, pixel for pixel.
#
#   tests/e2e/window_256_colours.sh QUILLON_BINARY   (exit 77 = skipped: Xvfb, xdotool or
#                                                     ImageMagick missing)
set -u
binary=$(realpath "$1")
set_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/../scenarios/base/display_today/files" && pwd)
. "$(dirname "${BASH_SOURCE[0]}")/lib/xvfb_window.sh"
fail=0

start_xvfb 640x400
for case in "eight <RET> Return" "rgba <C-x><C-x><RET> ctrl+x ctrl+x Return"; do
  read -r name keys window_keys <<<"$case"
  headless "$name" "$set_dir" "$keys"
  start_window "$name" "$set_dir" --scale=1
  sleep 0.5  # the editor's first screen
  # shellcheck disable=SC2086
  xdo key --delay 50 $window_keys
  if ! shows "$name" 0 0 1; then
    echo "$name: the window does not show the frame dump"
    fail=1
  fi
  stop_window
  [ "$code" = 130 ] || { echo "$name: Ctrl+\\ ended the run with $code, expected 130"; fail=1; }
done

[ "$fail" = 0 ] || exit 1
echo "256 colours in the window under Xvfb: ok"
