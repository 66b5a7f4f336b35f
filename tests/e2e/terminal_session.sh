#!/usr/bin/env bash
# A whole edit in a real terminal (tmux): open a CNF, type a Japanese comment (UTF-8 typed,
# CP932 stored), move a cel to the right column and back, save with F2, quit with F1 Y Y,
# and check the bytes of the file written.
#
#   tests/e2e/terminal_session.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
set -u
. "$(dirname "${BASH_SOURCE[0]}")/lib/tmux_pane.sh" "$1"
command -v iconv >/dev/null 2>&1 || { echo "iconv is not installed: skipped"; exit 77; }

# The set: three cels, a palette, and a CNF as the program writes it.
cd "$work"
printf '\x02\x00\x01\x00\x12' >HEAD.CEL
printf '\x02\x00\x01\x00\x34' >BODY.CEL
printf '\x02\x00\x01\x00\x56' >LEGS.CEL
head -c 320 /dev/zero >SET.KCF
# One set record: objects 0-2 placed, the rest "*", lines broken below 80 characters.
setRecord() {
  local positions=("1,2" "3,4" "5,6") o line="\$0 " count=3
  for o in $(seq 3 127); do positions+=("*"); done
  for o in $(seq 0 127); do
    line+=${positions[o]}
    [ "$o" = 127 ] && break
    line+=" "
    count=$((count + ${#positions[o]} + 1))
    if [ $((count + ${#positions[o + 1]} + 1)) -ge 80 ]; then
      printf '%s\r\n' "$line"
      line=" "
      count=1
    fi
  done
  printf '%s\r\n' "$line"
}
# The CNF with a given comment (CP932) for HEAD.CEL.
cnf() {
  local rule=";-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-="
  local i
  printf '%s\r\n;     KISS.CNF\r\n%s\r\n\r\n(640,400)\r\n%%SET.KCF\r\n[0\r\n\r\n\r\n' "$rule" "$rule"
  printf '#0\tHEAD.CEL     : 0 1 2 3 4 5 6 7 8 9 ;%s\r\n' "$1"
  printf '#1\tBODY.CEL     : 0 1 2 3 4 5 6 7 8 9 ;\r\n'
  printf '#2\tLEGS.CEL     : 0 1 2 3 4 5 6 7 8 9 ;\r\n\r\n\r\n'
  for i in $(seq 0 9); do setRecord; done
  printf '\r\n'
}
cnf "" >KISS.CNF
cp KISS.CNF original.cnf
cnf "$(printf '人形の頭' | iconv -f UTF-8 -t CP932)" >expected.cnf

write_run_script --terminal
start_pane 100 30

wait_for "start" "CELfile: HEAD.CEL" || exit 1
keys C
wait_for "C" "コメント" || exit 1
keys -l "人形の頭"
keys Enter
wait_for "comment typed" "Comment: 人形の頭" || exit 1
# BODY.CEL to the right column and back behind HEAD.CEL.
keys C-x
wait_for "Ctrl+X" "CELfile: BODY.CEL" || exit 1
keys Tab M
wait_for "moved right" "> #2              LEGS.CEL" || exit 1
keys C-a C-e
wait_for "Ctrl+A Ctrl+E" "CELfile: HEAD.CEL" || exit 1
keys C-f Tab M
wait_for "moved back" "> #0              HEAD.CEL" || exit 1
keys F2
wait_until 50 cmp -s KISS.BAK original.cnf
keys F1 Y
wait_for "F1 Y" "編集データをセーブしますか？[Y/N]" || exit 1
keys Y
wait_until 50 test -s "$work/exit"

fail=0
exit_code_is "session" "EXIT=0" || fail=1
if ! cmp KISS.CNF expected.cnf; then
  echo "KISS.CNF differs from the expected bytes:"
  diff <(od -c expected.cnf) <(od -c KISS.CNF) | head -20
  fail=1
fi
# The backup is the file the run began with: the quit's save after F2 leaves it alone.
if ! cmp KISS.BAK original.cnf; then
  echo "KISS.BAK is not the file the run began with"
  fail=1
fi
if [ "$fail" != 0 ]; then
  echo "--- screen:"
  screen
  exit 1
fi
echo "terminal session: ok"
