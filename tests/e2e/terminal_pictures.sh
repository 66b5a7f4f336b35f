#!/usr/bin/env bash
# Pictures in a real terminal (tmux), every byte the program sends recorded by script(1): under a
# terminal type that shows kitty or sixel images, CTRL+V sends the set view's picture in that
# protocol and RET the cel's, and after ESC the text screen is back cell for cell; under
# TERM=linux, and with --pictures=off, nothing but text is sent and the screen stays the text.
#
#   tests/e2e/terminal_pictures.sh QUILLON_BINARY   (exit 77 = skipped: tmux, script, tic or
#                                                    the demo set or the pictures module missing)
set -u
. "$(dirname "${BASH_SOURCE[0]}")/lib/tmux_pane.sh" "$1"
for tool in script tic infocmp; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed: skipped"; exit 77; }
done
need_demo
[ -f "$(dirname "$binary")/quillon-pictures.so" ] || { echo "no pictures module: skipped"; exit 77; }

# Terminal descriptions under the names that chafa's database knows for kitty and sixel
# terminals, made from xterm-256color's (the system may have neither).
export TERMINFO="$work/terminfo"
for name in xterm-kitty mlterm; do
  infocmp -x xterm-256color | sed "1,/^xterm-256color|/s/^xterm-256color|[^,]*,/$name|test entry,/" |
    tic -x -o "$TERMINFO" - 2>/dev/null
done

fail=0
# One run: TERM, the protocol's mark in the bytes (empty: none may be sent), options.
run_case() { # name term mark [options...]
  local name=$1 term=$2 mark=$3
  shift 3
  rm -rf "$work/set" && cp -r "$demo" "$work/set"
  {
    printf 'cd %q\n' "$work/set"
    printf 'export TERMINFO=%q\n' "$TERMINFO"
    printf 'script -q -f -c %q %q\n' "TERM=$term $(printf '%q ' "$binary" --terminal "$@")" \
      "$work/$name.bytes"
    printf 'echo done >%q\n' "$work/exit"
  } >"$work/run.sh"
  rm -f "$work/exit"
  start_pane 100 30
  wait_for "$name: start" "CELfile: BODY.CEL" || { fail=1; return; }
  sleep 0.3
  screen -e >"$work/$name.before"
  local sent=$(wc -c <"$work/$name.bytes")
  keys C-v
  sleep 1
  local view=$(tail -c +"$((sent + 1))" "$work/$name.bytes")
  keys Escape
  wait_until 50 eval '[ "$(screen -e)" = "$(cat "$work/$name.before")" ]' ||
    { echo "$name: the text screen is not back after ESC:"; diff "$work/$name.before" <(screen -e); fail=1; }
  sent=$(wc -c <"$work/$name.bytes")
  keys Enter
  sleep 1
  local cel=$(tail -c +"$((sent + 1))" "$work/$name.bytes")
  keys Escape
  wait_until 50 eval '[ "$(screen -e)" = "$(cat "$work/$name.before")" ]' ||
    { echo "$name: the text screen is not back after RET and ESC"; fail=1; }
  keys F1 Y N
  wait_until 50 test -s "$work/exit" || { echo "$name: the run did not end after F1 Y N"; fail=1; }
  stop_pane
  # The protocols' introducers: kitty APC G, sixel DCS ... q, iTerm2 OSC 1337; and the blocks.
  local any
  any=$(printf '%s%s' "$view" "$cel" | grep -caE $'\x1b_G|\x1bP[0-9;]*q|\x1b]1337|\xe2\x96[\x80-\x9f]')
  if [ -n "$mark" ]; then
    for what in view cel; do
      local bytes=$view
      [ "$what" = cel ] && bytes=$cel
      grep -qaE "$mark" <<<"$bytes" || { echo "$name: the $what's picture was not sent"; fail=1; }
    done
  elif [ "$any" != 0 ]; then
    echo "$name: picture bytes were sent"
    fail=1
  fi
}

run_case kitty xterm-kitty $'\x1b_G'
run_case sixel mlterm $'\x1bP[0-9;]*q'
run_case linux linux ""
run_case off xterm-kitty "" --pictures=off

[ "$fail" = 0 ] || exit 1
echo "pictures in the terminal: ok"
