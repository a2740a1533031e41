# Runs the program on the offscreen platform for a few seconds with the
# locale-order logger preloaded (PRELOAD), and expects the locale to have
# been set before the first thread started and never after.
set(log ${WORK}/locale-order.log)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LD_PRELOAD=${PRELOAD}
    RUNOVNIK_LOCALE_ORDER_LOG=${log} ASAN_OPTIONS=verify_asan_link_order=0 ${PROGRAM}
  TIMEOUT 4
  RESULT_VARIABLE result
  ERROR_VARIABLE errors)
if(NOT EXISTS ${log})
  message(FATAL_ERROR "nothing was logged (${result}):\n${errors}")
endif()
file(STRINGS ${log} events)
list(FIND events "thread" first_thread)
list(FILTER events INCLUDE REGEX "^setlocale")
file(STRINGS ${log} all)
if(events STREQUAL "" OR first_thread EQUAL -1)
  message(FATAL_ERROR "expected a setting of the locale and a thread, the log reads:\n${all}")
endif()
list(SUBLIST all ${first_thread} -1 after_first_thread)
list(FILTER after_first_thread INCLUDE REGEX "^setlocale")
if(NOT after_first_thread STREQUAL "")
  string(REPLACE ";" "\n" all "${all}")
  message(FATAL_ERROR "the locale was set after a thread had started:\n${all}")
endif()
