#!/usr/bin/env bash
# In a real terminal (tmux): a terminal smaller than 80 x 25 shows "terminal too small" instead
# of the screen and drops the keys typed meanwhile; once it is large enough again the whole
# screen is drawn, and keys act again.
#
#   tests/e2e/terminal_resize.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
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
printf '\x02\x00\x01\x00\x12' >HEAD.CEL
head -c 320 /dev/zero >SET.KCF
printf '(640,400)\r\n%%SET.KCF\r\n[0\r\n#0\tHEAD.CEL     : 0 1 2 3 4 5 6 7 8 9 ;\r\n' >KISS.CNF

screen() { tmux -L "$socket" capture-pane -p; }
keys() { tmux -L "$socket" send-keys "$@"; }
resize() { tmux -L "$socket" resize-window -x "$1" -y "$2"; }
fail=0
# Waits until the screen shows the text; fails the test after 5 seconds.
wait_for() { # what text
  for _ in $(seq 50); do
    screen | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  echo "$1: timed out waiting for: $2"
  echo "--- screen:"
  screen
  exit 1
}
small="terminal too small (need 80x25)"
all="SetCombination: 0 1 2 3 4 5 6 7 8 9 "
no1="SetCombination: 0   2 3 4 5 6 7 8 9 "

LANG=C.UTF-8 tmux -u -L "$socket" -f /dev/null new-session -d -x 70 -y 20 \
  "env LANG=C.UTF-8 TERM=screen bash --norc --noprofile -c 'cd $work; $binary --terminal; exec sleep 60'"
wait_for "started too small" "$small"
keys 1  # dropped: the screen cannot be seen
resize 100 30
wait_for "large enough" "CELfile: HEAD.CEL"
if ! screen | grep -qF -- "$all"; then
  echo "a key typed while the terminal was too small acted:"
  screen | grep -F SetCombination
  fail=1
fi
resize 79 30
wait_for "one column short" "$small"
resize 80 24
wait_for "one row short" "$small"
resize 80 25
wait_for "exactly 80 x 25" "CELfile: HEAD.CEL"
keys 1
wait_for "a key after the resize" "$no1"

[ "$fail" = 0 ] && echo "terminal resize: ok"
exit "$fail"
