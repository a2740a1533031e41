#!/usr/bin/env bash
# Builds the whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it; the screen reader session, which times the speech, runs in the
# ordinary build alone.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/sanitizers
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DRUNOVNIK_WERROR="${RUNOVNIK_WERROR:-OFF}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DRUNOVNIK_SCREEN_READER_TEST=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"
