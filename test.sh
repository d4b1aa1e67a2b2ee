#!/usr/bin/env bash
# Installs what is missing (the program's packages and those the tests add), builds with AddressSanitizer
# and UndefinedBehaviorSanitizer (warnings are errors) and runs every test; then runs the database tests
# and the scenarios again against a PostgreSQL server of its own. At the end, also after a failure, it
# lists the tests that were skipped, each with its reason, and says how long each step took.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh program tests
times=()
step_started=$SECONDS
all_started=$SECONDS
took() { local s=$((SECONDS - $1)); printf '%dm%02ds' $((s / 60)) $((s % 60)); }
step_done() { times+=("$1 $(took "$step_started")"); step_started=$SECONDS; }
# What each test pass skipped, from the JUnit files that ctest writes (an older run's are removed first).
junit=(build-test/Testing/junit.xml build-test/Testing/junit-postgres.xml)
rm -f "${junit[@]}"
skipped() {
  scripts/skipped-tests.sh "Skipped by the tests" "${junit[0]}"
  scripts/skipped-tests.sh "Skipped by the PostgreSQL pass" "${junit[1]}"
}
report() { local t; skipped; echo -n "Time:"; for t in "${times[@]}"; do echo -n " $t,"; done; echo " in all $(took "$all_started")"; }
trap report EXIT
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSTAVLO_SANITIZE=ON -DSTAVLO_WERROR=ON >/dev/null
cmake --build build-test
step_done build
export QT_QPA_PLATFORM=offscreen
# The output of a test that passed is kept whole, for the reasons of the tests it skipped inside.
ctest --test-dir build-test --output-on-failure -j "$(nproc)" --output-junit Testing/junit.xml \
  --test-output-size-passed 1000000
step_done tests
scripts/postgres-test-pass.sh build-test
step_done "PostgreSQL pass"
