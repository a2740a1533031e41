#!/usr/bin/env bash
# Builds Runovník and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}"

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DRUNOVNIK_TESTS=OFF
cmake --build build/release --parallel "$(nproc)"
exec build/release/src/ui/runovnik
