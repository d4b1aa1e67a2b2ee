#!/usr/bin/env bash
# Starts the real program again and again under Xvfb and the openbox window manager and checks that
# its login window is mapped every time and stays mapped. Fails when any start failed, also one that
# had no screen; skips (exit 77) only where Xvfb could not start for any of them.
# Usage: login_window_mapped.sh PROGRAM [STARTS]   (PROGRAM: bin/Stavlo with its Data folder beside it)
set -u
program=$1
starts=${2:-20}
title='Доступ в программу'

# shellcheck source=screen.sh
. "$(dirname "$0")/screen.sh"
require_screen "$program" xdotool xwininfo

work=$(mktemp -d "${TMPDIR:-/tmp}/stavlo-login.XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT

# One start on a screen of its own under a window manager started afresh: a window manager still
# busy with its own start is where a window shown twice at once gets lost. Writes into $1 "mapped", or
# how it went wrong, or "no screen" or "no window manager".
one_start() {
  local result=$1 app_pid shown= id
  # The program on a copy of its Data folder, with user folders of its own: the first start creates
  # the databases, and starts that did so at once in one folder would get in each other's way.
  copy_program "$program" "$result.dir"
  if start_screen "$result" 1600x1000; then
    "$result.dir/bin/Stavlo" >"$result.log" 2>&1 &
    app_pid=$!
    # The program's login window, mapped; once mapped it must stay so a moment later.
    mapped() {
      for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name "^${title}\$" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
      done
      return 1
    }
    # Until the test's time is up: a build with the sanitizers on a busy machine can take minutes to
    # show its first window.
    while ((SECONDS < give_up_at)); do
      mapped && { shown=1; break; }
      kill -0 "$app_pid" 2>/dev/null || break
      sleep 0.1
    done
    if [[ -z "$shown" ]]; then
      if kill -0 "$app_pid" 2>/dev/null; then echo "it did not appear before the test's time was up"
      else echo "the program ended before it appeared"; fi
    elif sleep 0.5 && mapped; then echo mapped
    else echo "it was taken off the screen again at once"; fi >"$result"
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null
    stop_screen
  fi
}

# A few starts at a time, each on its own screen.
for ((i = 1; i <= starts; i++)); do
  start_when_free one_start "$work/start$i"
done
wait

results=()
for ((i = 1; i <= starts; i++)); do results+=("$work/start$i"); done
skip_without_any_screen "${results[@]}"

failed=0
for ((i = 1; i <= starts; i++)); do
  result=$work/start$i
  [[ $(cat "$result" 2>/dev/null) == mapped ]] && continue
  failed=$((failed + 1))
  report_no_screen "$result" "start $i" && continue
  echo "FAIL: start $i: the login window was not mapped: $(cat "$result" 2>/dev/null)"
  cat "$result.log" 2>/dev/null
done

echo "the login window was mapped in $((starts - failed)) of $starts starts under openbox"
[[ $failed -eq 0 ]]
