#!/usr/bin/env bash
# Under Xvfb, closing the window on the demo set: with an edited set the quit question comes up
# in the window (its screenshot is the frame dump of the same keys with <CLOSE> in a key script)
# and answering Y and Y saves as F1 does; a second close at the question, or a close with
# nothing to lose, ends the run at once with exit code 130 and writes nothing.
#
#   tests/e2e/window_close.sh QUILLON_BINARY   (exit 77 = skipped: Xvfb, xdotool, ImageMagick,
#                                               a C compiler with Xlib or the demo set missing)
set -u
binary=$(realpath "$1")
here=$(dirname "${BASH_SOURCE[0]}")
. "$here/lib/xvfb_window.sh"
need_demo
command -v cc >/dev/null 2>&1 || { echo "cc is not installed: skipped"; exit 77; }
cc -o "$work/close_window" "$here/lib/close_window.c" -lX11 >"$work/cc.log" 2>&1 ||
  { echo "the close helper does not build (Xlib missing?): skipped"; exit 77; }
fail=0

# Asks the window to close, as a window manager's close button does.
close_window() {
  DISPLAY=$display "$work/close_window" "$window"
}

# What F1, Y and Y write.
headless saved "$demo" 'd<F1>yy'
# "d" deletes the cursor cel: the set then holds a change not saved. The
# headless run shows the quit question where its script is used up (its
# cursor cell is the mask of the screenshots).
headless question "$demo" 'd<CLOSE>'
grep -q '本当に終了しますか？ \[Y/N\]' "$work/question.screen" ||
  { echo "the headless run shows no quit question"; head -n 25 "$work/question.screen"; exit 1; }

start_xvfb 640x400

# An edited set: the close brings up the quit question; Y and Y save.
start_window answered "$demo" --scale=1
xdo key --delay 50 d
close_window
shows question 0 0 1 || { echo "answered: no quit question after the close"; fail=1; }
xdo key --delay 100 y y
wait_end 10
[ "$code" = 0 ] || { echo "answered: exit code $code, expected 0"; fail=1; }
[ -f "$work/win-answered/KISS.BAK" ] || { echo "answered: no backup: nothing saved"; fail=1; }
cmp -s "$work/win-answered/KISS.CNF" "$work/saved/KISS.CNF" ||
  { echo "answered: the CNF written differs from the one F1 Y Y writes"; fail=1; }

# A second close while the question is up ends the run at once.
start_window twice "$demo" --scale=1
xdo key --delay 50 d
close_window
shows question 0 0 1 || { echo "twice: no quit question after the close"; fail=1; }
close_window
wait_end 10
[ "$code" = 130 ] || { echo "twice: exit code $code, expected 130"; fail=1; }
cmp -s "$work/win-twice/KISS.CNF" "$demo/KISS.CNF" || { echo "twice: the CNF changed"; fail=1; }

# Nothing to lose: the close ends the run at once.
start_window unchanged "$demo" --scale=1
sleep 0.5  # the editor's first screen
close_window
wait_end 10
[ "$code" = 130 ] || { echo "unchanged: exit code $code, expected 130"; fail=1; }
[ -f "$work/win-unchanged/KISS.BAK" ] && { echo "unchanged: a backup was written"; fail=1; }

[ "$fail" = 0 ] || exit 1
echo "window close under Xvfb: ok"
