#!/usr/bin/env bash
# The web edition's browser tests: builds the site, installs the pinned test
# packages, runs every test file under node's test runner, then hears the page under Orca in both browsers.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
bash scripts/ensure-packages.sh "${WEB_TEST_PACKAGES[@]}"
bash scripts/build-web.sh build/web-test-site
(cd web && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
RUNOVNIK_WEB_SITE=$PWD/build/web-test-site node --test --test-concurrency=2 web/tests/
# What a blind player hears of the page: Orca on a private desktop, in each browser.
for browser in chromium firefox; do
  /usr/bin/python3 tests/screenreader/heard_in_browser.py build/web-test-site "$browser"
done
