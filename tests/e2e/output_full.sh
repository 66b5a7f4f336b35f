#!/usr/bin/env bash
# Standard output that takes nothing (/dev/full): whatever the run printed there (the usage
# text, --help, --version, the screen's text of a key-script run, a <dump>, the CNF check's
# report) is reported on standard error and the run ends with exit code 5; the same runs
# into /dev/null keep their own exit codes.
#
#   tests/e2e/output_full.sh QUILLON_BINARY      (exit 77 = skipped: no /dev/full)
set -u
binary=$(realpath "$1")
[ -w /dev/full ] || { echo "no /dev/full"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
printf '#0 A.CEL *0 :0\r\n' >KISS.CNF

# Each line: the exit code into /dev/null | the key script | the words.
while IFS='|' read -r code keys words; do
  read -r -a argv <<<"$words"
  printf '%s' "$keys" | timeout 20 "$binary" "${argv[@]}" >/dev/null 2>err
  got=$?
  [ "$got" = "$code" ] || { echo "$words into /dev/null: exit code $got, expected $code"; fail=1; }
  printf '%s' "$keys" | timeout 20 "$binary" "${argv[@]}" >/dev/full 2>err
  got=$?
  [ "$got" = 5 ] || { echo "$words into /dev/full: exit code $got, expected 5"; fail=1; }
  grep -qF "cannot write standard output" err ||
    { echo "$words into /dev/full: no message on standard error: $(cat err)"; fail=1; }
done <<'EOT'
1||-h
0||--help
0||--version
3|<C-x>|KISS.CNF
3|<dump><C-x>|KISS.CNF
1||--check KISS.CNF
EOT
exit "$fail"
