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
fail=0

# Starts Xvfb with a screen of the size given; sets display.
start_xvfb() { # WIDTHxHEIGHT
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  display=:$(head -n 1 "$work/display")
  [ "$display" != ":" ] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")"; exit 1; }
}

# The frame dump and final screen dump of a headless run in a copy of a folder.
headless() { # NAME FOLDER KEYS
  mkdir -p "$work/$1"
  cp -r "$2"/. "$work/$1/"
  printf '%s' "$3" >"$work/$1.keys"
  (cd "$work/$1" && "$binary" --keys="$work/$1.keys" --frame-dump="$work/$1.png" \
    --screen-dump="$work/$1.screen" >/dev/null 2>&1)
  [ -f "$work/$1.png" ] || { echo "$1: no frame dump from the headless run"; exit 1; }
  # The window draws the text cursor, the dump does not: that cell is masked.
  local col row state
  read -r col row state < <(tail -n 1 "$work/$1.screen")
  mask=()
  if [ "$state" = "shown" ]; then
    mask=(-fill black -draw "rectangle $(((col - 1) * 8)),$(((row - 1) * 16)) $((col * 8 - 1)),$((row * 16 - 1))")
  fi
  convert "$work/$1.png" "${mask[@]}" "$work/$1-masked.png"
}

# Starts the program in a window in a copy of a folder; sets app_pid and window.
start_window() { # NAME FOLDER [OPTIONS...]
  local name=$1 folder=$2
  shift 2
  mkdir -p "$work/win-$name"
  cp -r "$folder"/. "$work/win-$name/"
  (cd "$work/win-$name" && DISPLAY=$display exec "$binary" --window "$@") \
    >"$work/win-$name.out" 2>&1 &
  app_pid=$!
  window=$(DISPLAY=$display timeout 10 xdotool search --sync --name '^Quillon$' | head -n 1)
  [ -n "$window" ] || { echo "$name: no window appeared: $(cat "$work/win-$name.out")"; exit 1; }
}

# Waits until the window's picture at X,Y (SCALE pixels per frame pixel) is the masked frame
# dump of NAME; false after ten seconds.
shows() { # NAME X Y SCALE
  local w=$((640 * $4)) h=$((400 * $4)) diff=
  for _ in $(seq 50); do
    sleep 0.2
    DISPLAY=$display import -window "$window" "$work/shot.png" 2>/dev/null || continue
    convert "$work/shot.png" -crop "${w}x${h}+$2+$3" +repage -sample '640x400!' "${mask[@]}" \
      "$work/shown.png"
    diff=$(compare -metric AE "$work/shown.png" "$work/$1-masked.png" null: 2>&1)
    [ "$diff" = 0 ] && return 0
  done
  echo "  the picture at $2,$3 differs from the frame dump in $diff pixels"
  cp "$work/shot.png" "/tmp/quillon-fit-shot.png"
  echo "  kept as /tmp/quillon-fit-shot.png"
  return 1
}

# True when the window's margins outside the picture at X,Y of W x H are all black.
black_around() { # X Y W H
  local total
  DISPLAY=$display import -window "$window" "$work/shot.png" 2>/dev/null || return 1
  total=$(convert "$work/shot.png" -fill black -draw "rectangle $1,$2 $(($1 + $3 - 1)),$(($2 + $4 - 1))" \
    -format '%[fx:maxima.r+maxima.g+maxima.b]' info:)
  [ "$total" = 0 ]
}

# Waits for the program to end; sets code ("none" after five seconds).
wait_end() {
  code=none
  for _ in $(seq 50); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"
      code=$?
      app_pid=
      return
    fi
    sleep 0.1
  done
}

start_xvfb 2000x1300
headless first "$demo" ''

# Without --scale on a 2000 x 1300 screen: scale 3, a 1920 x 1200 window.
start_window fit "$demo"
geometry=$(DISPLAY=$display xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
if [ "$geometry" != 1920x1200 ]; then
  echo "without --scale on 2000x1300 the window is $geometry, expected 1920x1200"
  fail=1
fi
shows first 0 0 3 || { echo "at the start scale 3"; fail=1; }

# Resized: the scale that fits, centred on black; smaller than the frame: the whole frame.
for size in "700 450 30 25 1" "1400 900 60 50 2" "2000 1300 40 50 3"; do
  read -r w h x y s <<<"$size"
  DISPLAY=$display xdotool windowsize "$window" "$w" "$h"
  if ! shows first "$x" "$y" "$s"; then
    echo "resized to ${w}x$h: not the frame at $x,$y scale $s"
    fail=1
  elif ! black_around "$x" "$y" $((640 * s)) $((400 * s)); then
    echo "resized to ${w}x$h: the margins are not black"
    fail=1
  fi
done
DISPLAY=$display xdotool windowsize "$window" 320 200
for _ in $(seq 50); do
  sleep 0.2
  DISPLAY=$display import -window "$window" "$work/small.png" 2>/dev/null || continue
  [ "$(identify -format '%wx%h' "$work/small.png")" = 320x200 ] && break
done
# The frame dump scaled to half and the window's picture agree closely (both smoothed).
convert "$work/first.png" -resize '320x200!' "$work/first-half.png"
rmse=$(compare -metric RMSE "$work/small.png" "$work/first-half.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
if ! awk -v e="$rmse" 'BEGIN { exit !(e < 0.12) }'; then
  echo "at 320x200 the window does not show the whole frame scaled down (RMSE $rmse)"
  cp "$work/small.png" /tmp/quillon-fit-small.png
  fail=1
fi
DISPLAY=$display xdotool key ctrl+backslash
wait_end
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
DISPLAY=$display xdotool key space
wait_end
[ "$code" = 1 ] || { echo "after the final message the exit code is $code, expected 1"; fail=1; }

[ "$fail" = 0 ] || exit 1
echo "window size and final message under Xvfb: ok"
