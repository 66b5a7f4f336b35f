#!/usr/bin/env bash
# In a real terminal (tmux), "quillon -h" leaves the banner and the usage text standing in
# readable Japanese, ends with exit code 1 and gives the terminal back in line mode with echo,
# every mode as it was found.
#
#   tests/e2e/terminal_help.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
set -u
. "$(dirname "${BASH_SOURCE[0]}")/lib/tmux_pane.sh" "$1"

# The shell in the pane runs the program, then records its exit code and the
# terminal's modes once the program has given the terminal back.
write_run_script --terminal -h
start_pane 100 40
wait_until 100 test -s "$work/stty"
screen=$(screen -J)
fail=0
expect() {
  if ! grep -qF -- "$1" <<<"$screen"; then
    echo "missing on the screen: $1"
    fail=1
  fi
}
expect "**********  Quillon  ver.0.01   **********"
expect "[94.01.04]"
expect "QLON.EXE {- or /}[mode] {- or /}[option] ([CNF file 1]) ([CNF file 2])"
expect "   [mode] : 無指定 ; Defult   ｶﾚﾝﾄﾃﾞｨﾚｸﾄﾘ内にCNF fileがなければ、New mode"
expect "            @ ; ignor hidden  hidden属性のセルを無視する"
expect "                  mode=n ;    無効なパラメータ"

exit_code_is "-h" "EXIT=1" || fail=1
modes_on "-h" "$work/stty" icanon echo isig icrnl opost || fail=1
modes_unchanged "-h" "$work/stty-before" "$work/stty" || fail=1
if [ "$fail" != 0 ]; then
  echo "--- screen:"
  echo "$screen"
  exit 1
fi
echo "terminal help: ok"
