#!/usr/bin/env bash
# Builds Quillon and runs every test: the format check, a normal build, an ASan+UBSan build, and
# the fuzzers briefly; every build treats warnings as errors.
#
#   tools/test.sh            everything
#   QUILLON_FUZZ_SECONDS=N   time for each fuzzer (default 20: about three minutes for all)
#   QUILLON_FUZZ_SEED=N      the fuzzers' seed (default 1; 0 = random)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$top"
source tools/install_deps.sh
quillon_install_deps

jobs=$(nproc)
# Configures one build directory, warnings as errors.
configure() {
  local dir=$1
  shift
  cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_WERROR=ON "$@" \
    >/dev/null
}
# Configures and builds all of one build directory.
build() {
  configure "$@"
  cmake --build "$1" -j"$jobs"
}
# The sanitizer and fuzz builds keep line tables only (-g1 for -g): their reports name the
# function, file and line all the same. The sanitizer build is at -O1, the level ASan is made
# for: the same checks, built in about half the time (the tests at -O2 run in the normal
# build). The fuzz build stays at -O2, so its bounded run walks as many inputs as before.
sanitize_flags=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")
fuzz_flags=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")

echo "== format (clang-format, .clang-format)"
{
  find src tests fuzz benchmarks -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.c' \) -print0
  find tools -maxdepth 1 -type f -name '*.cpp' -print0
} | sort -z | xargs -0 clang-format --dry-run --Werror

echo "== normal build"
build "$top/build"
ctest --test-dir "$top/build" -j"$jobs" --output-on-failure

echo "== sanitizer build (ASan + UBSan)"
build "$top/build-sanitize" -DQUILLON_SANITIZE=ON -DQUILLON_BENCHMARKS=OFF "${sanitize_flags[@]}"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# The tests that open a window turn the leak check off themselves (CMakeLists.txt).
ASAN_OPTIONS=detect_leaks=1 ctest --test-dir "$top/build-sanitize" -j"$jobs" --output-on-failure

if [ -f fuzz/run_fuzzers.sh ]; then
  echo "== fuzzers"
  # Only the harnesses: the tests were built and run above.
  configure "$top/build-fuzz" -DQUILLON_FUZZ=ON -DQUILLON_BENCHMARKS=OFF "${fuzz_flags[@]}" \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
  cmake --build "$top/build-fuzz" -j"$jobs" --target fuzzers
  bash fuzz/run_fuzzers.sh "$top/build-fuzz" "${QUILLON_FUZZ_SECONDS:-20}"
fi
echo "== all tests passed"
