#!/usr/bin/env bash
# Installs what is missing, builds everything (warnings are errors) and runs every test.
# Window tests run offscreen.
set -euo pipefail
source "$(dirname "$0")/cli.sh"
cli_parse "usage: tools/test.sh [--help]
Installs what is missing (Debian 12), checks the layout of the sources, builds everything in
build-test/ (warnings are errors) and runs every test there, window tests offscreen; then builds
the core and its tests with the sanitizers in build-asan/, runs them and runs each fuzz target for
FUZZ_SECONDS seconds (default 60)." 0 "$@"
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# The sources are laid out as .clang-format says (fails at once, before a long build).
bash tools/format-check.sh
export QT_QPA_PLATFORM=offscreen
# Tests never touch the user's own configuration.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
trap 'rm -rf "$XDG_CONFIG_HOME"' EXIT
jobs=$(nproc)
# Line tables only (-g1): a test build needs no more debug information, and full information
# costs about a third of the compile time of a window or window-test file.
lean=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANT_WERROR=ON "${lean[@]}"
cmake --build build-test -j "$jobs"
cd build-test
ctest --output-on-failure -j "$jobs" | tee ctest.log
cd ..

# The core and its tests built with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (every finding fails), in a build folder of their own; the Qt window tests stay outside. The same
# build holds the fuzz targets (tests/fuzz), its core carrying their coverage counters.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANT_WERROR=ON "${lean[@]}" \
      -DCMAKE_CXX_COMPILER=clang++ -DBREVANT_SANITIZE=ON -DBREVANT_BUILD_UI=OFF -DBREVANT_BUILD_BENCH=OFF \
      -DBREVANT_FUZZ=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && ctest --output-on-failure -j "$jobs" | tee ctest.log)

# Fuzz targets (tests/fuzz), from the sanitizer build, each run for a bounded time (FUZZ_SECONDS,
# default 60); an input that fails is saved under build-asan/crashes/.
FUZZ_BUILD=build-asan bash tools/fuzz.sh "${FUZZ_SECONDS:-60}"

# One closing line over both test runs (the fuzz output above would otherwise close the log).
total=0; failed=0
for log in build-test/ctest.log build-asan/ctest.log; do
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1)
  total=$((total + $(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")))
  failed=$((failed + $(sed -E 's/.*, ([0-9]+) tests failed.*/\1/' <<<"$line")))
done
echo "ctest: $((total - failed)) passed, $failed failed"
