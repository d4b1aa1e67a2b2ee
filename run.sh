#!/usr/bin/env bash
# Installs what is missing, builds the two programs (Stavlo and the cross-section tool Ductsec, which
# Stavlo starts from its "Сервис" menu) with the Data folder beside them, and starts Stavlo;
# `./run.sh ductsec` starts Ductsec instead. The tests and benchmarks, and the packages only they need,
# are left to ./test.sh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh program
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTAVLO_TESTS=OFF -DSTAVLO_BENCH=OFF >/dev/null
cmake --build build --target Stavlo Ductsec data_folder
if [[ "${1:-}" == ductsec ]]; then
  exec build/bin/Data/pict/Ductsec
fi
exec build/bin/Stavlo "$@"
