#!/usr/bin/env bash
# In a real terminal (tmux), under the terminal types people run in it (screen, xterm-256color,
# tmux-256color), Shift+F keys, Shift+Home, Home, End and the keypad arrive as their PC-98 keys
# whatever the terminal description knows of them: none of them types the characters of its escape
# sequence (which would toggle the digits' sets of the cel under the cursor).
#
#   tests/e2e/terminal_keys.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
set -u
. "$(dirname "${BASH_SOURCE[0]}")/lib/tmux_pane.sh" "$1"

# Two cels used in every set, a palette, and the CNF naming them.
cd "$work"
printf '\x02\x00\x01\x00\x12' >HEAD.CEL
printf '\x02\x00\x01\x00\x34' >BODY.CEL
head -c 320 /dev/zero >SET.KCF
printf '(640,400)\r\n%%SET.KCF\r\n[0\r\n#0\tHEAD.CEL     : 0 1 2 3 4 5 6 7 8 9 ;\r\n' >KISS.CNF
printf '#1\tBODY.CEL     : 0 1 2 3 4 5 6 7 8 9 ;\r\n' >>KISS.CNF
cp KISS.CNF original.cnf

fail=0
# The status line of the cel's sets and of the set memory.
sets() { # cel memory
  printf 'SetCombination: %s     [%s ]' "$1" "$2"
}
all="0 1 2 3 4 5 6 7 8 9"
no1="0   2 3 4 5 6 7 8 9"

for term in screen xterm-256color tmux-256color; do
  if ! infocmp "$term" >/dev/null 2>&1; then
    echo "no terminal description for $term: left out"
    continue
  fi
  rm -f "$work/exit"
  write_run_script --terminal
  start_pane 100 30 "$term"
  (
    wait_for "$term" "CELfile: HEAD.CEL" || exit 1
    keys 1
    wait_for "$term, digit 1" "$(sets "$no1" "$all")" || exit 1
    keys S-F9
    wait_for "$term, Shift+F9" "$(sets "$no1" "$no1")" || exit 1
    # Keys that change nothing on the text screen, then Shift+HOME/CLR, which
    # shows the next number-key mode.
    keys S-F1 S-F10 Home S-Home
    wait_for "$term, Shift+Home" "MARK   P  JUMP" || exit 1
    if ! screen | grep -qF -- "$(sets "$no1" "$no1")"; then
      echo "$term: Shift+F1, Shift+F10, Home or Shift+Home changed the sets:"
      screen | grep -F "SetCombination"
      exit 1
    fi
    keys End
    wait_for "$term, End is HELP" "参照するヘルプをファンクションキーで指定して下さい。" || exit 1
    keys Escape
    wait_for "$term, back from help" "CELfile: HEAD.CEL" || exit 1
    # The keypad gives the keys printed on it, also when the terminal is in
    # its application keypad mode: "-" deletes the cel, "+" takes it back, a
    # digit in P mode shows that palette group.
    keys KP-
    wait_for "$term, keypad -" ">(#0" || exit 1
    keys KP+
    wait_for "$term, keypad +" "> #0" || exit 1
    keys KP3
    wait_for "$term, keypad 3" "CurrentColorSet: 3" || exit 1
    keys F1
    wait_for "$term, F1" "本当に終了しますか？ [Y/N]" || exit 1
    keys Y
    wait_for "$term, quit" "編集データをセーブしますか？[Y/N]" || exit 1
    keys N
    wait_until 50 test -s "$work/exit"
    exit_code_is "$term" "EXIT=0" || exit 1
  ) || fail=1
  stop_pane
  if ! cmp -s KISS.CNF original.cnf; then
    echo "$term: KISS.CNF was written although the answer was N"
    cp original.cnf KISS.CNF
    fail=1
  fi
done

[ "$fail" = 0 ] && echo "terminal keys: ok"
exit "$fail"
