#!/usr/bin/env bash
# Runs every libFuzzer target of a build: first once over each input kept in
# fuzz/regressions/TARGET/ (inputs that once found a fault), then for a bounded
# time on a copy of its seed corpus fuzz/corpus/TARGET/; exits non-zero when a
# target crashes or cannot be run.
#   fuzz/run_fuzzers.sh BUILD_DIR SECONDS
#   QUILLON_FUZZ_SEED=N   the seed of every target's mutations (default 1; 0 = a
#                         new random seed each run)
# A fixed seed makes the bounded run walk the same inputs each time, so a
# green run stays green on the same code and a red one names a new fault
# the change brought in; a random seed (0) is for searching by hand.
set -u
if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build_dir=$1
seconds=$2
seed=${QUILLON_FUZZ_SEED:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
found=0
for source in "$here"/*_fuzz.cpp; do
    name=$(basename "$source" .cpp)
    target="$build_dir/$name"
    if [ ! -x "$target" ]; then
        echo "$name: not built in $build_dir" >&2
        status=1
        continue
    fi
    found=$((found + 1))
    corpus="$work/$name"
    mkdir -p "$corpus" "$work/artifacts-$name"
    for input in "$here/regressions/${name%_fuzz}"/*; do
        [ -f "$input" ] || continue
        if ! "$target" -timeout=10 -rss_limit_mb=4096 "$input" >"$work/$name.replay" 2>&1; then
            echo "$name: FAILED on the regression input $(basename "$input")" >&2
            grep -vE '^(INFO:|[[:space:]]+#[0-9]+ )' "$work/$name.replay" | head -n 12 >&2
            status=1
        fi
    done
    seeds="$here/corpus/${name%_fuzz}"
    if [ -d "$seeds" ]; then cp -R "$seeds"/. "$corpus"/; fi
    echo "== $name for ${seconds}s"
    if "$target" -seed="$seed" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -max_len=65536 -artifact_prefix="$work/artifacts-$name/" "$corpus" \
        >"$work/$name.log" 2>&1; then
        echo "$name: ok ($(grep -c '' "$work/$name.log") log lines)"
    else
        echo "$name: FAILED" >&2
        tail -n 40 "$work/$name.log" >&2
        for a in "$work/artifacts-$name"/*; do
            [ -e "$a" ] || continue
            mkdir -p "$build_dir/fuzz-artifacts"
            cp "$a" "$build_dir/fuzz-artifacts/"
            echo "crash input kept in $build_dir/fuzz-artifacts/$(basename "$a")" >&2
        done
        status=1
    fi
done
if [ "$found" -eq 0 ]; then
    echo "no fuzz target found" >&2
    status=1
fi
exit $status
