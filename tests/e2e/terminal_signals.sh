#!/usr/bin/env bash
# Every way out of a terminal run gives the terminal back in line mode with echo: the STOP
# key (Ctrl+\), SIGTERM, SIGHUP and SIGINT, each with its exit code, and the signals that
# end a process with a core dump (SIGQUIT, and those of a crash), which it still dies of.
#
#   tests/e2e/terminal_signals.sh QUILLON_BINARY      (exit 77 = skipped: no tmux)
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
  LANG=C.UTF-8 tmux -u -L "$socket" -f /dev/null new-session -d -x 100 -y 30 \
    "env LANG=C.UTF-8 TERM=screen bash --norc --noprofile -c 'bash $work/run.sh; echo \$? >$work/exit; stty -a >$work/stty; exec sleep 60'"
  for _ in $(seq 50); do
    tmux -L "$socket" capture-pane -p | grep -qF "CELfile: ONE.CEL" && break
    sleep 0.1
  done
  if [ "$way" = key ]; then
    tmux -L "$socket" send-keys 'C-\'
  else
    kill -s "$way" "$(cat "$work/pid")"
  fi
  for _ in $(seq 50); do
    [ -s "$work/stty" ] && break
    sleep 0.1
  done
  got=$(cat "$work/exit" 2>/dev/null || echo none)
  if [ "$got" != "$code" ]; then
    echo "$way: exit code $got, expected $code"
    fail=1
  fi
  for mode in icanon echo isig; do
    if ! grep -qw -- "$mode" "$work/stty" 2>/dev/null || grep -qw -- "-$mode" "$work/stty"; then
      echo "$way: terminal not restored ($mode off)"
      fail=1
    fi
  done
  tmux -L "$socket" kill-server 2>/dev/null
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
