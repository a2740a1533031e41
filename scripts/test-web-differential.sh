#!/usr/bin/env bash
# The web edition against the desktop: the same seeded random user actions on
# the page in headless Chromium and on the Qt windows offscreen, compared
# after each one. The replay tool comes from the build folder given, else
# from the test command's (build/test) if there is one, else from a build of
# its own; the site is the browser tests'.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
[[ $# == 0 && ! -f $build/CMakeCache.txt ]] && build=build/replay
source scripts/packages.sh
bash scripts/ensure-packages.sh "${BUILD_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
if [[ ! -f $build/CMakeCache.txt ]]; then
  werror=OFF
  [[ ${CI:-} == true ]] && werror=ON
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNOVNIK_TESTS=OFF -DRUNOVNIK_WERROR="$werror" >/dev/null
fi
cmake --build "$build" --target runovnik_replay --parallel "$(($(nproc) < 4 ? $(nproc) : 4))"
bash scripts/build-web.sh build/web-test-site >/dev/null
(cd web && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
RUNOVNIK_WEB_SITE=$PWD/build/web-test-site RUNOVNIK_REPLAY=$PWD/$build/tools/replay/runovnik_replay \
  node --test web/differential/
