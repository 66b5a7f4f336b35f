#!/usr/bin/env bash
# Kills the real program (SIGKILL) at random moments while it unpacks a set of 101 files
# from its ZIP, 30 rounds: after every round a folder of the set's name is either absent or
# the whole set, byte for byte. The next open removes what the kills left, and says so.
#
#   tests/e2e/unpack_kill_loop.sh QUILLON_BINARY [ROUNDS]    (exit 77 = skipped: no 7z)
set -u
binary=$(realpath "$1")
rounds=${2:-30}
command -v 7z >/dev/null 2>&1 || { echo "no 7z to make the archive"; exit 77; }
base=/dev/shm
[ -d "$base" ] && [ -w "$base" ] || base=${TMPDIR:-/tmp}
work=$(mktemp -d "$base/quillon-unpack.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# The set: a CNF and 100 cels of random bytes (never drawn), stored unpacked.
mkdir set
printf '#0 C001.CEL *0 :0\r\n' >set/KISS.CNF
for i in $(seq -w 1 100); do head -c 200000 /dev/urandom >"set/C$i.CEL"; done
(cd set && 7z a -tzip -mx=0 ../SET.ZIP . >/dev/null) || { echo "7z failed"; exit 1; }

# One whole unpack, timed: the kills fall anywhere in that time.
start=$(date +%s%N)
"$binary" SET.ZIP </dev/null >/dev/null 2>&1
span=$((($(date +%s%N) - start) / 1000000 + 1))
diff -r set SET >/dev/null || { echo "the unpacked set differs from the archive's files"; exit 1; }

fail=0
whole=0
absent=0
partial=0  # partial folders seen after the kills (each open removes those before it)
for round in $(seq "$rounds"); do
  rm -rf SET
  "$binary" SET.ZIP </dev/null >/dev/null 2>&1 &
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % span)))"
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  if [ -e SET ]; then
    if ! diff -r set SET >/dev/null; then
      echo "round $round: SET holds $(find SET -type f | wc -l) files, not the whole set"
      fail=1
      break
    fi
    whole=$((whole + 1))
  else
    absent=$((absent + 1))
  fi
  partial=$((partial + $(find . -maxdepth 1 -name '.SET.unpacking-*' | wc -l)))
  for f in * .[!.]*; do
    case "$f" in
      set | SET | SET.ZIP | .SET.unpacking-??????) ;;
      *) [ -e "$f" ] && { echo "round $round: unexpected file $f"; fail=1; } ;;
    esac
  done
  [ "$fail" = 0 ] || break
done

# The next open removes every partial folder the kills left and names each
# (one more is made here as a kill leaves it, so that there is one at least).
mkdir -p .SET.unpacking-AbC123/SUB && cp set/KISS.CNF .SET.unpacking-AbC123/SUB/
left=$(find . -maxdepth 1 -name '.SET.unpacking-*' | wc -l)
rm -rf SET
"$binary" SET.ZIP </dev/null >out 2>&1
told=$(grep -c "は前回の展開が途中で残したフォルダです。削除しました。" out)
[ "$told" = "$left" ] || { echo "$left partial folders were left, $told named: $(cat out)"; fail=1; }
remaining=$(find . -maxdepth 1 -name '.SET.unpacking-*' | wc -l)
[ "$remaining" = 0 ] || { echo "$remaining partial folders remain after the next open"; fail=1; }
diff -r set SET >/dev/null || { echo "the last open did not unpack the whole set"; fail=1; }
echo "rounds: $round (unpack ${span} ms), whole set: $whole, no folder: $absent, partial folders seen: $partial"
exit "$fail"
