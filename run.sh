#!/usr/bin/env bash
# Installs what is missing, builds, lays out the Data folder beside the executables and starts Stavlo;
# `./run.sh ductsec` builds and starts the cross-section tool Ductsec instead.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [[ "${1:-}" == ductsec ]]; then
  cmake --build build --target Ductsec
  exec build/bin/Data/pict/Ductsec
fi
cmake --build build
exec build/bin/Stavlo "$@"
