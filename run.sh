#!/usr/bin/env bash
# Installs what is missing, builds, lays out the Data folder beside the executables and starts Stavlo.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
exec build/bin/Stavlo "$@"
