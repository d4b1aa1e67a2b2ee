#!/usr/bin/env bash
# Lists what a test run skipped, each with its reason, from the JUnit files that ctest wrote
# (--output-junit): the tests that CTest counts as skipped, with their output from its first "SKIP:"
# line on (or all of it), and the GoogleTest tests skipped inside a test program that passed, with the
# place and the reason of each. CTest itself names a skipped test but prints nothing of why.
# Usage: skipped-tests.sh TITLE JUNIT_FILE   (writes nothing when nothing was skipped)
set -u
title=$1
file=$2
[[ -f "$file" ]] || exit 0
source_dir=$(cd "$(dirname "$0")/.." && pwd)/
awk -v title="$title" -v source_dir="$source_dir" '
  function unescape(s) {
    gsub(/&lt;/, "<", s); gsub(/&gt;/, ">", s); gsub(/&quot;/, "\"", s); gsub(/&apos;/, "'\''", s)
    gsub(/&#[0-9]+;/, "", s); gsub(/&amp;/, "\\&", s)
    return s
  }
  function heading() { if (!said) print title ":"; said = 1 }
  function attribute(line, key,    rest) {
    rest = substr(line, index(line, key "=\"") + length(key) + 2)
    return unescape(substr(rest, 1, index(rest, "\"") - 1))
  }
  function finish(   i, first) {
    if (name == "") return
    if (skipped) {
      heading()
      # The reason starts at the first "SKIP" line, or the whole output is the reason; 12 lines at most.
      first = 1
      for (i = n; i >= 1; i--) if (lines[i] ~ /^SKIP/) first = i
      print "  " name ":" (n == 0 ? " " why : "")
      for (i = first; i <= n && i < first + 12; i++) print "    " lines[i]
    } else {
      # GoogleTest, told to be brief, writes "FILE:LINE: Skipped" and the reason on the lines after.
      for (i = 1; i <= n; i++) {
        if (lines[i] !~ /: Skipped$/) continue
        heading()
        place = lines[i]; sub(/: Skipped$/, "", place)
        if (index(place, source_dir) == 1) place = substr(place, length(source_dir) + 1)
        print "  " name ": " place ": " (i < n && lines[i + 1] != "" ? lines[i + 1] : "(no reason given)")
      }
    }
    name = ""
  }
  /<testcase / { finish(); name = attribute($0, "name"); skipped = 0; why = ""; n = 0; out = 0; next }
  /<skipped / { skipped = 1; why = attribute($0, "message"); next }
  /<system-out>/ {
    out = 1
    sub(/.*<system-out>/, "")
  }
  out {
    line = $0
    if (line ~ /<\/system-out>/) { sub(/<\/system-out>.*/, "", line); out = 0; if (line == "") next }
    lines[++n] = unescape(line)
  }
  END { finish() }
' "$file"
