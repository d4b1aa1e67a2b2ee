#!/usr/bin/env bash
# Starts the real program again and again under Xvfb and the openbox window manager and checks that
# its login window is mapped every time and stays mapped. Skips (exit 77) only where Xvfb cannot start.
# Usage: login_window_mapped.sh PROGRAM [STARTS]   (PROGRAM: bin/Stavlo with its Data folder beside it)
set -u
program=$1
starts=${2:-20}
title='Доступ в программу'

for tool in openbox xdotool xprop xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is missing: install the packages of scripts/packages.txt (scripts/setup.sh)"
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

work=$(mktemp -d "${TMPDIR:-/tmp}/stavlo-login.XXXXXX")
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
  stop "$app_pid" "$wm_pid" "$xvfb_pid"
  rm -rf "$work"
}
trap cleanup EXIT

# The program on a copy of its Data folder, with user folders of its own.
mkdir -p "$work/bin" "$work/home"
chmod 700 "$work/home"
ln "$program" "$work/bin/Stavlo" 2>/dev/null || cp "$program" "$work/bin/Stavlo"
cp -r "$(dirname "$program")/Data" "$work/bin/Data"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state" XDG_RUNTIME_DIR="$work/home"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# A screen of its own: Xvfb takes a free display and writes its number. False when it cannot start.
start_screen() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    grep -q '[0-9]' "$work/display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q '[0-9]' "$work/display" 2>/dev/null || return 1
  export DISPLAY=":$(tr -dc 0-9 <"$work/display")"
}

# The window manager, started afresh for every start of the program: a window manager still busy
# with its own start is where a window shown twice at once gets lost.
start_window_manager() {
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "FAIL: openbox did not start on $DISPLAY:"
  cat "$work/openbox.log"
  exit 1
}

stop() {
  local pid
  for pid in "$@"; do
    [[ -n "$pid" ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
}

# The id of the program's mapped login window, or nothing.
login_window() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name "^${title}\$" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && { echo "$id"; return; }
  done
}

failed=0
for ((i = 1; i <= starts; i++)); do
  if ! start_screen; then
    echo "SKIP: Xvfb cannot start here:"
    cat "$work/xvfb.log"
    exit 77
  fi
  start_window_manager
  "$work/bin/Stavlo" >"$work/run.log" 2>&1 &
  app_pid=$!
  shown=
  for _ in $(seq 300); do
    shown=$(login_window)
    [[ -n "$shown" ]] && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  # Once mapped it must stay so: a window shown and at once shown again can be lost a moment later.
  if [[ -n "$shown" ]]; then
    sleep 1
    shown=$(login_window)
  fi
  if [[ -z "$shown" ]]; then
    failed=$((failed + 1))
    echo "start $i: the login window was not mapped"
    cat "$work/run.log"
  fi
  stop "$app_pid" "$wm_pid" "$xvfb_pid"
  app_pid= wm_pid= xvfb_pid=
done

echo "the login window was mapped in $((starts - failed)) of $starts starts under openbox"
[[ $failed -eq 0 ]]
