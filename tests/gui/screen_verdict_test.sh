#!/usr/bin/env bash
# The verdict of the real-screen tests, tried with stand-ins for Xvfb, openbox, the X utilities and the
# program: a screen that fails to start is tried again, a run that failed or had no screen fails the
# test, and only a machine where no screen starts at all skips it (exit 77).
# Usage: screen_verdict_test.sh
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/stavlo-verdict.XXXXXX")
trap 'rm -rf "$work"' EXIT

# --- The stand-ins ---------------------------------------------------------------------------------
# FAKE_XVFB: "never" starts; "fails-first:N" fails its first N starts; "only-first:N" starts N times
# and then fails; "slow:S" takes S seconds to start; anything else starts at once. FAKE_PROGRAM:
# "stays" shows its login window until killed, and once Return is pressed in it its main window, with
# a product tree of one page; "ends" at once. FAKE_INPUT: "loses-first" loses the first Return pressed
# on each screen, "loses-all" every one; otherwise the program takes them.
# FAKE_MAP_STATE: how the window utility sees every window (IsViewable or IsUnMapped), each 940 x 700.
# FAKE_TREE: "unfocused" keeps the keyboard out of the product tree, whatever is clicked.
tools=$work/tools
mkdir -p "$tools" "$work/program/Data/sql"
stand_in() {  # NAME BODY
  printf '#!/usr/bin/env bash\n%s\n' "$2" >"$tools/$1"
  chmod +x "$tools/$1"
}
stand_in Xvfb '
n=1
until mkdir "$FAKE_STATE/xvfb.$n" 2>/dev/null; do n=$((n + 1)); done
case $FAKE_XVFB in
  never) fails=1 ;;
  fails-first:*) ((n <= ${FAKE_XVFB#*:})) && fails=1 ;;
  only-first:*) ((n > ${FAKE_XVFB#*:})) && fails=1 ;;
  slow:*) sleep "${FAKE_XVFB#*:}" ;;
esac
if [[ -n "${fails:-}" ]]; then
  echo "_XSERVTransMakeAllCOTSServerListeners: server already running (start $n)" >&2
  exit 1
fi
while (($#)); do
  [[ $1 == -displayfd ]] && echo "$((n + 10))" >&"$2"
  [[ $1 == -fbdir ]] && : >"$2/Xvfb_screen0"
  shift
done
exec sleep 600'
stand_in openbox 'exec sleep 600'
stand_in xev 'exec sleep 600'
stand_in xprop '[[ $1 == -root ]] && echo "_NET_SUPPORTING_WM_CHECK(WINDOW): window id # 0x400001"; exit 0'
# The login window is 100; once Return has reached it, the main window 101 is shown instead.
stand_in xdotool '
in=$FAKE_STATE/in${DISPLAY#:}
if [[ -e $in ]]; then id=101 title=Stavlo__; else id=100 title="Доступ в программу"; fi
case $1 in
  getwindowfocus) echo "$id" ;;
  search) [[ $title =~ ${!#} ]] && echo "$id" ;;
  key)
    [[ " $* " == *" Return "* ]] || exit 0
    case ${FAKE_INPUT:-} in
      loses-all) exit 0 ;;
      loses-first) mkdir "$FAKE_STATE/lost${DISPLAY#:}" 2>/dev/null && exit 0 ;;
    esac
    : >"$in" ;;
esac
exit 0'
stand_in xwininfo 'printf "  Absolute upper-left X: 0\n  Absolute upper-left Y: 0\n  Width: 940\n  Height: 700\n"
echo "  Map State: $FAKE_MAP_STATE"'
stand_in import 'exit 0'
stand_in Stavlo '[[ $FAKE_PROGRAM == ends ]] && exit 1
[[ ${FAKE_TREE:-} == unfocused ]] || focus=" focus"
[[ -n ${STAVLO_SCREEN_REPORT:-} ]] &&
  printf "look dark\nmain 0 0 940 700\ntree 0 0 200 600%s\nnode 0 1 leaf Ниппель\n" "${focus:-}" >"$STAVLO_SCREEN_REPORT"
exec sleep 600'
mv "$tools/Stavlo" "$work/program/Stavlo"
export PATH="$tools:$PATH"

# --- The cases ---------------------------------------------------------------------------------------
# Runs SCRIPT with the stand-ins set by KEY=VALUE and checks its exit code and that its output has a line
# matching each PATTERN; writes "ok" or what was wrong into $work/case.WHAT.
expect() {  # WHAT SCRIPT EXIT KEY=VALUE... -- PATTERN...
  local what=$1 script=$2 code=$3 output got pattern wrong=
  local -a settings=("FAKE_STATE=$(mktemp -d "$work/state.XXXXXX")")
  shift 3
  while (($#)) && [[ $1 != -- ]]; do settings+=("$1"); shift; done
  shift
  output=$(env "${settings[@]}" "$here/$script" "$work/program/Stavlo" 4 2>&1)
  got=$?
  [[ $got == "$code" ]] || wrong="exit $got, not $code"
  # Every way out, a failure's too, runs under set -u.
  ! grep -q 'unbound variable' <<<"$output" || wrong="${wrong:+$wrong; }a variable unset"
  for pattern; do
    grep -q -- "$pattern" <<<"$output" || wrong="${wrong:+$wrong; }no line \"$pattern\""
  done
  if [[ -n "$wrong" ]]; then
    printf 'FAIL: %s (%s): %s\n%s\n' "$what" "$script" "$wrong" "$output"
  else
    echo "ok: $what ($script)"
  fi >"$work/case.$script.$what"
}

# The cases at once: each start of a stand-in is slow on a machine busy with the other tests.
expect "a screen that failed to start is tried again" login_window_mapped.sh 0 \
  FAKE_XVFB=fails-first:2 FAKE_PROGRAM=stays FAKE_MAP_STATE=IsViewable -- \
  'mapped in 4 of 4 starts' &
# A busy machine can take many seconds to start a server: a slow start is no failed start.
expect "a screen that is slow to start is waited for" login_window_mapped.sh 0 \
  FAKE_XVFB=slow:15 FAKE_PROGRAM=stays FAKE_MAP_STATE=IsViewable -- \
  'mapped in 4 of 4 starts' &
for script in login_window_mapped.sh windows_mapped.sh pictures_in_view.sh; do
  expect "no screen anywhere skips" "$script" 77 \
    FAKE_XVFB=never FAKE_PROGRAM=stays FAKE_MAP_STATE=IsViewable -- \
    '^SKIP: Xvfb cannot start here' 'server already running' &
done
# Runs that failed on the screens Xvfb gave, and runs that had none: a failure, never a skip.
expect "failed runs and runs without a screen fail" login_window_mapped.sh 1 \
  FAKE_XVFB=only-first:2 FAKE_PROGRAM=ends FAKE_MAP_STATE=IsUnMapped -- \
  '^FAIL: start [0-9]: the login window was not mapped' \
  '^FAIL: start [0-9] had no screen: Xvfb did not start in 3 tries' \
  'mapped in 0 of 4 starts' &
expect "failed runs and runs without a screen fail" windows_mapped.sh 1 \
  FAKE_XVFB=only-first:2 FAKE_PROGRAM=ends FAKE_MAP_STATE=IsUnMapped -- \
  '^FAIL: the session of .*:' 'did not let the first user in: the program ended' \
  '^FAIL: the session of .* had no screen: Xvfb did not start in 3 tries' &
# A key lost, as when a window is only just appearing: the step is done again until it took, and the
# test tells so. Its first try is given 30 seconds.
expect "a step whose key was lost is done again" pictures_in_view.sh 0 \
  FAKE_XVFB=starts FAKE_PROGRAM=stays FAKE_MAP_STATE=IsViewable FAKE_INPUT=loses-first STAVLO_SCREEN_SECONDS=150 -- \
  '^ok: in the light look' '^ok: in the dark look' '^the light look: "log_in [0-9]*" took at try 2' &
# A step that never takes gives up when the test's time is up, and says which.
expect "a step that never takes gives up when the time is up" pictures_in_view.sh 1 \
  FAKE_XVFB=starts FAKE_PROGRAM=stays FAKE_MAP_STATE=IsViewable FAKE_INPUT=loses-all STAVLO_SCREEN_SECONDS=75 -- \
  '^FAIL: the light look:' 'did not let the first user in: "log_in [0-9]*" did not take before the test.s time was up' &
# A step that cannot take (a click that never reaches the tree) gives up within its minutes, not at the
# test's end, says which, and ends the test.
expect "a step that cannot take gives up in its time" pictures_in_view.sh 1 \
  FAKE_XVFB=starts FAKE_PROGRAM=stays FAKE_MAP_STATE=IsViewable FAKE_TREE=unfocused STAVLO_STEP_SECONDS=20 \
  STAVLO_SCREEN_SECONDS=500 -- \
  '^FAIL: the light look:' 'the product tree did not take the keyboard: "click_tree" did not take in [0-9]* tries and 20 seconds' &
# Its two looks start at once: the first takes the only screen.
expect "failed runs and runs without a screen fail" pictures_in_view.sh 1 \
  FAKE_XVFB=only-first:1 FAKE_PROGRAM=ends FAKE_MAP_STATE=IsUnMapped -- \
  '^FAIL: the [a-z]* look:' 'did not let the first user in: the program ended' \
  '^FAIL: the [a-z]* look had no screen: Xvfb did not start in 3 tries' &
wait

cat "$work"/case.*
! grep -q '^FAIL' "$work"/case.*
