# A Debian package of the installed program: cpack -G DEB in the build tree.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME runovnik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Runovník developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the spell formulas of a role-playing game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Runovník is a small desktop calculator with a Czech user interface for the\n"
  "magic rules of a tabletop role-playing game. Pick one of thirteen spell\n"
  "formulas, step its parameters while the difficulty and the sphere follow,\n"
  "add modifiers and traits, and convert game bonuses into metres, kilograms\n"
  "and game time and back.")
set(CPACK_STRIP_FILES ON)

# No real person or address stands behind the package yet.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Runovník maintainers <maintainers@runovnik.invalid>")
# The executable lies in /usr/games, where Debian wants a game's.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Qt and the C++ run time, as dpkg-shlibdeps finds them in the executable.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program falls back to other faces without the fonts, to X11 without the
# Wayland plugin and to Qt's English words without its translations, so none
# is required. The manual page names each.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wine, fonts-liberation2, fonts-blankenburg, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RUNOVNIK_HOMEPAGE_URL}")

set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/")
include(CPack)
