#!/usr/bin/env bash
# Time from start to the first screen and peak memory of the real binary, headless, side by
# side with a C program that only opens the terminal (benchmarks/open_terminal.c).
#
#   benchmarks/startup.sh [BUILD_DIR]     (default: build)
#
# Two runs are measured: "-h" (banner and usage text, then the fatal exit) and
# the editor on the demo set with an empty key script (the run ends at the
# first wait for a key, i.e. when the first editing screen would be shown).
# The editor's time is then given as a multiple of the C program's (the goal:
# at most 2), and the shared libraries each start loads are counted.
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

# The yardstick, built here with the same ncursesw the program uses.
yardstick="$work/open_terminal"
cc -O2 -o "$yardstick" "$top/benchmarks/open_terminal.c" $(pkg-config --cflags --libs ncursesw)

echo "== shared libraries loaded (ldd)"
echo "  quillon: $(ldd "$binary" | grep -cv 'linux-vdso')"
for module in window archive; do
  if [ -f "$build/quillon-$module.so" ]; then
    echo "  quillon-$module.so, loaded only for a $module: $(ldd "$build/quillon-$module.so" | grep -cv 'linux-vdso')"
  fi
done
echo "  open_terminal: $(ldd "$yardstick" | grep -cv 'linux-vdso')"

echo "== time to the first screen (hyperfine)"
if command -v hyperfine >/dev/null 2>&1; then
  TERM=${TERM:-xterm} hyperfine --warmup 5 --runs 100 -N --ignore-failure \
    --export-json "$work/times.json" \
    "$yardstick" "$binary -h" "$binary --keys=/dev/null" 2>&1 | sed 's/^/  /'
  python3 - "$work/times.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
base = r[0]
cpu = lambda x: x["user"] + x["system"]
# The median and the fastest run stand up best to the other work of a shared machine.
for x in r[1:]:
    words = x["command"].split(" ")
    name = " ".join([words[0].split("/")[-1]] + words[1:])
    print("  %s: %.2f x the median wall time (fastest run %.2f x, mean %.2f x), %.2f x the CPU"
          " time of open_terminal" % (name, x["median"] / base["median"], x["min"] / base["min"],
                                      x["mean"] / base["mean"], cpu(x) / cpu(base)))
PY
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
