# What the real-screen tests share, sourced by them: a copy of the program with user folders of its
# own, and a screen of its own (Xvfb) under a window manager (openbox) started afresh.

# How long the test may take: ctest's TIMEOUT for it, in STAVLO_SCREEN_SECONDS. A machine busy with
# other work can take minutes to start a program or to show a window, so every wait for what the test
# looks for (a screen, a window, a page, the program's end) lasts until a minute before that time,
# never for a fixed count of tries: a slow machine makes the test slower, not failed (a step that
# types or clicks is given up sooner, see until_took). The minute left is
# for the test to stop what it started and say what it saw before ctest stops it.
give_up_at=$((SECONDS + ${STAVLO_SCREEN_SECONDS:-900} - 60))

# How many programs (each with its screen and window manager) a test runs at once: one a core. The
# real-screen tests run one at a time and apart from the other tests, and a program under a test
# mostly waits for the next click.
programs_at_once=$(nproc 2>/dev/null || echo 1)
((programs_at_once >= 1)) || programs_at_once=1

# The window that has the keyboard.
focused() { xdotool getwindowfocus 2>/dev/null; }

# A step that types or clicks and has not taken in this many seconds (three times as many for one
# given a first patience of 30 seconds) will not: a busy machine makes a step take a minute, not half an
# hour, and a step that cannot take (a click that reaches the wrong place, a window that never gets the
# keyboard) is given up then, saying so, rather than at the test's end.
step_seconds=${STAVLO_STEP_SECONDS:-300}

# A key or a click sent while a window is only just appearing can be lost: the window manager has not
# given it the keyboard yet, or the window has not given it to its field. So each step that types or
# clicks does it with until_took: it does ACTION, waits until it took (CHECK, a shell condition, holds)
# and does ACTION again while it did not, at first after 10 seconds and then after twice as long each
# time, so that a program that is only slow is not pressed again and again; for step_seconds or until
# the test's time is up, when it returns 1. ACTION must be safe to do again: it clears what an earlier
# try typed, and sends nothing unless the window it is for still has the keyboard (when_focused). A step
# that takes long even on an idle machine sets first_patience (seconds) for its call. Each step done
# again is noted in the file retry_log names, for the test to tell. A step that has not taken in its
# time says so in $problem; one whose program (app_pid) ended gives up at once, saying so there.
retry_log=/dev/null
until_took() {  # CHECK ACTION...
  local _check=$1 _patience=${first_patience:-10} _next _tries=1 _end
  _end=$((SECONDS + step_seconds * _patience / 10))
  shift
  while :; do
    "$@"
    _next=$((SECONDS + _patience))
    while :; do
      if eval "$_check"; then
        ((_tries > 1)) && echo "${session_name:-}${session_name:+: }\"$*\" took at try $_tries" >>"$retry_log"
        return 0
      fi
      if program_ended; then
        problem="the program ended"
        return 1
      fi
      if ((SECONDS >= give_up_at)); then
        problem="\"$*\" did not take before the test's time was up"
        return 1
      fi
      if ((SECONDS >= _end)); then
        problem="\"$*\" did not take in $_tries tries and $((step_seconds * ${first_patience:-10} / 10)) seconds"
        return 1
      fi
      ((SECONDS < _next)) || break
      sleep 0.1
    done
    ((_tries += 1, _patience *= 2))
  done
}

# Whether the program under test (app_pid, when set) has ended: a child that ended stays a zombie until
# it is waited for, and a signal still reaches a zombie.
program_ended() {
  [[ -n ${app_pid:-} ]] || return 1
  local state
  state=$(ps -o stat= -p "$app_pid" 2>/dev/null) || return 0
  [[ $state == Z* ]]
}

# Tells which steps were done again, if any.
tell_retries() {
  [[ -s $retry_log ]] || return 0
  echo "steps done again because they had not taken (a key or a click lost, or the program slow):"
  cat "$retry_log"
}

# Runs COMMAND only while the window ID has the keyboard: a key or a click meant for a window that is
# gone or has given the keyboard to another would reach the wrong one.
when_focused() {  # ID COMMAND...
  [[ $(focused) == "$1" ]] || return 0
  "${@:2}"
}

# The password typed into the login window ID over what an earlier try left, and Return: the test's
# user_password.
# shellcheck disable=SC2154
log_in() {  # ID
  when_focused "$1" xdotool key ctrl+a BackSpace
  when_focused "$1" xdotool type --delay 20 "$user_password"
  when_focused "$1" xdotool key Return
}

# Runs COMMAND in the background once fewer than programs_at_once of those started so still run.
start_when_free() {  # COMMAND...
  while (($(jobs -rp | wc -l) >= programs_at_once)); do wait -n; done
  "$@" &
}

# Fails (exit 1) when openbox or another tool named is missing or PROGRAM is not a built program with
# its Data folder beside it; skips (exit 77) when Xvfb is missing.
require_screen() {  # PROGRAM TOOL...
  local program=$1 tool
  shift
  for tool in openbox xprop "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "FAIL: $tool is missing: install the packages of scripts/packages-tests.txt (scripts/setup.sh tests)"
      exit 1
    fi
  done
  if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed, so there is no screen to start the program on"
    exit 77
  fi
  if [[ ! -x "$program" || ! -d "$(dirname "$program")/Data" ]]; then
    echo "FAIL: $program is not a built program with its Data folder beside it"
    exit 1
  fi
  export LANG=C.UTF-8 LC_ALL=C.UTF-8
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# The program in FOLDER/bin with a copy of its Data folder, and the user's folders in FOLDER/home.
copy_program() {  # PROGRAM FOLDER
  mkdir -p "$2/bin" "$2/home"
  chmod 700 "$2/home"
  ln "$1" "$2/bin/Stavlo" 2>/dev/null || cp "$1" "$2/bin/Stavlo"
  cp -r "$(dirname "$1")/Data" "$2/bin/Data"
  export HOME="$2/home" XDG_CONFIG_HOME="$2/home/.config" XDG_DATA_HOME="$2/home/.local/share"
  export XDG_CACHE_HOME="$2/home/.cache" XDG_STATE_HOME="$2/home/.local/state" XDG_RUNTIME_DIR="$2/home"
}

# A screen of SIZE (Xvfb takes a free display and writes its number) under a window manager started
# afresh: sets DISPLAY, xvfb_pid and wm_pid; what the screen shows is in RESULT.fb/Xvfb_screen0 (an XWD
# file that Xvfb keeps as its frame buffer). Otherwise writes "no screen" or "no window manager" into
# RESULT and returns 1. A server that ends without a display, or a window manager that ends without
# taking the screen (another server starting on the machine at the same moment can take the display),
# is left for a new one, after a pause that grows with each try and varies a little, so that servers
# that got in each other's way do not start at the same moment again. One that runs is waited for.
start_screen() {  # RESULT SIZE
  local result=$1 display=$1.display try
  for try in 1 2 3; do
    ((try > 1)) && sleep "$((1 << (try - 1))).$((RANDOM % 10))"
    rm -f "$display"
    mkdir -p "$result.fb"
    Xvfb -displayfd 3 -screen 0 "${2}x24" -fbdir "$result.fb" -nolisten tcp 3>"$display" >"$result.xvfb" 2>&1 &
    xvfb_pid=$!
    while ((SECONDS < give_up_at)); do
      grep -q '[0-9]' "$display" 2>/dev/null && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    if ! grep -q '[0-9]' "$display" 2>/dev/null; then
      echo "no screen" >"$result"
      kill "$xvfb_pid" 2>/dev/null
      wait "$xvfb_pid" 2>/dev/null
      continue
    fi
    export DISPLAY=":$(tr -dc 0-9 <"$display")"
    openbox --sm-disable >"$result.wm" 2>&1 &
    wm_pid=$!
    while ((SECONDS < give_up_at)) && kill -0 "$wm_pid" 2>/dev/null; do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { rm -f "$result"; return 0; }
      sleep 0.1
    done
    echo "no window manager" >"$result"
    stop_screen
  done
  return 1
}

stop_screen() {
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null
  wait "$wm_pid" "$xvfb_pid" 2>/dev/null
}

# When the run of RESULT had no screen, says so as a failure of WHAT, with the reason, and returns 0.
report_no_screen() {  # RESULT WHAT
  case $(head -n 1 "$1" 2>/dev/null) in
    "no screen")
      echo "FAIL: $2 had no screen: Xvfb did not start in 3 tries:"
      cat "$1.xvfb" ;;
    "no window manager")
      echo "FAIL: $2 had no screen: openbox did not start in 3 tries:"
      cat "$1.wm" ;;
    *) return 1 ;;
  esac
}

# Skips the test (exit 77) when Xvfb started for none of its runs (RESULT files): there is no screen
# here. A run without a screen where others had one is a failure of that run, for the test to count.
skip_without_any_screen() {  # RESULT...
  local result
  for result; do
    [[ $(head -n 1 "$result" 2>/dev/null) == "no screen" ]] || return 0
  done
  echo "SKIP: Xvfb cannot start here:"
  cat "$1.xvfb"
  exit 77
}
