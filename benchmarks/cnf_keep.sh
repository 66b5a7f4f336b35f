#!/usr/bin/env bash
# Time and peak memory of the real binary reading the largest corpus CNF (80 KB,
# mostly FKiSS lines it keeps), saving it unchanged and quitting, side by side
# with a file of the same size made of cel lines.
#
#   benchmarks/cnf_keep.sh [BUILD_DIR]     (default: build)
#
# Each run is headless: ESC takes the message of the missing palette file,
# F2 saves, F1 Y asks to quit, N answers the save question. The time is the
# mean of 20 runs; the peak memory is the largest resident set of one run
# (GNU time).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$top/build}")
binary="$build/quillon"
corpus="$top/../shared/corpus/cnf/generator__asailor.cnf"
[ -x "$binary" ] || { echo "no binary at $binary: build first" >&2; exit 2; }
[ -f "$corpus" ] || { echo "no corpus at $corpus" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fkiss" "$work/cels"
cp "$corpus" "$work/fkiss/KISS.CNF"
chmod u+w "$work/fkiss/KISS.CNF"
# Cel lines with distinct objects and ten records, up to the same size.
size=$(stat -c %s "$corpus")
{
  printf '(640,400)\r\n%%KISS.KCF\r\n[0\r\n'
  i=0
  bytes=30
  while [ "$bytes" -lt $((size - 6000)) ]; do
    line=$(printf '#%d.1\tC%d.CEL     : 0 1 2 3 4 5 6 7 8 9 ;a comment' "$i" "$i")
    printf '%s\r\n' "$line"
    bytes=$((bytes + ${#line} + 2))
    i=$((i + 1))
  done
  for s in 0 1 2 3 4 5 6 7 8 9; do
    printf '$0'
    for o in $(seq 0 127); do printf ' %d,%d' "$o" "$s"; done
    printf '\r\n'
  done
} >"$work/cels/KISS.CNF"
printf '<ESC><F2><F1>YN' >"$work/keys"

for kind in fkiss cels; do
  dir="$work/$kind"
  cp "$dir/KISS.CNF" "$dir/ORIG.CNF"
  run() { cp "$dir/ORIG.CNF" "$dir/KISS.CNF"; (cd "$dir" && "$binary" --keys="$work/keys" >/dev/null); }
  run
  start=$(date +%s%N)
  for _ in $(seq 20); do run; done
  end=$(date +%s%N)
  cp "$dir/ORIG.CNF" "$dir/KISS.CNF"
  peak=$( (cd "$dir" && /usr/bin/time -f %M "$binary" --keys="$work/keys" >/dev/null) 2>&1 | tail -1)
  printf '%-6s file %6d bytes, %4d cel lines: %5.1f ms a run, peak %6d KB\n' "$kind" \
    "$(stat -c %s "$dir/ORIG.CNF")" "$(grep -ac '^#' "$dir/ORIG.CNF")" \
    "$(echo "($end - $start) / 20000000" | bc -l)" "$peak"
done
