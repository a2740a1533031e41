# Builds the Debian package from the build tree into OUTPUT and checks that it
# holds exactly the program's files, with its dependencies declared, that its
# changelog is of its version, that the manual page names every recommended
# package, and that the tree it installs passes the AppStream check.
#
# cmake -DCPACK=... -DCPACK_CONFIG=... -DDPKG_DEB=... -DAPPSTREAMCLI=... -DDPKG_PARSECHANGELOG=...
#       -DCHANGELOG=... -DMANUAL_PAGE=... -DOUTPUT=... -DAPP_ID=... -DVERSION=... -P this
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${CPACK} -G DEB --config ${CPACK_CONFIG} -B ${OUTPUT}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()
file(GLOB packages ${OUTPUT}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package in ${OUTPUT}, found: ${packages}")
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

function(field name out)
  execute_process(COMMAND ${DPKG_DEB} --field ${packages} ${name}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
field(Depends depends)
field(Recommends recommends)
field(Package package)
field(Version version)
if(NOT package STREQUAL "runovnik" OR NOT version STREQUAL VERSION)
  list(APPEND problems "package ${package} version ${version}")
endif()
foreach(library IN ITEMS libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc\\+\\+6)
  if(NOT depends MATCHES "(^|, )${library}( |,|$)")
    list(APPEND problems "Depends lacks ${library}: ${depends}")
  endif()
endforeach()
if(NOT recommends STREQUAL "fonts-wine, fonts-liberation2, fonts-blankenburg, qt6-wayland, qt6-translations-l10n")
  list(APPEND problems "Recommends: ${recommends}")
endif()
file(READ ${MANUAL_PAGE} manual)
string(REPLACE ", " ";" recommended "${recommends}")
foreach(name IN LISTS recommended)
  string(REPLACE "-" "\\-" written "${name}")
  string(FIND "${manual}" "${written}" at)
  if(at EQUAL -1)
    list(APPEND problems "the manual page does not name ${name}")
  endif()
endforeach()
execute_process(COMMAND ${DPKG_PARSECHANGELOG} --file ${CHANGELOG} --show-field Version
  OUTPUT_VARIABLE logged OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT logged STREQUAL version)
  list(APPEND problems "the changelog's latest entry is of version ${logged}")
endif()

# The unpacked tree as a software centre would see it: the metainfo, its
# launcher and its icons together.
set(tree ${OUTPUT}/tree)
execute_process(COMMAND ${DPKG_DEB} --extract ${packages} ${tree} RESULT_VARIABLE result)
execute_process(COMMAND ${APPSTREAMCLI} validate-tree --no-net ${tree}
  RESULT_VARIABLE result OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT result EQUAL 0)
  list(APPEND problems "appstreamcli validate-tree:\n${log}")
endif()

if(problems)
  string(REPLACE ";" "\n  " problems "${problems}")
  message(FATAL_ERROR "the Debian package is not right:\n  ${problems}\nits contents:\n${contents}")
endif()
message(STATUS "${packages}: ${count} package, Depends: ${depends}")
