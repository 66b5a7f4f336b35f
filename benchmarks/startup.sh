#!/usr/bin/env bash
# Time from start to the first screen and peak memory of the real binary, headless.
#
#   benchmarks/startup.sh [BUILD_DIR]     (default: build)
#
# Two runs are measured: "-h" (banner and usage text, then the fatal exit) and
# the editor on the demo set with an empty key script (the run ends at the
# first wait for a key, i.e. when the first editing screen would be shown).
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$top/build}")
binary="$build/quillon"
demo="$build/demo"
[ -x "$binary" ] || { echo "no binary at $binary: build first" >&2; exit 2; }
[ -f "$demo/KISS.CNF" ] || { echo "no demo set in $demo: build the demo_set target" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$demo"/* "$work/"
cd "$work"

help_cmd="$binary -h </dev/null >/dev/null"
editor_cmd="$binary --keys=/dev/null >/dev/null"

echo "== time to the first screen (hyperfine)"
if command -v hyperfine >/dev/null 2>&1; then
  hyperfine --warmup 3 --runs 30 -N --ignore-failure \
    "$binary -h" "$binary --keys=/dev/null" 2>&1 | sed 's/^/  /'
else
  for cmd in "$help_cmd" "$editor_cmd"; do
    start=$(date +%s%N)
    for _ in $(seq 30); do bash -c "$cmd" || true; done
    end=$(date +%s%N)
    echo "  $cmd: $(((end - start) / 30000)) us per run"
  done
fi

echo "== peak memory (/usr/bin/time -v, 5 runs each)"
for cmd in "$help_cmd" "$editor_cmd"; do
  for _ in $(seq 5); do
    /usr/bin/time -v bash -c "exec $cmd" 2>&1 >/dev/null |
      awk -F': ' '/Maximum resident set size/ {print $2}' || true
  done | sort -n | awk -v c="$cmd" '{a[NR]=$1} END {printf "  %s: max RSS %s-%s KiB\n", c, a[1], a[NR]}'
done
