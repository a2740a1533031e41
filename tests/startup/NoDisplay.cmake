# Runs the program with no display, then with one that nobody serves, and
# expects one line saying so and exit code 1: no abort, no core dump.
function(expect_no_display display expected_reason)
  if(display STREQUAL "")
    set(display_setting --unset=DISPLAY)
  else()
    set(display_setting DISPLAY=${display})
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=QT_QPA_PLATFORM --unset=WAYLAND_DISPLAY ${display_setting} ${PROGRAM}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 30)
  set(expected "runovnik: no display to open the window on (${expected_reason})\n")
  if(NOT result STREQUAL "1")
    message(FATAL_ERROR "DISPLAY '${display}': exit '${result}', expected 1; it said:\n${errors}")
  endif()
  if(NOT errors STREQUAL expected OR NOT output STREQUAL "")
    message(FATAL_ERROR "DISPLAY '${display}': it said\n${output}${errors}\nexpected\n${expected}")
  endif()
endfunction()

expect_no_display("" "DISPLAY is not set")
expect_no_display(":987" "could not connect to display :987")
