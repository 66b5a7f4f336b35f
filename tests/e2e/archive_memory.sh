#!/usr/bin/env bash
# Archives that claim more than memory allows: members whose declared sizes add up past
# 2^64 (each 100 MiB of zeros deflated) are refused before any member is unpacked, with a
# small peak (under 64 MB, measured by /usr/bin/time); a member the process's memory limit
# cannot hold ends the run with the out-of-memory message and exit code 6, not an abort.
#
#   tests/e2e/archive_memory.sh QUILLON_BINARY      (exit 77 = skipped: no /usr/bin/time)
set -u
binary=$(realpath "$1")
[ -x /usr/bin/time ] || { echo "no /usr/bin/time"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0

# The bytes of a value, little-endian (bash's arithmetic is 64-bit two's complement).
le() {
  local v=$1 n=$2 i out=""
  for ((i = 0; i < n; i++)); do out+=$(printf '\\%03o' $(((v >> (8 * i)) & 255))); done
  printf "$out"
}

# 100 MiB of zeros as a raw deflate stream: gzip's output without its header and trailer.
head -c 100M /dev/zero | gzip -1 -n >zeros.gz
gz=$(stat -c %s zeros.gz)
tail -c +11 zeros.gz | head -c $((gz - 18)) >zeros.deflate
packed=$(stat -c %s zeros.deflate)

# zip OUT SIZE...: a ZIP of members F0.CEL, F1.CEL, ... each holding the deflated
# zeros and declaring the given unpacked size (Zip64 sizes; the CRC is not kept).
zip() {
  local out=$1 n=0 offset=0 name size
  shift
  : >"$out"
  : >central
  for size in "$@"; do
    name="F$n.CEL"
    { printf 'PK\003\004'; le 45 2; le 0 2; le 8 2; le 0 4; le 0 4; le -1 4; le -1 4
      le ${#name} 2; le 20 2; printf '%s' "$name"
      printf '\001\000\020\000'; le "$size" 8; le "$packed" 8; cat zeros.deflate; } >>"$out"
    { printf 'PK\001\002'; le 45 2; le 45 2; le 0 2; le 8 2; le 0 4; le 0 4; le -1 4; le -1 4
      le ${#name} 2; le 20 2; le 0 2; le 0 2; le 0 2; le 0 4; le "$offset" 4; printf '%s' "$name"
      printf '\001\000\020\000'; le "$size" 8; le "$packed" 8; } >>central
    offset=$(stat -c %s "$out")
    n=$((n + 1))
  done
  cat central >>"$out"
  { printf 'PK\005\006'; le 0 2; le 0 2; le $n 2; le $n 2; le "$(stat -c %s central)" 4
    le "$offset" 4; le 0 2; } >>"$out"
}

# Two sizes just under 2^63 and a third: their sum wraps to 64 MiB.
zip WRAP.ZIP $(((1 << 63) - (1 << 27))) $(((1 << 63) - (1 << 27))) $(((1 << 28) + (1 << 26)))
/usr/bin/time -o peak -f %M "$binary" WRAP.ZIP </dev/null >out 2>err
code=$?
peak=$(tail -n 1 peak)
[ "$code" = 1 ] || { echo "wrapping sizes: exit code $code, expected 1"; fail=1; }
grep -qF "展開すると256MBを超えるため展開しません。" out ||
  { echo "wrapping sizes: no size refusal in: $(cat out err)"; fail=1; }
[ "$peak" -lt 65536 ] || { echo "wrapping sizes: peak $peak KB, expected under 64 MB"; fail=1; }
[ -e WRAP ] && { echo "wrapping sizes: the folder WRAP was made"; fail=1; }
echo "wrapping sizes refused, peak $peak KB"

# One member of 100 MiB under a memory limit of 80 MB (when the program starts
# under it at all: a sanitizer build reserves far more address space).
zip BIG.ZIP $((100 << 20))
if (ulimit -v 80000 && "$binary" --version >/dev/null 2>&1); then
  (ulimit -v 80000 && exec "$binary" BIG.ZIP </dev/null >out 2>err)
  code=$?
  [ "$code" = 6 ] || { echo "memory limit: exit code $code, expected 6: $(cat err)"; fail=1; }
  grep -qF "out of memory" err || { echo "memory limit: no message in: $(cat err)"; fail=1; }
  (ulimit -v 200000 && exec "$binary" WRAP.ZIP </dev/null >out 2>err)
  code=$?
  [ "$code" = 1 ] || { echo "wrapping sizes under a limit: exit code $code, expected 1"; fail=1; }
else
  echo "the program does not start under a memory limit of 80 MB: that part is skipped"
fi
exit "$fail"
