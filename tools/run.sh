#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANT_BUILD_TESTS=OFF -DBREVANT_BUILD_BENCH=OFF
cmake --build build --target brevant
exec ./build/brevant "$@"
