#!/usr/bin/env bash
# The web edition's start against a static page of the same shape, in
# headless Chromium: bash bench/web/run.sh [--pairs N]
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${WEB_TEST_PACKAGES[@]}"
bash scripts/build-web.sh build/web-bench-site >/dev/null
(cd web && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
node bench/web/run.mjs build/web-bench-site "$@"
