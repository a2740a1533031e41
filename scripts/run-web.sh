#!/usr/bin/env bash
# Builds the web edition and serves it as a static host would, on the
# loopback address; PORT (8080 unless given) chooses the port, --lan serves
# the phones of the local network too and prints the address to type.
set -euo pipefail
cd "$(dirname "$0")/.."
lan=()
port=${PORT:-8080}
for arg in "$@"; do
  case $arg in
    --lan) lan=(--lan) ;;
    [0-9]*) port=$arg ;;
    *) echo "usage: bash scripts/run-web.sh [--lan] [PORT]" >&2; exit 2 ;;
  esac
done
bash scripts/build-web.sh build/web-site
exec node web/serve.mjs build/web-site "$port" "${lan[@]}"
