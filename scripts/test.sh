#!/usr/bin/env bash
# Builds Runovník with its tests and runs every one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${TEST_PACKAGES[@]}"

werror=OFF
[[ ${CI:-} == true ]] && werror=ON
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNOVNIK_WERROR="$werror" -DRUNOVNIK_BENCH=ON
cmake --build build/test --parallel "$(nproc)"
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
