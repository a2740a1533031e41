# Runs the program on the offscreen platform for a few seconds with the
# locale logger preloaded (PRELOAD), and expects fontconfig on the font thread to have read the locale,
# always its own one.
set(log ${WORK}/locale.log)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LD_PRELOAD=${PRELOAD}
    RUNOVNIK_LOCALE_LOG=${log} ASAN_OPTIONS=verify_asan_link_order=0 ${PROGRAM}
  TIMEOUT 4
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT EXISTS ${log})
  message(FATAL_ERROR "nothing was logged (${result}):\n${errors}")
endif()
file(STRINGS ${log} all)
set(own ${all})
list(FILTER own INCLUDE REGEX "^own ")
set(global ${all})
list(FILTER global INCLUDE REGEX "^global ")
set(settings ${all})
list(FILTER settings INCLUDE REGEX "^setlocale ")
list(REMOVE_DUPLICATES own)
string(REPLACE ";" "\n" all "${all}")
if(NOT global STREQUAL "")
  message(FATAL_ERROR "the font thread read the process's locale:\n${all}")
endif()
if(own STREQUAL "" OR settings STREQUAL "")
  message(FATAL_ERROR "expected the font thread to read its locale and the program to set the process's, the log reads:\n${all}")
endif()
message(STATUS "the font thread read only its own locale (${own}); the process's was set by ${settings}")
