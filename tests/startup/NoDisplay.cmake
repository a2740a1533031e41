# Starts the program where it cannot open its window, once per row of the
# table below, and expects exit code 1 and that row's line alone on the error
# stream: no abort, no core dump, nothing else said. Then once where it can. PROGRAM is the program,
# QT_PLATFORMS the folder of Qt's platform plugins, WORK a folder of the test.
file(REMOVE_RECURSE ${WORK})
# No compositor and no display is found in an empty runtime folder.
file(MAKE_DIRECTORY ${WORK}/runtime)
file(CHMOD ${WORK}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

# The program beside a Qt that lacks the Wayland plugin, as where qt6-wayland
# is not installed: Qt reads qt.conf from the program's folder.
set(without_wayland ${WORK}/without-wayland/runovnik)
file(MAKE_DIRECTORY ${WORK}/without-wayland/plugins/platforms)
file(COPY ${PROGRAM} DESTINATION ${WORK}/without-wayland)
file(WRITE ${WORK}/without-wayland/qt.conf "[Paths]\nPlugins=plugins\n")
file(GLOB plugins ${QT_PLATFORMS}/*.so)
foreach(plugin IN LISTS plugins)
  get_filename_component(name ${plugin} NAME)
  if(NOT name MATCHES "wayland")
    file(CREATE_LINK ${plugin} ${WORK}/without-wayland/plugins/platforms/${name} SYMBOLIC)
  endif()
endforeach()

set(failures "")
# expect(ROW PROGRAM LINE [ENV setting...] [ARGS argument...]); LINE is a
# regular expression when it starts with "^".
function(expect row program expected)
  cmake_parse_arguments(PARSE_ARGV 3 run "" "" "ENV;ARGS")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
      --unset=XDG_SESSION_TYPE --unset=QT_QPA_PLATFORM_PLUGIN_PATH --unset=QT_PLUGIN_PATH
      XDG_RUNTIME_DIR=${WORK}/runtime ${run_ENV} ${program} ${run_ARGS}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 60)
  if(expected MATCHES "^\\^")
    string(REGEX MATCH "${expected}" matched "${errors}")
    set(said_it "${matched}")
  elseif(errors STREQUAL "${expected}\n")
    set(said_it TRUE)
  else()
    set(said_it "")
  endif()
  if(NOT result STREQUAL "1" OR NOT output STREQUAL "" OR said_it STREQUAL "")
    set(failures "${failures}\n${row}: exit '${result}', it said\n${output}${errors}expected\n${expected}\n" PARENT_SCOPE)
  else()
    message(STATUS "${row}: ${errors}")
  endif()
endfunction()

set(lead "runovnik: no display to open the window on")
set(no_wayland_plugin
  "runovnik: cannot use the Wayland display: Qt's Wayland plugin is not installed (install the package qt6-wayland)")
set(no_foo "^runovnik: the platform \"foo\" is not available \\(available: [a-z, -]*xcb[a-z, -]*\\)\n$")

expect(NoDisplay ${PROGRAM} "${lead} (DISPLAY is not set)")
expect(UnservedDisplay ${PROGRAM} "${lead} (could not connect to display :987)" ENV DISPLAY=:987)
expect(BrokenFontconfigFile ${PROGRAM} "${lead} (DISPLAY is not set)" ENV FONTCONFIG_FILE=${WORK}/missing/fonts.conf)
expect(WaylandWithoutCompositor ${PROGRAM} "${lead} (could not connect to the Wayland display \"wayland-0\")"
  ENV QT_QPA_PLATFORM=wayland)
expect(WaylandSessionWithoutEither ${PROGRAM}
  "${lead} (could not connect to the Wayland display \"runovnik-none\"; DISPLAY is not set)"
  ENV WAYLAND_DISPLAY=runovnik-none XDG_SESSION_TYPE=wayland)
expect(UnknownPlatform ${PROGRAM} "${no_foo}" ENV QT_QPA_PLATFORM=foo DISPLAY=:987)
expect(UnknownPlatformOnTheCommandLine ${PROGRAM} "${no_foo}" ENV DISPLAY=:987 ARGS -platform foo)
expect(WaylandAskedWithoutThePlugin ${without_wayland} "${no_wayland_plugin}" ENV QT_QPA_PLATFORM=wayland)
expect(WaylandSessionWithoutThePlugin ${without_wayland} "${no_wayland_plugin}" ENV WAYLAND_DISPLAY=wayland-0)
expect(WaylandSessionTypeWithoutThePlugin ${without_wayland} "${no_wayland_plugin}" ENV XDG_SESSION_TYPE=wayland)
expect(WithoutThePluginNoDisplay ${without_wayland} "${lead} (DISPLAY is not set)")

# Where the start goes on, what was held back meanwhile is told after all:
# the program runs until it has told it, ended or a minute has passed.
find_program(BASH bash REQUIRED)
set(until_told [=[
  "$0" 2>"$1" &
  program=$!
  until grep -q "Fontconfig error" "$1" || ! kill -0 "$program" 2>/dev/null || ((SECONDS > 60)); do sleep 0.1; done
  kill "$program" 2>/dev/null
  wait "$program"
  cat "$1" >&2
]=])
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen FONTCONFIG_FILE=${WORK}/missing/fonts.conf
    ${BASH} -c "${until_told}" ${PROGRAM} ${WORK}/started.log
  ERROR_VARIABLE errors)
if(NOT errors MATCHES "Fontconfig error")
  set(failures "${failures}\nStarted: fontconfig's complaint was not told, it said\n${errors}")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
