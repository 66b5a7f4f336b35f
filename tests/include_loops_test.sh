#!/usr/bin/env bash
# The include-loop finder on small made-up trees, one case a tree: what it must call a loop
# (and the way round it prints) and what it must not.
#
#   tests/include_loops_test.sh TOOL
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Makes the tree of one case from "FILE:HEADER,HEADER..." words (a file with no includes ends
# in ':'), runs the finder on it and compares its exit status and its output with those asked.
check() {
  local name=$1 status=$2 expected=$3
  shift 3
  local root=$work/$name
  mkdir -p "$root"
  local entry file headers header
  for entry in "$@"; do
    file=${entry%%:*}
    headers=${entry#*:}
    mkdir -p "$root/$(dirname "$file")"
    : >"$root/$file"
    IFS=, read -ra list <<<"$headers"
    for header in "${list[@]}"; do echo "#include \"$header\"" >>"$root/$file"; done
  done
  local out rc
  out=$(bash "$tool" "$root" 2>&1)
  rc=$?
  if [ "$rc" != "$status" ] || [ "$out" != "$expected" ]; then
    echo "FAIL $name: exit $rc (want $status), output:"
    echo "$out"
    echo "want:"
    echo "$expected"
    failures=$((failures + 1))
  fi
}

check chain_without_loop 0 "" \
  "r/a.h:r/b.h" "r/a.cpp:r/a.h,r/c.h" "r/b.h:r/c.h" "r/c.h:" "r/c.cpp:r/c.h"
check headers_include_each_other 1 "include loop: r/a -> r/b -> r/a" \
  "r/a.h:r/b.h" "r/b.h:r/a.h"
# The base's implementation includes what includes the base's header: a loop between files.
check through_an_implementation 1 "include loop: r/base -> r/lzh -> r/base" \
  "r/base.h:" "r/base.cpp:r/base.h,r/lzh.h" "r/lzh.h:r/base.h" "r/lzh.cpp:r/lzh.h"
# A loop that passes through another folder (room) is found all the same.
check round_two_folders 1 "include loop: q/d -> r/a -> r/b -> r/c -> q/d" \
  "r/a.h:r/b.h" "r/b.cpp:r/c.h" "r/c.h:" "r/c.cpp:q/d.h" "q/d.h:r/a.h"
check headers_outside_the_tree 0 "" "r/a.cpp:gtest/gtest.h,r/a.h" "r/a.h:"
check two_loops 1 "$(printf 'include loop: p/x -> p/y -> p/x\ninclude loop: r/a -> r/b -> r/a')" \
  "p/x.h:p/y.h" "p/y.cpp:p/x.h" "p/y.h:" "r/a.h:r/b.h" "r/b.h:r/a.h"

[ "$failures" = 0 ] && echo "include loops: every case as asked"
exit $((failures > 0))
