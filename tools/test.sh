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

# Fuzz targets (tests/fuzz): a clang build of their own with the sanitizers, each target run for a
# bounded time (FUZZ_SECONDS, default 60); an input that fails is saved under build-fuzz/crashes/.
cd ..
bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"
