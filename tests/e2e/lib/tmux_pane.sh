# Set-up shared by the terminal end-to-end scripts: the program under test, a scratch
# directory and private tmux servers (all gone on exit), and the pane helpers.
#
# Sourced by a script run as "SCRIPT QUILLON_BINARY":
#   . "$(dirname "${BASH_SOURCE[0]}")/lib/tmux_pane.sh" "$1"
# It sets binary, work and socket; without tmux the script ends as skipped (77).
# Every pane gets a server of its own under a socket name never used before, so no
# server can still be ending under the name of the next one, whatever else runs at
# the same time; on exit the script waits until all its servers are gone.
binary=$(realpath "$1")
. "$(dirname "${BASH_SOURCE[0]}")/demo_set.sh"
command -v tmux >/dev/null 2>&1 || { echo "tmux is not installed: skipped"; exit 77; }

work=$(mktemp -d)
panes_started=0
socket="quillon-e2e-$$-$panes_started"
servers=()
cleanup() {
  stop_pane
  local pid
  for pid in "${servers[@]}"; do
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Starts a tmux server of its own with one pane of the size given, in which a shell
# under the terminal type given runs the command, then stays (so the screen can
# still be read).
start_pane() { # width height [term] [command]
  local term=${3:-screen} command=${4:-"bash $work/run.sh"}
  stop_pane
  panes_started=$((panes_started + 1))
  socket="quillon-e2e-$$-$panes_started"
  LANG=C.UTF-8 tmux -u -L "$socket" -f /dev/null new-session -d -x "$1" -y "$2" \
    "env LANG=C.UTF-8 TERM=$term bash --norc --noprofile -c '$command; exec sleep 60'"
}

# Ends the pane's tmux server (it takes a moment to go; cleanup waits for it).
stop_pane() {
  local pid
  pid=$(tmux -L "$socket" display-message -p '#{pid}' 2>/dev/null) || return 0
  tmux -L "$socket" kill-server 2>/dev/null
  [ -n "$pid" ] && servers+=("$pid")
  return 0
}

# Writes run.sh, the pane's script: records the terminal's modes (stty-before), runs
# the program with the arguments given, then records its exit code ("EXIT=n" in exit)
# and the terminal's modes (stty) once the program has given the terminal back.
write_run_script() { # program arguments...
  {
    printf 'cd %q\n' "$work"
    printf 'stty -a >%q\n' "$work/stty-before"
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

# True when the two stty -a outputs are the same, else shows how they differ.
modes_unchanged() { # what before after
  if [ -s "$2" ] && [ -s "$3" ] && cmp -s "$2" "$3"; then return 0; fi
  echo "$1: the terminal's modes differ from those found at start:"
  diff "$2" "$3" 2>&1 | head -n 20
  return 1
}
