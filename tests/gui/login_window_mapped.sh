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
# busy with its own start is where a window shown twice at once gets lost. Writes "mapped", "lost",
# "no screen" or "no window manager" into $1.
one_start() {
  local result=$1 app_pid shown= id deadline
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
    stop_screen
  fi
}

# A few starts at a time, each on its own screen.
for ((i = 1; i <= starts; i++)); do
  one_start "$work/start$i" &
  (( i % 4 == 0 )) && wait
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
  echo "FAIL: start $i: the login window was not mapped"
  cat "$result.log" 2>/dev/null
done

echo "the login window was mapped in $((starts - failed)) of $starts starts under openbox"
[[ $failed -eq 0 ]]
