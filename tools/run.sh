#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
source "$(dirname "$0")/cli.sh"
cli_parse "usage: tools/run.sh [--help]
Installs what is missing (Debian 12), builds the program in build/ and starts it. Once built, the
program starts again without building: build/brevant" 0 "$@"
cd "$(dirname "$0")/.."
# The program is a window program: without a graphical session Qt could only abort.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Brevant 2002 is a graphical program and needs a graphical session (a desktop, or an X or Wayland" >&2
  echo "display), and none was found. Start it from a desktop session, or over 'ssh -X'." >&2
  exit 1
fi
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBREVANT_BUILD_TESTS=OFF -DBREVANT_BUILD_BENCH=OFF
cmake --build build --target brevant
exec ./build/brevant
