# Set-up shared by the terminal end-to-end scripts: the program under test, a scratch
# directory and a private tmux server (both gone on exit), and the pane helpers.
#
# Sourced by a script run as "SCRIPT QUILLON_BINARY":
#   . "$(dirname "${BASH_SOURCE[0]}")/lib/tmux_pane.sh" "$1"
# It sets binary, work and socket; without tmux the script ends as skipped (77).
binary=$(realpath "$1")
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

work=$(mktemp -d)
socket="quillon-e2e-$$"
cleanup() {
  stop_pane
  rm -rf "$work"
}
trap cleanup EXIT

# Starts the tmux server with one pane of the size given, in which a shell under the
# terminal type given runs the command, then stays (so the screen can still be read).
start_pane() { # width height [term] [command]
  local term=${3:-screen} command=${4:-"bash $work/run.sh"}
  LANG=C.UTF-8 tmux -u -L "$socket" -f /dev/null new-session -d -x "$1" -y "$2" \
    "env LANG=C.UTF-8 TERM=$term bash --norc --noprofile -c '$command; exec sleep 60'"
}

# Ends the tmux server and the pane with it.
stop_pane() { tmux -L "$socket" kill-server 2>/dev/null; }

# Writes run.sh, the pane's script: runs the program with the arguments given, then
# records its exit code ("EXIT=n" in exit) and the terminal's modes (stty) once the
# program has given the terminal back.
write_run_script() { # program arguments...
  {
    printf 'cd %q\n' "$work"
    printf '%q' "$binary"
    printf ' %q' "$@"
    printf '\necho "EXIT=$?" >%q\n' "$work/exit"
    printf 'stty -a >%q\n' "$work/stty"
  } >"$work/run.sh"
}

# The text of the pane (options of capture-pane may be added, e.g. -J).
screen() { tmux -L "$socket" capture-pane -p "$@"; }
# Types keys into the pane (tmux key names, or -l and a text).
keys() { tmux -L "$socket" send-keys "$@"; }
# True when the pane shows the text.
screen_shows() { screen | grep -qF -- "$1"; }

# Repeats the check every tenth of a second until it holds; false once the tries
# are used up.
wait_until() { # tries command...
  local tries=$1
  shift
  for _ in $(seq "$tries"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Waits until the pane shows the text; false (printing the screen) after 5 seconds.
wait_for() { # what text
  wait_until 50 screen_shows "$2" && return 0
  echo "$1: timed out waiting for: $2"
  echo "--- screen:"
  screen
  return 1
}

# True when the exit code recorded in exit is the one expected, else says what it was.
exit_code_is() { # what expected
  local got
  got=$(cat "$work/exit" 2>/dev/null || echo none)
  [ "$got" = "$2" ] && return 0
  echo "$1: exit code $got, expected $2"
  return 1
}

# True when every mode given is on in the stty -a output of the file, else names those off.
modes_on() { # what file mode...
  local what=$1 file=$2 mode ok=0
  shift 2
  for mode in "$@"; do
    if ! grep -qw -- "$mode" "$file" 2>/dev/null || grep -qw -- "-$mode" "$file"; then
      echo "$what: terminal not restored ($mode off)"
      ok=1
    fi
  done
  return "$ok"
}
