#!/usr/bin/env bash
# The web edition's browser tests: builds the site, installs the pinned test
# packages and runs every test file under node's test runner.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${WEB_TEST_PACKAGES[@]}"
bash scripts/build-web.sh build/web-test-site
(cd web && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
RUNOVNIK_WEB_SITE=$PWD/build/web-test-site node --test --test-concurrency=2 web/tests/
