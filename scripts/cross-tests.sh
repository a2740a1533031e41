#!/usr/bin/env bash
# Builds the rules' tests for other machines and runs them here: for arm64
# under qemu's user-mode emulation, for WebAssembly under node. The converter
# must give the same digits on each. Arguments choose the machines (arm64,
# wasm); without any, both.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${CROSS_PACKAGES[@]}"

machines=("$@")
((${#machines[@]})) || machines=(arm64 wasm)
for machine in "${machines[@]}"; do
  case $machine in
    arm64) toolchain=cmake/toolchains/aarch64-linux-gnu.cmake ;;
    wasm) toolchain=cmake/toolchains/emscripten.cmake ;;
    *) echo "Unknown machine '$machine': arm64 or wasm" >&2; exit 2 ;;
  esac
  # -O2 as the native build has it (at -O3 GCC 12 warns falsely in its own
  # string code), without debug information, which would double the build.
  cmake -S . -B "build/$machine" -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DRUNOVNIK_UI=OFF \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DRUNOVNIK_WERROR="${RUNOVNIK_WERROR:-OFF}"
  cmake --build "build/$machine" --parallel "$(nproc)"
  ctest --test-dir "build/$machine" --output-on-failure --parallel "$(nproc)"
done
