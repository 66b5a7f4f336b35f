#!/usr/bin/env bash
# In a real terminal (tmux), under the terminal types people run in it (screen, xterm-256color,
# tmux-256color), Shift+F keys, Shift+Home, Home and End arrive as their PC-98 keys whatever the
# terminal description knows of them: none of them types the characters of its escape sequence
# (which would toggle the digits' sets of the cel under the cursor).
#
#   tests/e2e/terminal_keys.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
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

# Two cels used in every set, a palette, and the CNF naming them.
cd "$work"
printf '\x02\x00\x01\x00\x12' >HEAD.CEL
printf '\x02\x00\x01\x00\x34' >BODY.CEL
head -c 320 /dev/zero >SET.KCF
printf '(640,400)\r\n%%SET.KCF\r\n[0\r\n#0\tHEAD.CEL     : 0 1 2 3 4 5 6 7 8 9 ;\r\n' >KISS.CNF
printf '#1\tBODY.CEL     : 0 1 2 3 4 5 6 7 8 9 ;\r\n' >>KISS.CNF
cp KISS.CNF original.cnf

screen() { tmux -L "$socket" capture-pane -p; }
keys() { tmux -L "$socket" send-keys "$@"; }
fail=0
# Waits until the screen shows the text; false (with the screen) after 5 seconds.
wait_for() { # what text
  for _ in $(seq 50); do
    screen | grep -qF -- "$2" && return 0
    sleep 0.1
  done
  echo "$1: timed out waiting for: $2"
  echo "--- screen:"
  screen
  fail=1
  return 1
}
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
  cat >"$work/run.sh" <<EOS
cd "$work"
"$binary" --terminal
echo "EXIT=\$?" >"$work/exit"
EOS
  LANG=C.UTF-8 tmux -u -L "$socket" -f /dev/null new-session -d -x 100 -y 30 \
    "env LANG=C.UTF-8 TERM=$term bash --norc --noprofile -c 'bash $work/run.sh; exec sleep 60'"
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
    keys F1
    wait_for "$term, F1" "本当に終了しますか？ [Y/N]" || exit 1
    keys Y
    wait_for "$term, quit" "編集データをセーブしますか？[Y/N]" || exit 1
    keys N
    for _ in $(seq 50); do
      [ -s "$work/exit" ] && break
      sleep 0.1
    done
    if [ "$(cat "$work/exit" 2>/dev/null)" != "EXIT=0" ]; then
      echo "$term: exit code $(cat "$work/exit" 2>/dev/null || echo none), expected EXIT=0"
      exit 1
    fi
    exit "$fail"
  ) || fail=1
  tmux -L "$socket" kill-server 2>/dev/null
  if ! cmp -s KISS.CNF original.cnf; then
    echo "$term: KISS.CNF was written although the answer was N"
    cp original.cnf KISS.CNF
    fail=1
  fi
done

[ "$fail" = 0 ] && echo "terminal keys: ok"
exit "$fail"
