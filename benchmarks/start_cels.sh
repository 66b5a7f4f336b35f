#!/usr/bin/env bash
# The start of the real binary on CNFs of 5,000 and 50,000 cel lines, headless: reading the
# file (its split-cel pass among it) up to the first screen, then a quit without saving.
#
#   benchmarks/start_cels.sh [BUILD_DIR]     (default: build)
#
# Every cel has an object number of its own, the case with the most comparisons; the folder
# holds no cel files. The time of the larger start is given as a multiple of the smaller one's
# (ten times the cels: a start that grows with the lines is about 10 x). Each run goes through
# `sh -c` to start in the set's folder; the shell's own start is in both times.
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$top/build}")
binary="$build/quillon"
[ -x "$binary" ] || { echo "no binary at $binary: build first" >&2; exit 2; }
command -v hyperfine >/dev/null 2>&1 || { echo "hyperfine is needed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for n in 5000 50000; do
  mkdir "$work/$n"
  {
    printf '(640,400)\r\n%%BENCH.KCF\r\n[0\r\n'
    for i in $(seq 0 $((n - 1))); do
      printf '#%d\tC%05d.CEL     : 0 1 2 3 4 5 6 7 8 9 ;cel\r\n' "$i" "$i"
    done
  } >"$work/$n/KISS.CNF"
  head -c 320 /dev/zero >"$work/$n/BENCH.KCF"
  printf '<F1>yn' >"$work/$n/quit.keys"
done

cd "$work"
hyperfine --warmup 2 --runs 15 -N --export-json times.json \
  "sh -c 'cd 5000 && exec $binary --keys=quit.keys'" \
  "sh -c 'cd 50000 && exec $binary --keys=quit.keys'" 2>&1 |
  sed -n 's/^ *\(Benchmark\|Time\|Range\)/  \1/p'
python3 - <<'PY'
import json
r = json.load(open("times.json"))["results"]
print("  50,000 cels: %.2f x the start on 5,000 (median %.2f x)" %
      (r[1]["mean"] / r[0]["mean"], r[1]["median"] / r[0]["median"]))
PY
