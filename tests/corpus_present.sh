#!/usr/bin/env bash
# The corpus tests skip when the shared corpus is missing (a fresh clone has none); under CI
# (the variable CI set) a missing corpus fails instead, so that no run passes without them.
#
#   tests/corpus_present.sh CORPUS_DIR
set -u
corpus=$1
missing=()
for part in cnf sets archives; do
  [ -d "$corpus/$part" ] || missing+=("$part")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "corpus at $corpus: ok"
  exit 0
fi
if [ -n "${CI:-}" ]; then
  echo "CI: the corpus tests cannot run: no ${missing[*]} in $corpus" >&2
  exit 1
fi
echo "no ${missing[*]} in $corpus: the corpus tests skip"
exit 77
