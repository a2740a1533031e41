#!/usr/bin/env bash
# clang-tidy and cppcheck over the program's sources, using the compile
# commands of a configured build folder (default: build/test).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
build=${1:-build/test}
root=$(pwd)

echo "== clang-tidy"
"run-clang-tidy-$CLANG_VERSION" -p "$build" -quiet -j "$(nproc)" "$root/src/" "$root/fuzz/" "$root/web/" 2>&1 |
  grep -v -E "^[0-9]+ warnings generated|^Suppressed [0-9]+ warnings|^Use -header-filter|^clang-tidy-$CLANG_VERSION " || true
# run-clang-tidy's own exit code is lost in the pipe above, so run it once more
# silently for the verdict; it is quick on a warm cache.
"run-clang-tidy-$CLANG_VERSION" -p "$build" -quiet -j "$(nproc)" "$root/src/" "$root/fuzz/" "$root/web/" >/dev/null 2>&1

echo "== cppcheck"
cppcheck --project="$(realpath "$build")/compile_commands.json" --file-filter="$root/src/*" --file-filter="$root/web/*" \
  --enable=warning,performance,portability --std=c++20 --inline-suppr \
  --error-exitcode=1 --quiet
echo "static analysis: clean"
