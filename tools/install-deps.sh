#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test the program.
set -euo pipefail
source "$(dirname "$0")/cli.sh"
cli_parse "usage: tools/install-deps.sh [--help]
Installs the Debian 12 packages that building, running and testing the program need and that are
missing (with sudo when not run as root)." 0 "$@"
pkgs=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
      fonts-liberation2 fonts-dejavu-core poppler-utils clang-format
      clang libclang-rt-14-dev)  # clang and its libFuzzer and sanitizer runtimes: tools/fuzz.sh
missing=()
for p in "${pkgs[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Some packages this program needs are missing, and installing them needs root rights." >&2
      echo "Please run this as root (or ask your administrator to), then start again:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
