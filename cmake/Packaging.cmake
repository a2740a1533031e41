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

# A build with debug information gives them to a -dbgsym package beside the
# stripped program; one without is only stripped.
if(CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
  set(CPACK_STRIP_FILES OFF)
  set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
else()
  set(CPACK_STRIP_FILES ON)
endif()

set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${RUNOVNIK_PACKAGE_MAINTAINER}")
# The executable lies in /usr/games, where Debian wants a game's.
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Qt and the C++ run time, as dpkg-shlibdeps finds them in the executable,
# come before these.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows' fixed layout is measured in these faces: in any other, captions
# are cut off.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-liberation2, fonts-blankenburg")
# The program falls back to X11 without the Wayland plugin and to Qt's English
# words without its translations. The manual page names each.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${RUNOVNIK_HOMEPAGE_URL}")

# cpack reads the date its archives give every file from the environment.
configure_file(${CMAKE_CURRENT_LIST_DIR}/CPackSourceDate.cmake.in ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackSourceDate.cmake)
# CPack lists the -dbgsym package's files in its md5sums by their paths in the
# build tree, which dpkg cannot check and which differ from build to build.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/CPackFixDebugSums.cmake)

set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build/" "/build-[^/]*/")
include(CPack)
