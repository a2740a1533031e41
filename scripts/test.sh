#!/usr/bin/env bash
# Builds Runovník with its tests and runs every check: the test suite, the
# rules' tests built for arm64 and for WebAssembly, the web edition in headless
# browsers, static analysis, the suite again under the sanitizers, and a
# bounded fuzzing run. --quick runs the test suite alone.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${TEST_PACKAGES[@]}"

export RUNOVNIK_WERROR=OFF
[[ ${CI:-} == true ]] && RUNOVNIK_WERROR=ON
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNOVNIK_WERROR="$RUNOVNIK_WERROR" -DRUNOVNIK_BENCH=ON -DRUNOVNIK_WEB=ON
cmake --build build/test --parallel "$(nproc)"
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
[[ ${1:-} == --quick ]] && exit 0

bash scripts/cross-tests.sh
bash scripts/test-web.sh
bash scripts/test-web-differential.sh

bash scripts/static-analysis.sh build/test
bash scripts/sanitizers.sh
bash scripts/fuzz.sh "${RUNOVNIK_FUZZ_SECONDS:-30}"
