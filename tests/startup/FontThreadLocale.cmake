# Runs the program on the offscreen platform with the locale logger preloaded
# (PRELOAD), which ends it once the font thread is over, and expects fontconfig on the font thread to have read the locale,
# always its own one.
set(log ${WORK}/locale.log)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LD_PRELOAD=${PRELOAD}
    RUNOVNIK_LOCALE_LOG=${log} ASAN_OPTIONS=verify_asan_link_order=0 ${PROGRAM}
  TIMEOUT 60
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
list(FIND all "joined" joined)
string(REPLACE ";" "\n" all "${all}")
if(NOT global STREQUAL "")
  message(FATAL_ERROR "the font thread read the process's locale:\n${all}")
endif()
if(NOT result EQUAL 0 OR joined EQUAL -1 OR own STREQUAL "" OR settings STREQUAL "")
  message(FATAL_ERROR "expected the font thread to read its locale, the program to set the process's and to end "
    "once the font thread was joined (${result}); the log reads:\n${all}\n${errors}")
endif()
message(STATUS "the font thread read only its own locale (${own}); the process's was set by ${settings}")
