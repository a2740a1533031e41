#!/usr/bin/env bash
# Builds Runovník with its tests and runs every check: the test suite, the
# rules' tests built for arm64 and for WebAssembly, the web edition in headless
# browsers, static analysis, the suite again under the sanitizers, and a
# bounded fuzzing run; beside them, the test suite in a fresh Debian 13 and
# each release's package installed and checked in the other (see
# scripts/test-in-trixie.sh). --quick runs the test suite alone.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
if [[ ${1:-} == --quick ]]; then
  bash scripts/ensure-packages.sh "${SUITE_PACKAGES[@]}"
else
  bash scripts/ensure-packages.sh "${TEST_PACKAGES[@]}"
fi

export RUNOVNIK_WERROR=OFF
[[ ${CI:-} == true ]] && RUNOVNIK_WERROR=ON
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNOVNIK_WERROR="$RUNOVNIK_WERROR" -DRUNOVNIK_BENCH=ON -DRUNOVNIK_WEB=ON
cmake --build build/test --parallel "$(nproc)"
if [[ ${1:-} != --quick ]]; then
  # The host's Orca session and Debian 13's take turns: each times how soon
  # Orca speaks, and an Orca run by another user sees the other one.
  # A lock already named is kept, for sessions of other checkouts.
  export RUNOVNIK_SCREEN_READER_LOCK=${RUNOVNIK_SCREEN_READER_LOCK:-$PWD/build/test/screen-reader.lock}
  # Debian 13 waits mostly on its downloads at first: it runs beside the rest,
  # in a process group of its own, stopped if the rest fails.
  setsid bash scripts/test-in-trixie.sh build/test >build/test/trixie.log 2>&1 &
  trixie=$!
  trap 'kill -TERM -- -$trixie 2>/dev/null || true' EXIT
fi
ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
[[ ${1:-} == --quick ]] && exit 0

bash scripts/cross-tests.sh
bash scripts/test-web.sh
bash scripts/test-web-differential.sh

bash scripts/static-analysis.sh build/test
bash scripts/sanitizers.sh
bash scripts/fuzz.sh "${RUNOVNIK_FUZZ_SECONDS:-30}"

trap - EXIT
status=0
wait "$trixie" || status=$?
cat build/test/trixie.log
if ((status == 77)); then
  echo "Debian 13 skipped: it needs root"
elif ((status != 0)); then
  exit "$status"
else
  bash scripts/test-in-trixie.sh --against-bookworm build/test
fi
