# The Debian packages each command needs; sourced by the other scripts.
# shellcheck disable=SC2034
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev libgl-dev libfontconfig-dev fonts-wine fonts-liberation2 fonts-blankenburg)
# Draws the icon's bitmaps from its SVG.
BUILD_PACKAGES+=(librsvg2-bin)
# Qt's own words (context menus, standard buttons) under a Czech locale, read at run time.
BUILD_PACKAGES+=(qt6-translations-l10n)
# Qt's private headers: the program has Qt set the locale before its font thread starts.
BUILD_PACKAGES+=(qt6-base-private-dev)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" googletest libgtest-dev libgmock-dev libbenchmark-dev)
# Sanitizers, fuzzing and static analysis.
TEST_PACKAGES+=(clang-14 libclang-rt-14-dev clang-tidy-14 cppcheck)
# The start-up benchmark under a private X server, and callgrind's counts.
TEST_PACKAGES+=(xvfb libx11-dev libxdamage-dev valgrind)
# Validate the desktop file and the metainfo, and build the Debian package.
TEST_PACKAGES+=(desktop-file-utils appstream dpkg-dev file)
# Check the package with lintian and the metainfo strictly, and start the
# program under a headless Wayland compositor and on X11 to read what its
# windows tell the desktop.
TEST_PACKAGES+=(lintian appstream-util weston qt6-wayland x11-utils)
# The reference for the converter's logarithm and decimal reading.
TEST_PACKAGES+=(libmpfr-dev)
# What a blind player hears: the screen reader Orca on a private desktop, its
# speech written to files, driven by real key events; the Czech locale is
# generated from the locales package's sources when the system lacks it.
SCREEN_READER_PACKAGES=(orca speech-dispatcher at-spi2-core dbus-daemon dbus-bin openbox xdotool xvfb locales)
TEST_PACKAGES+=("${SCREEN_READER_PACKAGES[@]}")
