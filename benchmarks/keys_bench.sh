#!/usr/bin/env bash
# Keys per second through the whole program, headless: a 128-cel set and a script of
# 10,000 cursor moves (each redraws a list column and the status panel) and screen redraws.
#
#   benchmarks/keys_bench.sh [BUILD_DIR]     (default: build)
#
# The set and the script are made here. The script walks the left column down and
# up with CTRL+X and CTRL+E, pages with CTRL+C and CTRL+R, switches columns and
# redraws the whole text screen with HOME/CLR; it ends with "F1 y n", so the run
# quits without saving. The time of a run that only starts and quits is measured
# too, so that the per-key time can be told apart from the start-up.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$top/build}")
binary="$build/quillon"
[ -x "$binary" ] || { echo "no binary at $binary: build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The set: 128 cels C000.CEL ... C127.CEL, objects 0-127, and a CNF naming them.
{
  printf '(640,400)\r\n%%BENCH.KCF\r\n[0\r\n'
  for i in $(seq 0 127); do
    printf '#%d\tC%03d.CEL     : 0 1 2 3 4 5 6 7 8 9 ;cel %d\r\n' "$i" "$i" "$i"
  done
  for s in $(seq 0 9); do printf '$0 *\r\n'; done
} >KISS.CNF
head -c 320 /dev/zero >BENCH.KCF

# The script: 10,000 keys before the quit.
keys=0
{
  while [ "$keys" -lt 10000 ]; do
    for _ in $(seq 127); do printf '<C-x>'; done
    for _ in $(seq 127); do printf '<C-e>'; done
    for _ in $(seq 20); do printf '<C-c>'; done
    for _ in $(seq 20); do printf '<C-r>'; done
    printf '<C-f><C-a><HOME><HOME>'
    printf '\n'
    keys=$((keys + 127 + 127 + 20 + 20 + 4))
  done
} >moves.keys
sed -i "$(( $(wc -l <moves.keys) ))s/\$/<F1>yn/" moves.keys
count=$(grep -o '<[^>]*>' moves.keys | wc -l)
count=$((count - 1))  # F1 y n counts as the quit, not as a move (y and n are plain letters)
printf '<F1>yn' >quit.keys

cp KISS.CNF KISS.ORIG
run() { "$binary" --keys="$1" >/dev/null; cmp -s KISS.CNF KISS.ORIG; }
run moves.keys || { echo "the benchmark run did not quit cleanly" >&2; exit 1; }

echo "== $count keys on a 128-cel set"
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --warmup 2 --runs 10 -N --export-json times.json \
    "$binary --keys=quit.keys" "$binary --keys=moves.keys" 2>&1 | sed 's/^/  /'
  python3 - "$count" <<'PY'
import json, sys
count = int(sys.argv[1])
r = json.load(open("times.json"))["results"]
start, full = r[0]["mean"], r[1]["mean"]
print(f"  keys per second, start-up included:  {count / full:,.0f}")
print(f"  keys per second, start-up taken off: {count / max(full - start, 1e-9):,.0f}")
PY
else
  t0=$(date +%s%N); run quit.keys || true; t1=$(date +%s%N); run moves.keys; t2=$(date +%s%N)
  echo "  start and quit: $(((t1 - t0) / 1000)) us; with the keys: $(((t2 - t1) / 1000)) us"
  echo "  keys per second: $((count * 1000000000 / (t2 - t1)))"
fi
