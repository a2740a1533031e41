#!/usr/bin/env bash
# Builds the libFuzzer targets with clang under ASan and UBSan and runs each
# for a bounded time (default 30 seconds) from its seed corpus, all at once.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
seconds=${1:-30}
build=build/fuzz
CC="clang-$CLANG_VERSION" CXX="clang++-$CLANG_VERSION" cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DRUNOVNIK_FUZZ=ON -DRUNOVNIK_UI=OFF -DRUNOVNIK_TESTS=OFF -DRUNOVNIK_WERROR="${RUNOVNIK_WERROR:-OFF}" >/dev/null
cmake --build "$build" --parallel "$(nproc)"

pids=()
names=()
for seeds in fuzz/corpus/*/; do
  name=$(basename "$seeds")
  work="$build/runs/$name"
  rm -rf "$work" && mkdir -p "$work/corpus"
  cp "$seeds"* "$work/corpus/"
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/" -print_final_stats=1 "$work/corpus" >"$work/log" 2>&1 &
  pids+=($!)
  names+=("$name")
done

failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz ${names[$i]}: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/runs/${names[$i]}/log" | grep -o '[0-9]*$') runs, no failure"
  else
    echo "fuzz ${names[$i]}: FAILED"
    tail -n 40 "$build/runs/${names[$i]}/log"
    failed=1
  fi
done
exit "$failed"
