# Builds the Debian packages from the build tree into OUTPUT and checks that
# the program's holds exactly its files, xz-compressed, with its dependencies
# and maintainer declared, that its changelog is of its version and signed by
# its maintainer, that the manual page names every package it depends on or
# recommends, that the tree it installs passes the AppStream check, and that
# the -dbgsym package holds the debug information of its executable.
#
# cmake -DCPACK=... -DCPACK_CONFIG=... -DDPKG_DEB=... -DDPKG_QUERY=... -DAPPSTREAMCLI=... -DDPKG_PARSECHANGELOG=...
#       -DREADELF=... -DAR=... -DCHANGELOG=... -DMANUAL_PAGE=... -DOUTPUT=... -DAPP_ID=...
#       -DVERSION=... -DMAINTAINER=... -P this
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${CPACK_CONFIG} -B ${OUTPUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB packages ${OUTPUT}/*.deb)
file(GLOB debug_packages ${OUTPUT}/*.ddeb)
list(LENGTH packages count)
if(NOT count EQUAL 1 OR NOT debug_packages MATCHES "/runovnik-dbgsym_${VERSION}_[a-z0-9]+\\.ddeb$")
  message(FATAL_ERROR "expected the program's package and its -dbgsym package in ${OUTPUT}, found: ${packages} ${debug_packages}")
endif()

set(expected
  ./usr/games/runovnik
  ./usr/share/man/man6/runovnik.6.gz
  ./usr/share/doc/runovnik/copyright
  ./usr/share/doc/runovnik/changelog.gz
  ./usr/share/applications/${APP_ID}.desktop
  ./usr/share/metainfo/${APP_ID}.metainfo.xml
  ./usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  list(APPEND expected ./usr/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()

execute_process(COMMAND ${DPKG_DEB} --contents ${packages}
  RESULT_VARIABLE result OUTPUT_VARIABLE contents ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "dpkg-deb --contents failed: ${error}")
endif()
string(REPLACE "\n" ";" lines "${contents}")
set(files)
set(problems)
foreach(line IN LISTS lines)
  # mode owner size date time path; directories end in "/"
  if(NOT line MATCHES "^([^ ]+) +([^ ]+) .* (\\./[^ ]*)$")
    continue()
  endif()
  set(mode ${CMAKE_MATCH_1})
  set(owner ${CMAKE_MATCH_2})
  set(path ${CMAKE_MATCH_3})
  if(path MATCHES "/$")
    continue()
  endif()
  list(APPEND files ${path})
  if(NOT owner STREQUAL "root/root")
    list(APPEND problems "${path} is owned by ${owner}")
  endif()
  if(path STREQUAL "./usr/games/runovnik")
    if(NOT mode STREQUAL "-rwxr-xr-x")
      list(APPEND problems "${path} has mode ${mode}")
    endif()
  elseif(NOT mode STREQUAL "-rw-r--r--")
    list(APPEND problems "${path} has mode ${mode}")
  endif()
endforeach()
foreach(path IN LISTS expected)
  if(NOT path IN_LIST files)
    list(APPEND problems "missing ${path}")
  endif()
endforeach()
foreach(path IN LISTS files)
  if(NOT path IN_LIST expected)
    list(APPEND problems "unexpected ${path}")
  endif()
endforeach()

function(field package name out)
  execute_process(COMMAND ${DPKG_DEB} --field ${package} ${name}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
field(${packages} Depends depends)
field(${packages} Recommends recommends)
field(${packages} Package package)
field(${packages} Version version)
field(${packages} Maintainer maintainer)
if(NOT package STREQUAL "runovnik" OR NOT version STREQUAL VERSION)
  list(APPEND problems "package ${package} version ${version}")
endif()
# Without the fonts the fixed layout cuts captions off, so they are required.
set(fonts fonts-wine fonts-liberation2 fonts-blankenburg)
foreach(library IN LISTS fonts ITEMS libc6 libstdc\\+\\+6)
  if(NOT depends MATCHES "(^|, )${library}( |,|$)")
    list(APPEND problems "Depends lacks ${library}: ${depends}")
  endif()
endforeach()
# One package for every release that has its libraries: no exact version.
if(depends MATCHES "\\(= ")
  list(APPEND problems "Depends pins an exact version: ${depends}")
endif()
if(NOT recommends STREQUAL "qt6-wayland, qt6-translations-l10n")
  list(APPEND problems "Recommends: ${recommends}")
endif()
if(NOT maintainer STREQUAL MAINTAINER)
  list(APPEND problems "Maintainer: ${maintainer}, configured: ${MAINTAINER}")
endif()
file(READ ${MANUAL_PAGE} manual)
string(REPLACE ", " ";" recommended "${recommends}")
foreach(name IN LISTS fonts recommended)
  string(REPLACE "-" "\\-" written "${name}")
  string(FIND "${manual}" "${written}" at)
  if(at EQUAL -1)
    list(APPEND problems "the manual page does not name ${name}")
  endif()
endforeach()
foreach(name IN ITEMS Version Maintainer)
  execute_process(COMMAND ${DPKG_PARSECHANGELOG} --file ${CHANGELOG} --show-field ${name}
    OUTPUT_VARIABLE logged OUTPUT_STRIP_TRAILING_WHITESPACE)
  string(TOLOWER ${name} lower)
  if(NOT logged STREQUAL ${lower})
    list(APPEND problems "the changelog's latest entry has ${name} ${logged}")
  endif()
endforeach()
foreach(file IN LISTS packages debug_packages)
  execute_process(COMMAND ${AR} t ${file} OUTPUT_VARIABLE members)
  if(NOT members MATCHES "(^|\n)data\\.tar\\.xz\n")
    list(APPEND problems "${file} holds no data.tar.xz: ${members}")
  endif()
endforeach()

# The unpacked tree as a software centre would see it: the metainfo, its
# launcher and its icons together.
set(tree ${OUTPUT}/tree)
execute_process(COMMAND ${DPKG_DEB} --extract ${packages} ${tree} RESULT_VARIABLE result)
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${tree}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  list(APPEND problems "appstreamcli validate-tree:\n${log}")
endif()

# Each Qt library the executable needs, by the name of the package that holds
# it here (a release may rename the package, as Debian 13 did).
execute_process(COMMAND ${READELF} --dynamic ${tree}/usr/games/runovnik OUTPUT_VARIABLE dynamic)
string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[libQt6[A-Za-z]+\\.so[.0-9]*\\]" qt_needed "${dynamic}")
if(qt_needed STREQUAL "")
  list(APPEND problems "the executable needs no Qt library:\n${dynamic}")
endif()
foreach(entry IN LISTS qt_needed)
  string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" soname "${entry}")
  execute_process(COMMAND ${DPKG_QUERY} --search "*/${soname}" OUTPUT_VARIABLE owners RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT owners MATCHES "^([a-z0-9.+-]+)(:[a-z0-9]+)?: ")
    list(APPEND problems "no package here holds ${soname}: ${owners}")
  elseif(NOT depends MATCHES "(^|, )${CMAKE_MATCH_1}( |,|$)")
    list(APPEND problems "Depends lacks ${CMAKE_MATCH_1}, which holds ${soname}: ${depends}")
  endif()
endforeach()

# The debug information of exactly the executable, by its build ID, and the
# program's own documentation.
execute_process(COMMAND ${READELF} --notes ${tree}/usr/games/runovnik OUTPUT_VARIABLE notes)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  list(APPEND problems "the executable has no build ID:\n${notes}")
endif()
set(debug_expected ./usr/lib/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug
  "./usr/share/doc/runovnik-dbgsym -> runovnik")
execute_process(COMMAND ${DPKG_DEB} --contents ${debug_packages} OUTPUT_VARIABLE debug_contents)
string(REGEX MATCHALL "\\./[^\n]*[^/\n]\n" debug_files "${debug_contents}")
string(REPLACE "\n" "" debug_files "${debug_files}")
if(NOT debug_files STREQUAL debug_expected)
  list(APPEND problems "the -dbgsym package holds ${debug_files}, expected ${debug_expected}")
endif()
# dpkg checks the installed files against md5sums by these paths.
foreach(file IN LISTS packages debug_packages)
  execute_process(COMMAND ${DPKG_DEB} --info ${file} md5sums OUTPUT_VARIABLE sums)
  execute_process(COMMAND ${DPKG_DEB} --contents ${file} OUTPUT_VARIABLE listing)
  string(REGEX MATCHALL "[0-9a-f]+  [^\n]+" sums "${sums}")
  foreach(sum IN LISTS sums)
    string(REGEX REPLACE "^[0-9a-f]+  " "./" path "${sum}")
    string(FIND "${listing}" " ${path}\n" at)
    if(at EQUAL -1)
      list(APPEND problems "${file}: md5sums names ${path}, which it does not hold")
    endif()
  endforeach()
  if(NOT sums)
    list(APPEND problems "${file} has no md5sums")
  endif()
endforeach()
field(${debug_packages} Depends debug_depends)
if(NOT debug_depends STREQUAL "runovnik (= ${VERSION})")
  list(APPEND problems "the -dbgsym package depends on ${debug_depends}")
endif()
execute_process(COMMAND ${DPKG_DEB} --extract ${debug_packages} ${OUTPUT}/debug-tree RESULT_VARIABLE result)
list(GET debug_expected 0 debug_file)
execute_process(COMMAND ${READELF} --string-dump=.debug_line_str ${OUTPUT}/debug-tree/${debug_file}
  OUTPUT_VARIABLE names ERROR_QUIET)
if(NOT names MATCHES "\\]  \\./src/ui/startup/main\\.cpp\n")
  list(APPEND problems "the debug information does not describe the program's main.cpp")
endif()

if(problems)
  string(REPLACE ";" "\n  " problems "${problems}")
  message(FATAL_ERROR "the Debian package is not right:\n  ${problems}\nits contents:\n${contents}")
endif()
message(STATUS "${packages}: ${count} package, Depends: ${depends}")
