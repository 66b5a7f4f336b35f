#!/usr/bin/env bash
# Front ends that cannot start say so and end at once: no terminal for --terminal, an
# unusable TERM, no controlling terminal, and --window without a display ("BGI driver Error").
#
#   tests/e2e/terminal_start.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
set -u
binary=$(realpath "$1")
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

work=$(mktemp -d)
socket="quillon-e2e-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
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

# --window without any display: the run shows the driver error on standard output.
env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$binary" --window </dev/null >out 2>err
code=$?
if grep -q "no window front end" err; then
  expect "--window without SDL2" $code 2 err "standard input is not"
else
  expect "--window without a display" $code 1 out "BGI driver Error"
fi

# In a real terminal: an unknown TERM, and no controlling terminal at all.
cat >"$work/run.sh" <<EOS
cd "$work"
TERM=no-such-terminal timeout 10 "$binary" --terminal -h >term.out 2>term.err
echo \$? >term.code
setsid timeout 10 "$binary" --terminal -h >setsid.out 2>setsid.err
echo \$? >setsid.code
stty -a >stty
EOS
LANG=C.UTF-8 tmux -u -L "$socket" -f /dev/null new-session -d -x 100 -y 30 \
  "env LANG=C.UTF-8 TERM=screen bash --norc --noprofile -c 'bash $work/run.sh; exec sleep 60'"
for _ in $(seq 150); do
  [ -s "$work/stty" ] && break
  sleep 0.1
done
expect "TERM=no-such-terminal" "$(cat term.code 2>/dev/null)" 2 term.err "no-such-terminal"
expect "no controlling terminal" "$(cat setsid.code 2>/dev/null)" 2 setsid.err "/dev/tty"
if grep -qw -- "-icanon" stty 2>/dev/null || ! [ -s stty ]; then
  echo "the terminal was left in raw mode"
  fail=1
fi

[ "$fail" = 0 ] && echo "terminal start failures: ok"
exit "$fail"
