#!/usr/bin/env bash
# Builds the whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer
# and runs it; the screen reader session, which times the speech, runs in the
# ordinary build alone. Then starts the program under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/sanitizers
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DRUNOVNIK_WERROR="${RUNOVNIK_WERROR:-OFF}" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DRUNOVNIK_SCREEN_READER_TEST=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)"
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)"

# ThreadSanitizer over start-up, where the font thread works beside the
# application's own set-up: the program alone, built with clang.
source scripts/packages.sh
build=build/thread-sanitizer
flags="-fsanitize=thread -fno-omit-frame-pointer"
CC="clang-$CLANG_VERSION" CXX="clang++-$CLANG_VERSION" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRUNOVNIK_WERROR="${RUNOVNIK_WERROR:-OFF}" -DRUNOVNIK_TESTS=OFF -DRUNOVNIK_HARDENING=OFF \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target runovnik
bash tests/startup/start-under-thread-sanitizer.sh "$build/src/ui/runovnik"
