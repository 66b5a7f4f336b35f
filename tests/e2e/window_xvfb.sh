#!/usr/bin/env bash
# Under Xvfb, the window front end on the demo set: RET shows a cel, and a screenshot of the
# window (at scale 1 and scale 2) is the frame dump of the same key script, pixel for pixel.
# Ctrl+\ then ends the run as the STOP key.
#
#   tests/e2e/window_xvfb.sh QUILLON_BINARY   (exit 77 = skipped: Xvfb, xdotool, ImageMagick
#                                              or the demo set missing)
set -u
binary=$(realpath "$1")
demo=${QUILLON_DEMO_DIR:-$(dirname "$binary")/demo}
for tool in Xvfb xdotool import compare convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done
[ -f "$demo/KISS.CNF" ] || { echo "no demo set in $demo: skipped"; exit 77; }

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

keys='<RET>'
fail=0

# The frame the headless front end dumps for the same keys, and its screen dump
# (whose last line tells where the text cursor is and whether it shows).
mkdir "$work/headless"
cp "$demo"/* "$work/headless/"
printf '%s' "$keys" >"$work/keys"
(cd "$work/headless" && "$binary" --keys="$work/keys" --frame-dump="$work/expected.png" \
  --screen-dump="$work/screen" >/dev/null 2>&1)
[ -f "$work/expected.png" ] || { echo "no frame dump from the headless run"; exit 1; }

# The window draws the text cursor (the bottom two lines of its cell,
# inverted); the frame dump does not. That cell is left out of the comparison.
read -r cursor_col cursor_row cursor_state < <(tail -n 1 "$work/screen")
mask=()
if [ "$cursor_state" = "shown" ]; then
  mask=(-fill black -draw "rectangle $(((cursor_col - 1) * 8)),$(((cursor_row - 1) * 16)) $((cursor_col * 8 - 1)),$((cursor_row * 16 - 1))")
fi

# Runs the window at a scale on a screen of exactly its size (so it stands at
# 0,0 without a window manager), types the keys, and compares screenshots
# with the frame dump until they agree or time runs out.
run_window() {
  local scale=$1
  local w=$((640 * scale)) h=$((400 * scale))
  # Xvfb picks a free display itself and writes its number to the file.
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${w}x${h}x24" -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  local display=:$(head -n 1 "$work/display")
  if [ "$display" = ":" ]; then
    echo "scale $scale: Xvfb did not start: $(cat "$work/xvfb.log")"
    fail=1
    return
  fi
  mkdir -p "$work/window$scale"
  cp "$demo"/* "$work/window$scale/"
  (cd "$work/window$scale" && DISPLAY=$display exec "$binary" --window --scale="$scale") \
    >"$work/window$scale.out" 2>&1 &
  app_pid=$!
  local id
  id=$(DISPLAY=$display timeout 10 xdotool search --sync --name '^Quillon$' | head -n 1)
  if [ -z "$id" ]; then
    echo "scale $scale: no window appeared: $(cat "$work/window$scale.out")"
    fail=1
    return
  fi
  DISPLAY=$display xdotool windowfocus --sync "$id" 2>/dev/null
  sleep 0.5  # the editor's first screen
  DISPLAY=$display xdotool key --delay 50 Return

  local same=0 diff=
  for _ in $(seq 50); do
    sleep 0.2
    DISPLAY=$display import -window root "$work/shot$scale.png" 2>/dev/null || continue
    convert "$work/shot$scale.png" -sample "640x400!" "${mask[@]}" "$work/shown$scale.png"
    convert "$work/expected.png" "${mask[@]}" "$work/expected-masked.png"
    diff=$(compare -metric AE "$work/shown$scale.png" "$work/expected-masked.png" null: 2>&1)
    if [ "$diff" = "0" ]; then
      same=1
      break
    fi
  done
  if [ "$same" != 1 ]; then
    echo "scale $scale: the window differs from the frame dump in $diff pixels"
    cp "$work/shot$scale.png" "/tmp/quillon-window-shot$scale.png"
    cp "$work/expected.png" "/tmp/quillon-window-expected.png"
    echo "  kept as /tmp/quillon-window-shot$scale.png and /tmp/quillon-window-expected.png"
    fail=1
  fi

  # Ctrl+\ is the STOP key: the run ends at once with exit code 130.
  DISPLAY=$display xdotool key ctrl+backslash
  local code=none
  for _ in $(seq 50); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"
      code=$?
      break
    fi
    sleep 0.1
  done
  if [ "$code" != 130 ]; then
    echo "scale $scale: exit code after Ctrl+\\ is $code, expected 130"
    fail=1
    kill "$app_pid" 2>/dev/null
  fi
  app_pid=
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
}

run_window 1
run_window 2
[ "$fail" = 0 ] || exit 1
echo "window under Xvfb: ok"
