#!/usr/bin/env bash
# Front ends that cannot start say so and end at once: no terminal for --terminal, an
# unusable TERM, no controlling terminal, and --window without a display ("BGI driver Error");
# left to choose without a usable display, the run falls back to the terminal.
#
#   tests/e2e/terminal_start.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
set -u
. "$(dirname "${BASH_SOURCE[0]}")/lib/tmux_pane.sh" "$1"
cd "$work"
fail=0

# Checks an exit code and that a file holds a text.
expect() { # what code expected_code file text
  if [ "$2" != "$3" ]; then
    echo "$1: exit code $2, expected $3"
    fail=1
  fi
  if [ -n "$5" ] && ! grep -qF -- "$5" "$4"; then
    echo "$1: expected \"$5\" in: $(cat "$4")"
    fail=1
  fi
}

# No terminal on standard input.
timeout 10 "$binary" --terminal -h </dev/null >out 2>err
expect "--terminal </dev/null" $? 2 err "standard input is not"

# --window without a usable display: the run shows the driver error on standard
# output and ends, also when DISPLAY names a display that does not exist and
# whatever video driver list (none, an empty one) is in the environment, as long
# as it does not name a driver that shows nothing.
while IFS='|' read -r what display driver; do
  settings=(-u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
  if [ "$display" = "-" ]; then settings+=(-u DISPLAY); else settings+=("DISPLAY=$display"); fi
  [ "$driver" != "-" ] && settings+=("SDL_VIDEODRIVER=$driver")
  env "${settings[@]}" timeout 10 "$binary" --window </dev/null >out 2>err
  code=$?
  if grep -q "no window front end" err; then
    expect "--window without SDL2" $code 2 err "standard input is not"
  else
    expect "--window, $what" $code 1 out "BGI driver Error"
  fi
done <<'EOT'
no display at all|-|-
a display that does not exist|:99999|-
a display that does not exist, an empty driver list|:99999|
a display that does not exist, x11 asked for|:99999|x11
EOT

# In a real terminal: an unknown TERM, and no controlling terminal at all.
cat >"$work/run.sh" <<EOS
cd "$work"
TERM=no-such-terminal timeout 10 "$binary" --terminal -h >term.out 2>term.err
echo \$? >term.code
setsid timeout 10 "$binary" --terminal -h >setsid.out 2>setsid.err
echo \$? >setsid.code
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:99999 SDL_VIDEODRIVER= timeout --foreground 10 "$binary" -h >auto.out 2>auto.err
echo \$? >auto.code
stty -a >stty
EOS
start_pane 100 30
wait_until 150 test -s "$work/stty"
expect "TERM=no-such-terminal" "$(cat term.code 2>/dev/null)" 2 term.err "no-such-terminal"
expect "no controlling terminal" "$(cat setsid.code 2>/dev/null)" 2 setsid.err "/dev/tty"
# Left to choose, with a display that does not exist: the terminal shows the run.
expect "automatic choice, DISPLAY=:99999" "$(cat auto.code 2>/dev/null)" 1 auto.out "Quillon"
if ! grep -q "no window front end" auto.err 2>/dev/null; then
  expect "automatic choice, DISPLAY=:99999" 1 1 auto.err "using the terminal"
fi
if grep -qw -- "-icanon" stty 2>/dev/null || ! [ -s stty ]; then
  echo "the terminal was left in raw mode"
  fail=1
fi

[ "$fail" = 0 ] && echo "terminal start failures: ok"
exit "$fail"
