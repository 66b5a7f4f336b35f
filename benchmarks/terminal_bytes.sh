#!/usr/bin/env bash
# Bytes the terminal front end writes for one cursor move down (CTRL+X) on the demo set,
# against the number of text cells that the move changed.
#
#   benchmarks/terminal_bytes.sh [BUILD_DIR]     (default: build; needs tmux)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath "${1:-$top/build}")
binary="$build/quillon"
demo="$build/demo"
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed" >&2; exit 2; }
[ -x "$binary" ] && [ -f "$demo/KISS.CNF" ] || { echo "build quillon and demo_set first" >&2; exit 2; }

work=$(mktemp -d)
socket="quillon-bytes-$$"
trap 'tmux -L "$socket" kill-server 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/set"
cp "$demo"/* "$work/set/"
cd "$work/set"

# The cells that change: the screen dumps before and after the key, headless.
"$binary" --keys=<(printf '<dump><C-x>') --screen-dump="$work/after.txt" >/dev/null || true
changed=$(python3 - "$work/after-1.txt" "$work/after.txt" <<'PY'
import sys
before, after = (open(p, encoding="utf-8").read().split("\n") for p in sys.argv[1:3])
def cells(rows):
    # One entry per column: a double-width character fills two.
    out = []
    for r in rows:
        line = []
        for ch in r:
            line.append(ch)
            if ord(ch) > 0x2000 and not (0xFF61 <= ord(ch) <= 0xFF9F):
                line.append("")
        out.append(line + [" "] * (80 - len(line)))
    return out
tb, ta = cells(before[:25]), cells(after[:25])
ab, aa = before[26:51], after[26:51]
n = 0
for y in range(25):
    for x in range(80):
        if tb[y][x] != ta[y][x] or ab[y][x] != aa[y][x]:
            n += 1
print(n)
PY
)

# The program starts in a pane whose output is already recorded, so the
# bytes of the first whole screen are counted too.
LANG=C.UTF-8 tmux -u -L "$socket" -f /dev/null new-session -d -x 80 -y 25 \
  "exec sleep 600"
tmux -L "$socket" pipe-pane -o "cat > $work/first"
tmux -L "$socket" respawn-pane -k "env LANG=C.UTF-8 TERM=screen $binary --terminal"
wait_for() {
  for _ in $(seq 50); do
    tmux -L "$socket" capture-pane -p | grep -qF -- "$1" && return 0
    sleep 0.1
  done
  echo "timed out waiting for: $1" >&2
  exit 1
}
wait_for "CELfile: BODY.CEL"
sleep 0.3
tmux -L "$socket" pipe-pane
sleep 0.2
tmux -L "$socket" pipe-pane -o "cat > $work/bytes"
sleep 0.2
tmux -L "$socket" send-keys C-x
wait_for "CELfile: HAIR.CEL"
sleep 0.3
tmux -L "$socket" pipe-pane
sleep 0.2
bytes=$(wc -c <"$work/bytes")
echo "one CTRL+X on the demo set: $changed cells changed, $bytes bytes written to the terminal"
echo "the first whole screen (with the terminal's set-up): $(wc -c <"$work/first") bytes"
