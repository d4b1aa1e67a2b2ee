#!/usr/bin/env bash
# Goes through every node of the product tree of the real program by keyboard, as a user does, with
# the main window at the size it opens at, its least (940 x 700), under Xvfb (1280 x 800) and a freshly
# started openbox, once in the light look and once in the dark one, each on a screen of its own. On
# every product page each picture must show whole: its whole rectangle inside the part of the page
# that is in view, with no scrolling. The program tells where its pictures and pages are on the screen
# (the file of STAVLO_SCREEN_REPORT); the screen at each page is saved, and kept when the test fails.
# Fails when any look failed, also one that had no screen; skips (exit 77) only where Xvfb could not
# start for any look.
# Usage: pictures_in_view.sh PROGRAM   (PROGRAM: bin/Stavlo with its Data folder beside it)
# With SHOTS=FOLDER set, the screens are saved there and kept (PNG with ImageMagick, else XWD).
set -u
program=$1
screen_size=1280x800
least_size='940 700'

# shellcheck source=screen.sh
. "$(dirname "$0")/screen.sh"
require_screen "$program" xdotool xwininfo

work=$(mktemp -d "${TMPDIR:-/tmp}/stavlo-pictures.XXXXXX")
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$work"' EXIT
retry_log=$work/retries
shots=${SHOTS:-$work/shots}
mkdir -p "$shots"

user_password=stavlo
main_title='^Stavlo__'
looks=(light dark)

# --- What the program says it shows ------------------------------------------------------------------

# The program's report, and the value of its line KEY ("node", "page", ...).
report() { cat "$report_file" 2>/dev/null; }
line() { sed -n "s/^$1 //p" <<<"$2" | head -n 1; }

# Waits until the report has been the same for a moment and matches the extended regular expression
# $1; sets settled to it. A page is laid out in a few passes of the program's event loop.
settled_report() {
  local now='' before=''
  settled=
  while ((SECONDS < give_up_at)); do
    kill -0 "$app_pid" 2>/dev/null || { problem="the program ended"; return 1; }
    now=$(report)
    if [[ -n "$now" && "$now" == "$before" ]] && grep -Eq "$1" <<<"$now"; then
      settled=$now
      return 0
    fi
    before=$now
    sleep 0.3
  done
  problem="the program did not show \"$1\" before the test's time was up; it shows:
$now"
  return 1
}

# --- Looking at the screen -------------------------------------------------------------------------

# x y width height map-state of a window's inside.
geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /Width:/ {w = $NF} /Height:/ {h = $NF} /Map State/ {s = $NF} END {if (s) print x, y, w, h, s}'
}
# Whether a menu of the program is on the screen: a shown window that the window manager does not
# manage, but for a tooltip.
menu_shown() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name '' 2>/dev/null); do
    xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state' && continue
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_TOOLTIP' || return 0
  done
  return 1
}

# The main window's inside as the screen shows it, and as the program takes it to be (the report's
# "main"): x y width height.
main_on_screen() { geometry "$main_id" | cut -d' ' -f1-4; }
main_as_reported() { line main "$(report)"; }

# Waits until the program takes its main window to stand where the screen shows it: what it tells of
# its widgets is then where they are. It learns where the window manager put the window from the
# window manager, which a busy machine can make it hear late; it must not keep a place it had before.
main_where_shown() {
  local end=$((SECONDS + step_seconds))
  while [[ $(main_as_reported) != "$(main_on_screen)" ]]; do
    if ((SECONDS >= end || SECONDS >= give_up_at)); then
      problem="the program takes its main window's inside to be at $(main_as_reported), the screen shows it at $(main_on_screen)"
      return 1
    fi
    kill -0 "$app_pid" 2>/dev/null || { problem="the program ended"; return 1; }
    sleep 0.3
  done
}

# Whether a window titled like $1 is shown with the keyboard; sets window_id.
has_keyboard() {
  local id
  window_id=''
  for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null); do
    [[ $(focused) == "$id" ]] && { window_id=$id; return 0; }
  done
  return 1
}

# Waits for a window titled like $1 to be shown with the keyboard; sets window_id.
expect_window() {
  while ((SECONDS < give_up_at)); do
    kill -0 "$app_pid" 2>/dev/null || { problem="the program ended"; return 1; }
    has_keyboard "$1" && return 0
    sleep 0.1
  done
  problem="no window \"$1\" took the keyboard before the test's time was up"
  return 1
}

# Saves the screen as NAME once it has stopped changing (the page drawn), or after a few seconds.
shoot() {  # NAME
  local deadline=$((SECONDS + 5)) now before=
  while ((SECONDS < deadline)); do
    now=$(md5sum <"$screen_file")
    [[ "$now" == "$before" ]] && break
    before=$now
    sleep 0.2
  done
  if command -v import >/dev/null; then
    import -window root "$shots/$1.png" 2>/dev/null
  else
    cp "$screen_file" "$shots/$1.xwd"
  fi
}

# Each picture of the report that does not lie whole inside the part of its page in view (and on the
# screen): "NAME at X,Y WxH, the page shows X,Y WxH: how far it runs out".
pictures_out() {
  local sw=${screen_size%x*} sh=${screen_size#*x}
  grep '^picture ' <<<"$1" | awk -v sw="$sw" -v sh="$sh" '{
    name = $2; x = $3; y = $4; w = $5; h = $6; ax = $8; ay = $9; aw = $10; ah = $11
    # The part of the page in view, on the screen.
    r = ax + aw; b = ay + ah
    if (ax < 0) ax = 0; if (ay < 0) ay = 0; if (r > sw) r = sw; if (b > sh) b = sh
    out = ""
    if (x + w > r) out = out sprintf(", %d px past the right edge", x + w - r)
    if (y + h > b) out = out sprintf(", %d px past the bottom edge", y + h - b)
    if (x < ax) out = out sprintf(", %d px past the left edge", ax - x)
    if (y < ay) out = out sprintf(", %d px past the top edge", ay - y)
    if (out != "") printf "%s at %d,%d %dx%d, the page shows %d,%d %dx%d%s\n", name, x, y, w, h, ax, ay, r - ax, b - ay, out
  }'
}

# --- One look ----------------------------------------------------------------------------------------

# The look the program shows is dark.
dark_shown() { [[ $(line look "$(report)") == dark ]]; }

# Picks the last item of the settings menu by keyboard: the menu opened afresh (one left open by an
# earlier try closed), Up and Return. The keys go to the menu once it is on the screen: a shown window
# that the window manager does not manage.
pick_last_setting() {
  local mx my
  if menu_shown; then
    xdotool key Escape
    return
  fi
  [[ $(focused) == "$main_id" ]] || return 0
  read -r mx my _ < <(geometry "$main_id")
  until_took menu_shown when_focused "$main_id" xdotool mousemove $((mx + 150)) $((my + 8)) click 1 || return
  xdotool key Up Return
}

# Switches to the dark look as a user does: "Расчет по ценам "Розница"", the last item of the settings
# menu, answering its question (a window of its own) with OK.
dark_look() {
  if ! until_took 'dark_shown || { [[ -n $(focused) && $(focused) != "$main_id" ]] && ! menu_shown; }' pick_last_setting ||
     ! until_took dark_shown when_focused "$(focused)" xdotool key Return; then
    problem="the dark look did not come from the settings menu"
    return 1
  fi
}

# Clicks the product tree where the screen shows it: where the report puts it in the main window, the
# main window where the screen shows it. A menu left open by a click that went astray is closed first,
# and nothing is clicked while the main window does not have the keyboard.
click_tree() {
  local tx ty mx my sx sy
  if menu_shown; then
    xdotool key Escape
    sleep 1
    menu_shown && return
  fi
  [[ $(focused) == "$main_id" ]] || return 0
  read -r tx ty _ <<<"$(line tree "$(report)")"
  read -r mx my _ <<<"$(main_as_reported)"
  read -r sx sy _ <<<"$(main_on_screen)"
  [[ -n $tx && -n $mx && -n $sx ]] || return 0
  xdotool mousemove $((tx - mx + sx + 30)) $((ty - my + sy + 10)) click 1
}

# The index of the node the report shows selected.
node_at() { line node "$(report)" | cut -d' ' -f1; }

# From the node INDEX (a group node when KIND is group) to the next one in the order of the report, by
# the keyboard: a group is unfolded first, with "*" (again, where an earlier try did, it changes
# nothing). Where an earlier try's "*" was lost and its Down passed the folded group, Up goes back to it.
next_node() {  # INDEX KIND
  local at
  at=$(node_at)
  if [[ $at == "$1" ]]; then
    [[ $2 == group ]] && xdotool key asterisk
    xdotool key Down
  elif [[ -n $at && $at != "$(($1 + 1))" ]]; then
    xdotool key Up
  fi
}

# Walks the tree from its first node to its last by the Down key, unfolding each group node with "*";
# on each leaf checks the pictures of its page. Writes "leaf PATH" for each leaf, "out|PATH|CAPTION|
# WHAT|SCREEN" for each picture out of view, and "done" at the end.
walk_tree() {  # LOOK
  local look=$1 now node index=-1 count path='' kind page shot
  settled_report '^tree ' || { echo "no product tree: $problem"; return; }
  # The first node is at the top of the tree; Home makes sure of it.
  # shellcheck disable=SC2016
  if ! until_took '[[ $(line tree "$(report)") == *focus ]]' click_tree ||
     ! until_took '[[ $(node_at) == 0 ]]' when_focused "$main_id" xdotool key Home; then
    echo "the product tree did not take the keyboard: $problem"
    return
  fi
  while :; do
    settled_report "^node $((index + 1)) " || { echo "after node $index ($path): $problem"; return; }
    now=$settled
    node=$(line node "$now")
    read -r index count kind path <<<"$node"
    if [[ $(line tree "$now") != *focus ]]; then
      echo "the keyboard left the product tree at \"$path\""
      return
    fi
    if [[ $kind != group ]]; then
      page=$(line page "$now")
      echo "leaf $path"
      shot=$(printf '%s-%03d-%s' "$look" "$index" "${page%% *}")
      shoot "$shot"
      pictures_out "$now" | while read -r what; do
        echo "out|$path|${page#* }|$what|$shot"
      done
    fi
    ((index + 1 < count)) || break
    if ! until_took "[[ \$(node_at) == $((index + 1)) ]]" when_focused "$main_id" next_node "$index" "$kind"; then
      echo "from \"$path\" to the next node: $problem"
      return
    fi
  done
  echo "done"
}

# Starts the program on a screen of its own, logs in, takes the look and walks the tree; writes what
# walk_tree writes into $1, or what went wrong, or "no screen" or "no window manager".
run_look() {  # RESULT LOOK
  local result=$1 look=$2 size w h
  # Not local: the look runs in a shell of its own, whose end, also at an error, stops them.
  app_pid='' xvfb_pid='' wm_pid=''
  session_name="the $look look"
  trap 'kill $app_pid $wm_pid $xvfb_pid 2>/dev/null' EXIT
  copy_program "$program" "$result.dir"
  start_screen "$result" "$screen_size" || return
  screen_file=$result.fb/Xvfb_screen0
  report_file=$result.report
  STAVLO_SCREEN_REPORT=$report_file "$result.dir/bin/Stavlo" >"$result.log" 2>&1 &
  app_pid=$!
  problem='' main_id=''
  # The first start of a build with the sanitizers on a busy machine can take minutes.
  if expect_window '^Доступ в программу$'; then
    # The main window's first showing builds it.
    first_patience=30 until_took "! program_ended && has_keyboard '$main_title'" log_in "$window_id" && main_id=$window_id
  fi
  if [[ -z "$main_id" ]]; then
    echo "the program did not let the first user in: ${problem:-no main window}" >"$result"
  else
    read -r _ _ w h _ < <(geometry "$main_id")
    size="$w $h"
    if [[ $size != "$least_size" ]]; then
      echo "the main window opened at ${size/ /x}, not at its least size ${least_size/ /x}" >"$result"
    elif ! main_where_shown; then
      echo "$problem" >"$result"
    elif [[ $look == dark ]] && ! dark_look; then
      echo "$problem" >"$result"
    else
      walk_tree "$look" >"$result" 2>&1
    fi
  fi
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  stop_screen
}

# --- Both looks at once, where the machine has the cores --------------------------------------------

results=()
for look in "${looks[@]}"; do
  start_when_free run_look "$work/$look" "$look"
  results+=("$work/$look")
done
wait
skip_without_any_screen "${results[@]}"

failed=0
for look in "${looks[@]}"; do
  result=$work/$look
  if report_no_screen "$result" "the $look look"; then
    failed=1
  elif ! grep -qx "done" "$result"; then
    echo "FAIL: the $look look:"
    grep -v '^leaf \|^out|' "$result" 2>/dev/null || echo "it ended without a word"
    echo "--- the program's output:"
    cat "$result.log" 2>/dev/null
    failed=1
  fi
  if grep -q '^out|' "$result" 2>/dev/null; then
    echo "FAIL: in the $look look, on $(grep '^out|' "$result" | cut -d'|' -f2 | sort -u | wc -l) of" \
         "$(grep -c '^leaf ' "$result") product pages pictures lie out of view:"
    awk -F'|' '/^out\|/ {print "  " $2 " (\"" $3 "\"): " $4 "   [" $5 "]"}' "$result"
    failed=1
  elif grep -qx "done" "$result"; then
    echo "ok: in the $look look every picture of the $(grep -c '^leaf ' "$result") product pages shows whole"
  fi
done
if ((failed)) && [[ -z "${SHOTS:-}" && -n "$(ls -A "$shots")" ]]; then
  kept=$(mktemp -d "${TMPDIR:-/tmp}/stavlo-pictures-shots.XXXXXX")
  cp -r "$shots/." "$kept/"
  echo "the screens are kept in $kept"
fi
tell_retries
((failed == 0))
