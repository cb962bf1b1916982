#!/usr/bin/env bash
# Checks that every C++ source of the project is laid out as .clang-format says and names the files
# that are not (clang-format -i FILE mends one). CI runs it before the build.
set -euo pipefail
source "$(dirname "$0")/cli.sh"
cli_parse "usage: tools/format-check.sh [--help]
Checks that every C++ source is laid out as .clang-format says and names the files that are not." 0 "$@"
cd "$(dirname "$0")/.."
list() { git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench tools -name '*.cpp' -o -name '*.h'; }
out=$(list | xargs -P "$(nproc)" -n 40 clang-format --dry-run 2>&1 || true)
bad=$(grep -oE '^[^:]+\.(cpp|h):[0-9]+:[0-9]+: (warning|error)' <<<"$out" | cut -d: -f1 | sort -u || true)
if [ -n "$bad" ]; then
  echo "These files are not laid out as .clang-format says (clang-format -i FILE mends them):" >&2
  sed 's/^/  /' <<<"$bad" >&2
  exit 1
fi
echo "format: $(list | wc -l) files laid out as .clang-format says"
