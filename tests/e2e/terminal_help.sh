#!/usr/bin/env bash
# In a real terminal (tmux), "quillon -h" leaves the banner and the usage text standing in
# readable Japanese, ends with exit code 1 and gives the terminal back in line mode with echo.
#
#   tests/e2e/terminal_help.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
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

# The shell in the pane runs the program, then records its exit code and the
# terminal's modes once the program has given the terminal back.
cat >"$work/run.sh" <<EOS
cd "$work"
"$binary" --terminal -h
echo "EXIT=\$?" >"$work/exit"
stty -a >"$work/stty"
EOS
LANG=C.UTF-8 tmux -u -L "$socket" -f /dev/null new-session -d -x 100 -y 40 \
  "env LANG=C.UTF-8 TERM=screen bash --norc --noprofile -c 'bash $work/run.sh; exec sleep 60'"

for _ in $(seq 100); do
  [ -s "$work/stty" ] && break
  sleep 0.1
done
screen=$(tmux -L "$socket" capture-pane -p -J)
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

if [ "$(cat "$work/exit" 2>/dev/null)" != "EXIT=1" ]; then
  echo "exit code: $(cat "$work/exit" 2>/dev/null || echo none), expected EXIT=1"
  fail=1
fi
for mode in icanon echo isig icrnl opost; do
  if ! grep -qw -- "$mode" "$work/stty" || grep -qw -- "-$mode" "$work/stty"; then
    echo "terminal not restored: $mode is off"
    fail=1
  fi
done
if [ "$fail" != 0 ]; then
  echo "--- screen:"
  echo "$screen"
  exit 1
fi
echo "terminal help: ok"
