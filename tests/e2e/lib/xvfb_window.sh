# Helpers for the window end-to-end tests under Xvfb, sourced by a script after it set `binary`:
# a virtual screen, the frame dump of a headless run, the program in a window, its screenshot
# compared with the frame dump, and the end of the run. Exits 77 (skipped) when Xvfb, xdotool or
# ImageMagick is missing.
. "$(dirname "${BASH_SOURCE[0]}")/demo_set.sh"
for tool in Xvfb xdotool import compare convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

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

# Ends the virtual screen that start_xvfb started.
stop_xvfb() {
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=
}

# xdotool on the virtual screen. Xvfb, short of CPU, now and then refuses or resets a new
# connection (EAGAIN or ECONNRESET from connect: seen with xdotool alone, at about one
# connection in ten with four clients beside busy cores). Such a failure comes before any
# request is sent, so the command is simply run again; any other failure is returned as is.
xdo() { # XDOTOOL-ARGUMENTS...
  local rc
  for _ in $(seq 20); do
    DISPLAY=$display xdotool "$@" 2>"$work/xdo.err"
    rc=$?
    grep -q "Can't open display" "$work/xdo.err" || break
    sleep 0.1
  done
  cat "$work/xdo.err" >&2
  return "$rc"
}

# The frame dump of a headless run of KEYS in a copy of FOLDER, as $work/NAME.png, and the
# same with the text cursor's cell masked as $work/NAME-masked.png (the window draws the
# cursor, the dump does not); sets mask.
headless() { # NAME FOLDER KEYS
  mkdir -p "$work/$1"
  cp -r "$2"/. "$work/$1/"
  printf '%s' "$3" >"$work/$1.keys"
  (cd "$work/$1" && "$binary" --keys="$work/$1.keys" --frame-dump="$work/$1.png" \
    --screen-dump="$work/$1.screen" >/dev/null 2>&1)
  [ -f "$work/$1.png" ] || { echo "$1: no frame dump from the headless run"; exit 1; }
  local col row state
  read -r col row state < <(tail -n 1 "$work/$1.screen")
  mask=()
  if [ "$state" = "shown" ]; then
    mask=(-fill black -draw "rectangle $(((col - 1) * 8)),$(((row - 1) * 16)) $((col * 8 - 1)),$((row * 16 - 1))")
  fi
  convert "$work/$1.png" "${mask[@]}" "$work/$1-masked.png"
}

# Sets window to the program's mapped window; false when none shows within ten seconds.
# xdotool's search dies of BadWindow when a window it looks at goes away meanwhile, and while
# the program starts SDL may replace its first window by one of another visual (for the
# renderer): the search is started again when it dies, and whenever a request to the window
# found fails.
find_window() {
  local until=$((SECONDS + 10))
  window=
  while [ -z "$window" ] && [ "$SECONDS" -lt "$until" ]; do
    window=$(DISPLAY=$display timeout 10 xdotool search --sync --onlyvisible --name '^Quillon$' \
      2>/dev/null | tail -n 1)
    [ -n "$window" ] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$window" ]
}

# Starts the program in a window in a copy of FOLDER; sets app_pid and window.
start_window() { # NAME FOLDER [OPTIONS...]
  local name=$1 folder=$2 _
  shift 2
  mkdir -p "$work/win-$name"
  cp -r "$folder"/. "$work/win-$name/"
  # The program's own connection can be refused as xdotool's can (see xdo): a program that
  # could not open its window is started again, twice at most.
  for _ in 1 2 3; do
    (cd "$work/win-$name" && DISPLAY=$display exec "$binary" --window "$@") \
      >"$work/win-$name.out" 2>&1 &
    app_pid=$!
    find_window && break
    kill -0 "$app_pid" 2>/dev/null && break
    wait "$app_pid" 2>/dev/null
    grep -q 'cannot open a window' "$work/win-$name.out" || break
  done
  [ -n "$window" ] || { echo "$name: no window appeared: $(cat "$work/win-$name.out")"; exit 1; }
  # The keys go to the window with the focus: it is asked for again while it is elsewhere.
  for _ in $(seq 10); do
    DISPLAY=$display timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null &&
      [ "$(DISPLAY=$display timeout 5 xdotool getwindowfocus -f 2>/dev/null)" = "$window" ] &&
      break
    sleep 0.2
    find_window
  done
}

# A screenshot of the window as FILE; false when it cannot be taken (the window is then
# found again). ImageMagick's import waits for a click when the window is gone: it is bounded.
screenshot() { # FILE
  DISPLAY=$display timeout 10 import -window "$window" "$1" 2>/dev/null && return 0
  find_window
  return 1
}

# Waits until a screenshot of the window ($work/shot.png), taken through the ImageMagick
# OPTIONS given (none: the whole window as it is), is the picture EXPECTED pixel for pixel;
# false after ten seconds, with the number of pixels that differed in diff.
shot_is() { # EXPECTED [OPTIONS...]
  local expected=$1 compared="$work/shot.png"
  shift
  [ $# -gt 0 ] && compared="$work/shown.png"
  diff=
  for _ in $(seq 50); do
    sleep 0.2
    screenshot "$work/shot.png" || continue
    [ $# -gt 0 ] && convert "$work/shot.png" "$@" "$compared"
    diff=$(compare -metric AE "$compared" "$expected" null: 2>&1)
    [ "$diff" = 0 ] && return 0
  done
  return 1
}

# Keeps the last screenshot and the picture EXPECTED as /tmp/quillon-NAME-shot.png and
# /tmp/quillon-NAME-expected.png, and says so.
keep_shot() { # NAME EXPECTED
  cp "$work/shot.png" "/tmp/quillon-$1-shot.png"
  cp "$2" "/tmp/quillon-$1-expected.png"
  echo "  kept as /tmp/quillon-$1-shot.png and /tmp/quillon-$1-expected.png"
}

# Waits until the window's picture at X,Y (SCALE pixels per frame pixel) is the masked frame
# dump of NAME; false after ten seconds, keeping the last screenshot in /tmp.
shows() { # NAME X Y SCALE
  local w=$((640 * $4)) h=$((400 * $4))
  shot_is "$work/$1-masked.png" -crop "${w}x${h}+$2+$3" +repage -sample '640x400!' \
    "${mask[@]}" && return 0
  echo "  the picture at $2,$3 differs from the frame dump of $1 in $diff pixels"
  keep_shot "$1" "$work/$1.png"
  return 1
}

# Waits up to SECONDS (default 5) for the run to end; sets code to its exit
# code, or to "none" when it still runs then (it is then killed).
wait_end() {
  code=none
  for _ in $(seq $((${1:-5} * 10))); do
    if ! kill -0 "$app_pid" 2>/dev/null; then
      wait "$app_pid"
      code=$?
      app_pid=
      return
    fi
    sleep 0.1
  done
  kill "$app_pid" 2>/dev/null
  app_pid=
}

# Ends the run with the STOP key (Ctrl+\) and waits for it (see wait_end).
stop_window() {
  xdo key ctrl+backslash
  wait_end 5
}
