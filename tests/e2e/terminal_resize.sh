#!/usr/bin/env bash
# In a real terminal (tmux): a terminal smaller than 80 x 25 shows "terminal too small" instead
# of the screen and drops the keys typed meanwhile; once it is large enough again the whole
# screen is drawn, and keys act again.
#
#   tests/e2e/terminal_resize.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
set -u
. "$(dirname "${BASH_SOURCE[0]}")/lib/tmux_pane.sh" "$1"

cd "$work"
printf '\x02\x00\x01\x00\x12' >HEAD.CEL
head -c 320 /dev/zero >SET.KCF
printf '(640,400)\r\n%%SET.KCF\r\n[0\r\n#0\tHEAD.CEL     : 0 1 2 3 4 5 6 7 8 9 ;\r\n' >KISS.CNF

resize() { tmux -L "$socket" resize-window -x "$1" -y "$2"; }
fail=0
small="terminal too small (need 80x25)"
all="SetCombination: 0 1 2 3 4 5 6 7 8 9 "
no1="SetCombination: 0   2 3 4 5 6 7 8 9 "

start_pane 70 20 screen "cd $work; $binary --terminal"
wait_for "started too small" "$small" || exit 1
keys 1  # dropped: the screen cannot be seen
resize 100 30
wait_for "large enough" "CELfile: HEAD.CEL" || exit 1
if ! screen | grep -qF -- "$all"; then
  echo "a key typed while the terminal was too small acted:"
  screen | grep -F SetCombination
  fail=1
fi
resize 79 30
wait_for "one column short" "$small" || exit 1
resize 80 24
wait_for "one row short" "$small" || exit 1
resize 80 25
wait_for "exactly 80 x 25" "CELfile: HEAD.CEL" || exit 1
keys 1
wait_for "a key after the resize" "$no1" || exit 1

[ "$fail" = 0 ] && echo "terminal resize: ok"
exit "$fail"
