#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs every test.
# Window tests run offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANT_WERROR=ON
cmake --build build-test -j "$jobs"
cd build-test
ctest --output-on-failure -j "$jobs"
