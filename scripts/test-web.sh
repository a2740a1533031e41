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
# On two cores Orca 43 stays in browse mode as the focus reaches the page's
# menu bar from its cells, and takes the arrow that should move along the
# bar for itself, in both browsers: the sessions need more room than that.
if (($(nproc) < 4)) && [[ -z ${RUNOVNIK_BROWSER_READER_ANYWAY:-} ]]; then
  echo "the page under Orca: skipped on $(nproc) cores (4 needed; RUNOVNIK_BROWSER_READER_ANYWAY=1 runs it)"
  exit 0
fi
for browser in chromium firefox; do
  /usr/bin/python3 tests/screenreader/heard_in_browser.py build/web-test-site "$browser"
done
