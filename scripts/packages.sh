# The Debian packages each command needs; sourced by the other scripts.
# shellcheck disable=SC2034

# Where Debian 12 and 13 name a package differently, the names of the
# release the packages go on.
DEBIAN_RELEASE=$(. /etc/os-release && echo "${VERSION_CODENAME:-${VERSION_ID:-}}")
case $DEBIAN_RELEASE in
  bookworm | 12) CLANG_VERSION=14 ;;
  trixie | 13) CLANG_VERSION=19 ;;
  *)
    echo "Debian 12 (bookworm) and 13 (trixie) are supported, not '$DEBIAN_RELEASE': using Debian 13's package names" >&2
    CLANG_VERSION=19
    ;;
esac
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev libfontconfig-dev fonts-wine fonts-liberation2 fonts-blankenburg)
# Draws the icon's bitmaps from its SVG.
BUILD_PACKAGES+=(librsvg2-bin)
# Qt's own words (context menus, standard buttons) under a Czech locale, read at run time.
BUILD_PACKAGES+=(qt6-translations-l10n)
# The test suite (scripts/test.sh --quick), here and in the Debian 13 chroot.
SUITE_PACKAGES=("${BUILD_PACKAGES[@]}" googletest libgtest-dev libgmock-dev libbenchmark-dev)
# The rules' tests built for arm64 and run under qemu, and for WebAssembly and
# run under node; both build GoogleTest from its sources.
CROSS_PACKAGES=(cmake make googletest g++-aarch64-linux-gnu qemu-user-static emscripten)
# Sanitizers, fuzzing and static analysis.
ANALYSIS_PACKAGES=("clang-$CLANG_VERSION" "libclang-rt-$CLANG_VERSION-dev" "clang-tidy-$CLANG_VERSION" cppcheck)
# The start-up benchmark under a private X server, and callgrind's counts.
SUITE_PACKAGES+=(xvfb libx11-dev libxdamage-dev valgrind)
# Validate the desktop file and the metainfo, and build the Debian package.
SUITE_PACKAGES+=(desktop-file-utils appstream dpkg-dev file)
# Check the package with lintian and the metainfo strictly, and start the
# program under a headless Wayland compositor and on X11 to read what its
# windows tell the desktop.
SUITE_PACKAGES+=(lintian appstream-util weston qt6-wayland x11-utils)
# hardening-check, and what tells how two builds of the package differ.
SUITE_PACKAGES+=(devscripts diffoscope-minimal)
# The reference for the converter's logarithm and decimal reading, and
# Unicode's table of grapheme cluster boundaries.
SUITE_PACKAGES+=(libmpfr-dev unicode-data)
# The web edition: the rules compiled to WebAssembly, its fonts made into
# WOFF2, its icons drawn, and the browsers its tests drive. npm comes with
# some builds of nodejs and as a package of its own with Debian's.
WEB_PACKAGES=(cmake make g++ emscripten woff2 fonttools fonts-liberation2 fonts-blankenburg librsvg2-bin nodejs)
WEB_TEST_PACKAGES=("${WEB_PACKAGES[@]}" chromium firefox-esr)
# What a blind player hears: the screen reader Orca on a private desktop, its
# speech written to files, driven by real key events; the Czech locale is
# generated from the locales package's sources when the system lacks it.
SCREEN_READER_PACKAGES=(orca speech-dispatcher at-spi2-core dbus-daemon dbus-bin openbox xdotool xvfb locales)
SUITE_PACKAGES+=("${SCREEN_READER_PACKAGES[@]}")
# The web edition is heard under Orca in both browsers as well.
WEB_TEST_PACKAGES+=("${SCREEN_READER_PACKAGES[@]}")
# The package installed into fresh Debian systems, and their pictures compared.
SUITE_PACKAGES+=(debootstrap imagemagick)
# The whole test command.
TEST_PACKAGES=("${SUITE_PACKAGES[@]}" "${CROSS_PACKAGES[@]}" "${ANALYSIS_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}")
