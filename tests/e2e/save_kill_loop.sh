#!/usr/bin/env bash
# Kills the real program (SIGKILL, some rounds SIGTERM) at random moments of back-to-back
# saves on a tmpfs, a few hundred rounds: after every round KISS.CNF is there and complete
# (the text the round began with, or one the run saved), and KISS.BAK is the old backup or
# the file the round began with, and at most one temporary file is left. Bounded in time:
# it stops early after 90 seconds.
#
#   tests/e2e/save_kill_loop.sh QUILLON_BINARY [ROUNDS]
set -u
binary=$(realpath "$1")
rounds=${2:-300}
base=/dev/shm
[ -d "$base" ] && [ -w "$base" ] || base=${TMPDIR:-/tmp}
work=$(mktemp -d "$base/quillon-kill.XXXXXX")
# Only the script itself cleans up: a child forked for the program that a
# SIGTERM meets before it has become the program would run the trap too.
trap '[ "$BASHPID" = "$$" ] && rm -rf "$work"' EXIT
cd "$work" || exit 1

# A small set: three cels (never drawn), a palette, a CNF written by hand.
head -c 320 /dev/zero >COL.KCF
printf '%%COL.KCF\r\n#0 A.CEL :0 1 2 ;a\r\n#1 B.CEL :0 1 ;b\r\n#2 C.CEL :0 ;c\r\n$0 1,1 2,2 3,3\r\n' >KISS.CNF
# Saves one after the other. The hand-written CNF differs from the text the
# program writes, so a file cut anywhere is neither.
keys=""
for _ in $(seq 1000); do keys+="<F2>"; done
printf '%s' "$keys" >keys.txt

# The text a save writes, from one run that is not killed.
mkdir ref && cp KISS.CNF COL.KCF ref/
(cd ref && printf '<F2>' | "$binary" >/dev/null 2>&1)
cp ref/KISS.CNF saved.cnf
cmp -s saved.cnf KISS.CNF && { echo "the saved text is the hand-written one"; exit 1; }

fail=0
started=$SECONDS
killed=0
leftovers=0
for round in $(seq "$rounds"); do
  [ $((SECONDS - started)) -ge 90 ] && { echo "stopped after $((round - 1)) rounds (time bound)"; break; }
  cp KISS.CNF round.cnf
  cp KISS.BAK round.bak 2>/dev/null || rm -f round.bak
  signal=KILL
  [ $((round % 5)) = 0 ] && signal=TERM
  "$binary" --keys=keys.txt >/dev/null 2>&1 &
  pid=$!
  sleep "0.0$((RANDOM % 40 + 1))"
  kill -s "$signal" "$pid" 2>/dev/null && killed=$((killed + 1))
  wait "$pid" 2>/dev/null
  if [ ! -f KISS.CNF ]; then
    echo "round $round (SIG$signal): no KISS.CNF"
    ls -la
    fail=1
    break
  fi
  if ! cmp -s KISS.CNF round.cnf && ! cmp -s KISS.CNF saved.cnf; then
    echo "round $round (SIG$signal): KISS.CNF is not a complete CNF"
    fail=1
    break
  fi
  if [ -f KISS.BAK ]; then
    if ! cmp -s KISS.BAK round.cnf && { [ ! -f round.bak ] || ! cmp -s KISS.BAK round.bak; }; then
      echo "round $round (SIG$signal): KISS.BAK is neither the old backup nor the round's start"
      fail=1
      break
    fi
  elif [ -f round.bak ]; then
    echo "round $round (SIG$signal): the old KISS.BAK is gone"
    fail=1
    break
  fi
  # A killed save may leave its temporary file (the next start would ask about
  # it), one at most; only such names may appear, and they are cleared for the
  # next round.
  here=$(find . -maxdepth 1 -name 'KISS.$*' | wc -l)
  if [ "$here" -gt 1 ]; then
    echo "round $round (SIG$signal): $here temporary files left"
    fail=1
    break
  fi
  for f in *; do
    case "$f" in
      COL.KCF | KISS.CNF | KISS.BAK | keys.txt | ref | saved.cnf | round.cnf | round.bak) ;;
      KISS.\$\$\$ | KISS.\$[0-9][0-9]) leftovers=$((leftovers + 1)); rm -f -- "$f" ;;
      *) echo "round $round: unexpected file $f"; fail=1 ;;
    esac
  done
  [ "$fail" = 0 ] || break
done
echo "rounds: $round, killed while running: $killed, temporary files left by kills: $leftovers"
exit "$fail"
