#!/usr/bin/env bash
# Instructions executed by one whole click of each kind, counted by callgrind
# (repeatable whatever else the machine is doing). Needs a build with
# -DRUNOVNIK_BENCH=ON; the folder defaults to build/test.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
driver="$build/bench/click_cost"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

printf '%-20s %15s\n' "click" "instructions"
for kind in $("$driver" --list); do
  valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/$kind" \
    "$driver" "$kind" >/dev/null 2>&1
  total=$(grep -m1 '^summary:' "$out/$kind" | awk '{print $2}')
  printf '%-20s %15s\n' "$kind" "$total"
done
