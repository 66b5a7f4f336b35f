# The demo set the build draws, for the end-to-end tests that run the program on it; sourced by
# the helpers of a script that has set `binary`.

# Sets demo to the demo set (QUILLON_DEMO_DIR, else demo/ beside the program); exits 77
# (skipped) when it is missing.
need_demo() {
  demo=${QUILLON_DEMO_DIR:-$(dirname "$binary")/demo}
  [ -f "$demo/KISS.CNF" ] || { echo "no demo set in $demo: skipped"; exit 77; }
}
