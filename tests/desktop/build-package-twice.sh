#!/usr/bin/env bash
# Builds the Debian packages twice from the same sources, one after the other
# in two build folders of different names and without SOURCE_DATE_EPOCH, and
# compares them byte for byte. With diffoscope installed, says what differs.
#
# build-package-twice.sh SOURCE_DIR WORK_DIR BUILD_TYPE WERROR
set -euo pipefail
source_dir=$1 work=$2 build_type=$3 werror=$4
unset SOURCE_DATE_EPOCH
rm -rf "$work"
mkdir -p "$work"
jobs=$(nproc)
((jobs > 4)) && jobs=4

trees=(first the-second-build-elsewhere)
for tree in "${trees[@]}"; do
  # Only what the package holds: the installation builds nothing itself.
  cmake -S "$source_dir" -B "$work/$tree" -DCMAKE_BUILD_TYPE="$build_type" -DRUNOVNIK_TESTS=OFF \
    -DRUNOVNIK_WERROR="$werror" -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >"$work/$tree.log"
  cmake --build "$work/$tree" --parallel "$jobs" --target runovnik runovnik_icons runovnik_documents >>"$work/$tree.log"
  (cd "$work/$tree" && cpack -G DEB >>"$work/$tree.log")
done

first=$work/${trees[0]} second=$work/${trees[1]}
mapfile -t packages < <(cd "$first" && ls -- *.deb *.ddeb)
mapfile -t others < <(cd "$second" && ls -- *.deb *.ddeb)
if ((${#packages[@]} < 2)) || [[ ${packages[*]} != "${others[*]}" ]]; then
  echo "the builds made different packages: ${packages[*]} and ${others[*]}" >&2
  exit 1
fi
status=0
for package in "${packages[@]}"; do
  if cmp -s "$first/$package" "$second/$package"; then
    echo "$package: the same twice"
  else
    echo "$package differs between the two builds" >&2
    if command -v diffoscope >/dev/null; then
      diffoscope --text - "$first/$package" "$second/$package" 2>&1 | head -n 200 >&2 || true
    fi
    status=1
  fi
done
exit "$status"
