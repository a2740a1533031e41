#!/usr/bin/env bash
# The Debian 13 side of the test command, run from a Debian 12 host: in a fresh
# Debian 13 made by debootstrap, installs the build and test packages through
# the project's own scripts, builds the program with -Werror and runs the test
# suite (`scripts/test.sh --quick`, the screen reader session and the package
# checks in a fresh Debian 13 included); then checks both releases' packages
# with both releases' lintian and installs the package built here into a
# fresh Debian 13 without its recommendations. Run as root (otherwise it
# exits 77, skipped); it needs Debian's archive, the mirror the host's apt uses.
#
#   bash scripts/test-in-trixie.sh [BUILD_DIR]
#       the whole stage, for the host's build in BUILD_DIR (default build/test)
#   bash scripts/test-in-trixie.sh --against-bookworm [BUILD_DIR]
#       the main window and scenes the host's package drew in Debian 13 against
#       those it drew in Debian 12, once both checks have run
#
# Everything is kept in BUILD_DIR/trixie: the base system and the downloaded
# packages in cache/ for the next run, the suite's log in suite.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/debian-chroot.sh
against=false
if [[ ${1:-} == --against-bookworm ]]; then
  against=true
  shift
fi
build=$(realpath "${1:-build/test}")
work=$build/trixie
pictures=$build/chroot-check/pictures

if $against; then
  first=$pictures/bookworm/no-recommends second=$pictures/trixie/no-recommends
  # Where the two systems draw in the same fonts, the pixels must be the same;
  # where the fonts differ, the clip check in each system has already shown
  # that no text is cut off, and only the size of the difference is told.
  if cmp -s "$first/fonts.txt" "$second/fonts.txt"; then
    echo "Debian 12 and 13 draw in the same fonts: the same pixels required"
    exec bash scripts/compare-pictures.sh "$first" "$second"
  fi
  echo "Debian 12 and 13 draw in other fonts:"
  diff "$first/fonts.txt" "$second/fonts.txt" | sed -n 's/^< /  Debian 12: /p; s/^> /  Debian 13: /p' || true
  exec bash scripts/compare-pictures.sh --count-only "$first" "$second"
fi

if [[ $(id -u) -ne 0 ]]; then
  echo "debootstrap and chroot need root" >&2
  exit 77
fi
bash scripts/ensure-packages.sh debootstrap lintian
began=$SECONDS
mkdir -p "$work"
cache=$work/cache
trap chroot_cleanup EXIT
chroot_base trixie "$cache/trixie"

# The host's package, made here from its build, as the suite's own is made
# only while the host's suite runs.
rm -rf "$work/bookworm-package"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/bookworm-package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
bookworm_package=$(find "$work/bookworm-package" -maxdepth 1 -name 'runovnik_*.deb')

# The sources as they are in the work tree, without any build.
root=$work/root
chroot_fresh "$cache/trixie" "$root" "$cache/archives"
mkdir -p "$root/src"
git ls-files -z --cached --others --exclude-standard | tar -c --null -T - | tar -x -C "$root/src"
# The suite's own chroot check makes its fresh Debian 13 from the same cache.
mkdir -p "$root/var/cache/runovnik-chroot"
mount --bind "$cache" "$root/var/cache/runovnik-chroot" && mounted+=("$root/var/cache/runovnik-chroot")
# Its Orca session and the host's take turns (see tests/screenreader/).
lock=()
if [[ -n ${RUNOVNIK_SCREEN_READER_LOCK:-} ]]; then
  touch "$RUNOVNIK_SCREEN_READER_LOCK" "$root/run/screen-reader.lock"
  mount --bind "$RUNOVNIK_SCREEN_READER_LOCK" "$root/run/screen-reader.lock" && mounted+=("$root/run/screen-reader.lock")
  lock=(RUNOVNIK_SCREEN_READER_LOCK=/run/screen-reader.lock)
fi

echo "trixie: the suite (log: $work/suite.log)"
start=$SECONDS
in_root "$root" env CI=true RUNOVNIK_CHROOT_CACHE=/var/cache/runovnik-chroot "${lock[@]}" \
  bash -c 'cd /src && bash scripts/test.sh --quick' >"$work/suite.log" 2>&1 ||
  { echo "trixie: the suite failed:" >&2; tail -n 60 "$work/suite.log" >&2; exit 1; }
grep -E '^[0-9]+% tests passed' "$work/suite.log" | sed 's/^/trixie: /'
echo "trixie: packages, build and suite in $((SECONDS - start)) s"

status=0
lint=(--fail-on "error,warning" --display-info)
package_dir=$root/src/build/test/tests/desktop/debian-package
rm -rf "$work/trixie-package"
mkdir -p "$work/trixie-package"
cp "$package_dir"/*.deb "$package_dir"/*.ddeb "$work/trixie-package/"
echo "Debian 12's lintian on the package built in Debian 13:"
lintian "${lint[@]}" "$work/trixie-package"/* || status=1
echo "Debian 13's lintian on the package built in Debian 12:"
cp "$work/bookworm-package"/*.deb "$work/bookworm-package"/*.ddeb "$root/tmp/"
in_root "$root" sh -c 'lintian "$@" /tmp/*.deb /tmp/*.ddeb' lintian "${lint[@]}" || status=1
chroot_remove "$root"

echo "the package built in Debian 12 in a fresh Debian 13:"
RUNOVNIK_CHROOT_CACHE=$cache bash scripts/check-package-in-chroot.sh --release trixie --no-recommends-only \
  "$build" "$(dirname "$bookworm_package")" || status=1
echo "trixie: the whole stage in $((SECONDS - began)) s"
exit "$status"
