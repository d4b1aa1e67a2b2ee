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

work=$(mktemp -d "${TMPDIR:-/tmp}/stavlo-login.XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

# The program on a copy of its Data folder, with user folders of its own.
mkdir -p "$work/bin" "$work/home"
chmod 700 "$work/home"
ln "$program" "$work/bin/Stavlo" 2>/dev/null || cp "$program" "$work/bin/Stavlo"
cp -r "$(dirname "$program")/Data" "$work/bin/Data"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state" XDG_RUNTIME_DIR="$work/home"
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# One start on a screen of its own (Xvfb takes a free display and writes its number) under a window
# manager started afresh: a window manager still busy with its own start is where a window shown
# twice at once gets lost. Writes "mapped", "lost", "no screen" or "no window manager" into $1.
one_start() {
  local result=$1 display=$1.display xvfb_pid wm_pid app_pid shown= id
  Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$display" 2>"$result.xvfb" &
  xvfb_pid=$!
  local deadline=$((SECONDS + 10))
  while ((SECONDS < deadline)); do
    grep -q '[0-9]' "$display" 2>/dev/null && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q '[0-9]' "$display" 2>/dev/null; then
    echo "no screen" >"$result"
    kill "$xvfb_pid" 2>/dev/null
    return
  fi
  export DISPLAY=":$(tr -dc 0-9 <"$display")"
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  deadline=$((SECONDS + 10))
  while ((SECONDS < deadline)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
    echo "no window manager" >"$result"
  else
    "$work/bin/Stavlo" >"$result.log" 2>&1 &
    app_pid=$!
    # The program's login window, mapped; once mapped it must stay so a moment later.
    mapped() {
      for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name "^${title}\$" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
      done
      return 1
    }
    # Seconds, not tries: on a busy machine each look at the screen is slow, and a build with the
    # sanitizers under a full test run can take over a minute to show its first window.
    deadline=$((SECONDS + 120))
    while ((SECONDS < deadline)); do
      mapped && { shown=1; break; }
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.1
    done
    [[ -n "$shown" ]] && sleep 0.5 && mapped && echo mapped >"$result" || echo lost >"$result"
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
  fi
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null
  wait "$wm_pid" "$xvfb_pid" 2>/dev/null
}

# A few starts at a time, each on its own screen.
for ((i = 1; i <= starts; i++)); do
  one_start "$work/start$i" &
  (( i % 4 == 0 )) && wait
done
wait

failed=0
for ((i = 1; i <= starts; i++)); do
  case $(cat "$work/start$i" 2>/dev/null) in
    mapped) ;;
    "no screen")
      echo "SKIP: Xvfb cannot start here:"
      cat "$work/start$i.xvfb"
      exit 77 ;;
    "no window manager")
      echo "FAIL: openbox did not start"
      exit 1 ;;
    *)
      failed=$((failed + 1))
      echo "start $i: the login window was not mapped"
      cat "$work/start$i.log" 2>/dev/null ;;
  esac
done

echo "the login window was mapped in $((starts - failed)) of $starts starts under openbox"
[[ $failed -eq 0 ]]
