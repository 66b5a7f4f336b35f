#!/usr/bin/env bash
# A save at the quit against the quit alone on a CNF of 10,000 cel lines, headless: the time of
# the real binary (hyperfine) and its system calls (strace -c -f), once for a folder that holds
# only the CNF and the palette and once for one that holds every cel's file too.
#
#   benchmarks/save_quit.sh [BUILD_DIR] [CELS]     (defaults: build, 10000)
#
# Each run starts from the same CNF and without a backup, so every save is the first of its
# output name (the old file becomes KISS.BAK). The quit script is "F1 y n" (no save); the save
# script changes one set of the first cel ("0") and ends with "F1 y y".
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$top/build}")
cels=${2:-10000}
binary="$build/quillon"
[ -x "$binary" ] || { echo "no binary at $binary: build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Makes the set in folder $1; with $2 = files also an empty file for every cel.
make_set() {
  mkdir -p "$1"
  {
    printf '(640,400)\r\n%%BENCH.KCF\r\n[0\r\n'
    for i in $(seq 0 $((cels - 1))); do
      printf '#%d\tC%05d.CEL     : 0 1 2 3 4 5 6 7 8 9 ;cel %d\r\n' "$((i % 1000))" "$i" "$i"
    done
    for _ in $(seq 0 9); do printf '$0 *\r\n'; done
  } >"$1/KISS.ORIG"
  head -c 320 /dev/zero >"$1/BENCH.KCF"
  printf '<F1>yn' >"$1/quit.keys"
  printf '0<F1>yy' >"$1/save.keys"
  if [ "${2:-}" = files ]; then (cd "$1" && for i in $(seq -f %05g 0 $((cels - 1))); do : >"C$i.CEL"; done); fi
}

# The number of system calls of one run of key script $1 in the current folder.
calls() {
  cp KISS.ORIG KISS.CNF && rm -f KISS.BAK
  strace -c -f -o calls.txt "$binary" --keys="$1" >/dev/null
  awk '$NF == "total" {print $4}' calls.txt
}

for kind in bare files; do
  make_set "$work/$kind" "$kind"
  cd "$work/$kind"
  echo "== $cels cel lines, folder with $([ "$kind" = files ] && echo "every cel's file" || echo "no cel files")"
  if command -v strace >/dev/null 2>&1; then
    quit=$(calls quit.keys)
    save=$(calls save.keys)
    echo "  system calls: quit $quit, save + quit $save (the save: $((save - quit)))"
  fi
  cp KISS.ORIG KISS.CNF
  "$binary" --keys=save.keys >/dev/null
  cmp -s KISS.BAK KISS.ORIG || { echo "the save did not keep the old file as the backup" >&2; exit 1; }
  if command -v hyperfine >/dev/null 2>&1; then
    hyperfine --warmup 3 --runs 30 -N --prepare "sh -c 'cp KISS.ORIG KISS.CNF && rm -f KISS.BAK'" \
      --export-json times.json "$binary --keys=quit.keys" "$binary --keys=save.keys" 2>&1 |
      sed -n "s/^ *\(Time\|Range\)/  \1/p"
    python3 - <<'PY'
import json
r = json.load(open("times.json"))["results"]
print("  save + quit: %.2f x the quit (median %.2f x)" %
      (r[1]["mean"] / r[0]["mean"], r[1]["median"] / r[0]["median"]))
PY
  fi
done
