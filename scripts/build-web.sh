#!/usr/bin/env bash
# Builds the web edition into FOLDER: static files only, for any static host.
set -euo pipefail
(($# == 1)) || { echo "usage: bash scripts/build-web.sh FOLDER" >&2; exit 2; }
cd "$(dirname "$0")/.."
root=$PWD
mkdir -p "$1"
out=$(cd "$1" && pwd)

source scripts/packages.sh
bash scripts/ensure-packages.sh "${WEB_PACKAGES[@]}"
command -v npm >/dev/null || bash scripts/ensure-packages.sh npm

jobs=$(($(nproc) < 4 ? $(nproc) : 4))
werror=OFF
[[ ${CI:-} == true ]] && werror=ON

# The page's markup and layout, written on this machine from the designs.
cmake -S . -B build/web-host -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNOVNIK_UI=OFF -DRUNOVNIK_TESTS=OFF \
  -DRUNOVNIK_WEB=ON -DRUNOVNIK_WERROR="$werror" >/dev/null
cmake --build build/web-host --target runovnik_page --parallel "$jobs"

# The rules as WebAssembly, small rather than fast: a click costs microseconds.
cmake -S . -B build/web-wasm -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/emscripten.cmake \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DRUNOVNIK_UI=OFF -DRUNOVNIK_TESTS=OFF -DRUNOVNIK_WEB=ON \
  -DRUNOVNIK_WERROR="$werror" >/dev/null
cmake --build build/web-wasm --target runovnik_web --parallel "$jobs"

rm -rf "${out:?}"/*
build/web-host/web/runovnik_page "$out"
cp web/static/app.js web/static/style.css web/static/manifest.webmanifest "$out/"
cp build/web-wasm/web/runovnik.js build/web-wasm/web/runovnik.wasm "$out/"
cp data/icons/runovnik.svg "$out/icon.svg"
for size in 192 512; do
  rsvg-convert --width=$size --height=$size --output="$out/icon-$size.png" data/icons/runovnik.svg
done

# The faces the windows are drawn in, cut to the letters of Czech and English.
mkdir -p "$out/fonts"
fonts=(
  sans:/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
  sans-bold:/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
  blackletter:/usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf
)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for font in "${fonts[@]}"; do
  name=${font%%:*}
  /usr/bin/python3 -m fontTools.subset "${font#*:}" --output-file="$scratch/$name.ttf" \
    --unicodes='U+0020-007E,U+00A0-017F,U+2013-2014,U+2018-201E,U+2026' --layout-features='*' --no-hinting
  woff2_compress "$scratch/$name.ttf" >/dev/null
  mv "$scratch/$name.woff2" "$out/fonts/"
done

# Every file named after its content, and the service worker's list of them.
node web/fingerprint.mjs "$out"
echo "The web edition is in $out"
