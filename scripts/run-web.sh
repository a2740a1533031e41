#!/usr/bin/env bash
# Builds the web edition and serves it on the loopback address; PORT (8080
# unless given) chooses the port.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build-web.sh build/web-site
exec node web/serve.mjs build/web-site "${1:-${PORT:-8080}}"
