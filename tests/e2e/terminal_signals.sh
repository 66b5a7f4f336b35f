#!/usr/bin/env bash
# Every way out of a terminal run gives the terminal back exactly the modes it had at
# start (stty -a the same before and after): the STOP key (Ctrl+\), SIGTERM, SIGHUP and
# SIGINT, each with its exit code, and every other signal whose default action ends a
# process (a crash, SIGQUIT, SIGPIPE, SIGUSR1, the timers, the real-time signals...),
# which the program still dies of.
#
#   tests/e2e/terminal_signals.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
set -u
. "$(dirname "${BASH_SOURCE[0]}")/lib/tmux_pane.sh" "$1"
# A small set, so the editor starts and waits for keys.
printf '\x02\x00\x01\x00\x12' >"$work/ONE.CEL"
head -c 320 /dev/zero >"$work/ONE.KCF"

fail=0
# way: "key" (Ctrl+\, exit code 130) or a signal name (exit code 128 + its number).
for way in key TERM HUP INT QUIT SEGV BUS FPE ILL ABRT TRAP SYS USR1 USR2 PIPE ALRM XCPU \
  XFSZ VTALRM PROF IO PWR STKFLT RTMIN RTMAX; do
  if [ "$way" = key ]; then
    code=130
  else
    number=$(kill -l "$way" 2>/dev/null) || continue # not a signal of this system
    code=$((128 + number))
  fi
  rm -f "$work/exit" "$work/stty" "$work/stty-before" "$work/pid"
  cat >"$work/run.sh" <<EOS
cd "$work"
ulimit -c 0
echo \$\$ >"$work/pid"
exec "$binary" --terminal -n
EOS
  start_pane 100 30 screen \
    "stty -a >$work/stty-before; bash $work/run.sh; echo \$? >$work/exit; stty -a >$work/stty"
  if ! wait_until 50 screen_shows "CELfile: ONE.CEL"; then
    echo "$way: the editor did not start"
    screen
    fail=1
    continue
  fi
  if [ "$way" = key ]; then
    keys 'C-\'
  else
    kill -s "$way" "$(cat "$work/pid")"
  fi
  wait_until 50 test -s "$work/stty"
  exit_code_is "$way" "$code" || fail=1
  modes_unchanged "$way" "$work/stty-before" "$work/stty" || fail=1
done
stop_pane

[ "$fail" = 0 ] && echo "terminal ways out: ok"
exit "$fail"
