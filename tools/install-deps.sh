#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test the program.
set -euo pipefail
pkgs=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation2 fonts-dejavu-core poppler-utils
      clang libclang-rt-14-dev)  # clang and its libFuzzer and sanitizer runtimes: tools/fuzz.sh
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
