#!/usr/bin/env bash
# Every way out of a terminal run gives the terminal back in line mode with echo: the STOP
# key (Ctrl+\), SIGTERM, SIGHUP and SIGINT, each with its exit code, and the signals that
# end a process with a core dump (SIGQUIT, and those of a crash), which it still dies of.
#
#   tests/e2e/terminal_signals.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
set -u
. "$(dirname "${BASH_SOURCE[0]}")/lib/tmux_pane.sh" "$1"
# A small set, so the editor starts and waits for keys.
printf '\x02\x00\x01\x00\x12' >"$work/ONE.CEL"
head -c 320 /dev/zero >"$work/ONE.KCF"

fail=0
# way: "key" or a signal name; code: the exit code expected.
while read -r way code; do
  rm -f "$work/exit" "$work/stty" "$work/pid"
  cat >"$work/run.sh" <<EOS
cd "$work"
ulimit -c 0
echo \$\$ >"$work/pid"
exec "$binary" --terminal -n
EOS
  start_pane 100 30 screen "bash $work/run.sh; echo \$? >$work/exit; stty -a >$work/stty"
  wait_until 50 screen_shows "CELfile: ONE.CEL"
  if [ "$way" = key ]; then
    keys 'C-\'
  else
    kill -s "$way" "$(cat "$work/pid")"
  fi
  wait_until 50 test -s "$work/stty"
  exit_code_is "$way" "$code" || fail=1
  modes_on "$way" "$work/stty" icanon echo isig || fail=1
  stop_pane
done <<'WAYS'
key 130
TERM 143
HUP 129
INT 130
QUIT 131
SEGV 139
ABRT 134
WAYS

[ "$fail" = 0 ] && echo "terminal ways out: ok"
exit "$fail"
