# WebAssembly through Debian's emscripten, for the tests under node and for
# the web edition in a browser. Only what both need is set here; how a program
# is loaded (node or a page) is each target's own link option.
if(NOT EMSCRIPTEN_ROOT_PATH)
  find_program(RUNOVNIK_EM_CONFIG em-config REQUIRED)
  execute_process(COMMAND ${RUNOVNIK_EM_CONFIG} EMSCRIPTEN_ROOT
    OUTPUT_VARIABLE EMSCRIPTEN_ROOT_PATH OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endif()
# Emscripten's own file calls the machine "x86" unless told otherwise, which
# would pass it off as one with the x87 format.
set(EMSCRIPTEN_SYSTEM_PROCESSOR wasm32)
include(${EMSCRIPTEN_ROOT_PATH}/cmake/Modules/Platform/Emscripten.cmake)

# The rules report their errors as exceptions; emscripten turns catching them
# off unless asked, at compile and at link time alike.
set(CMAKE_CXX_FLAGS_INIT -fexceptions)
set(CMAKE_C_FLAGS_INIT -fexceptions)
set(CMAKE_EXE_LINKER_FLAGS_INIT -fexceptions)

# The linker runs emscripten's JavaScript optimiser under node, which needs
# Debian's acorn; a node that is not Debian's does not look where it lies.
set(RUNOVNIK_NODE_MODULES /usr/share/nodejs CACHE PATH "Where emscripten's JavaScript tools find acorn")
set(ENV{NODE_PATH} ${RUNOVNIK_NODE_MODULES})
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${RUNOVNIK_NODE_MODULES})
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${RUNOVNIK_NODE_MODULES})
