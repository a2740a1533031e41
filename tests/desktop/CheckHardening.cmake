# Runs hardening-check on the packaged executable. Where its verdict is
# "unknown" or "no" for a reason other than the build (no fixed-size copy for
# the fortified functions to check, no stack frame large enough to probe, the
# C library's start files without control-flow markers, as in Debian 12), the
# flags are read back instead: from the debug information, which records
# each compilation's code-generation options, and, for the fortified
# functions, a preprocessor setting, from the compile commands.
#
# cmake -DHARDENING_CHECK=... -DREADELF=... -DEXECUTABLE=... -DDEBUG_FILE_TREE=...
#       -DCOMPILE_COMMANDS=... -DSOURCE_DIR=... -P this
cmake_minimum_required(VERSION 3.25)

# Debian 13's hardening-check also asks for AArch64's branch protection, which
# an amd64 program cannot have; its x86 counterpart is the control-flow
# integrity read back below.
set(skipped --nofortify --nocfprotection)
execute_process(COMMAND ${HARDENING_CHECK} --help OUTPUT_VARIABLE usage ERROR_QUIET)
execute_process(COMMAND uname -m OUTPUT_VARIABLE machine OUTPUT_STRIP_TRAILING_WHITESPACE)
if(usage MATCHES "--nobranchprotection" AND NOT machine STREQUAL "aarch64")
  list(APPEND skipped --nobranchprotection)
endif()
execute_process(COMMAND ${HARDENING_CHECK} ${skipped} ${EXECUTABLE}
  RESULT_VARIABLE result OUTPUT_VARIABLE report ERROR_VARIABLE report)
message(STATUS "${report}")
set(problems)
if(NOT result EQUAL 0)
  list(APPEND problems "hardening-check failed")
endif()

set(verdicts
  "Position Independent Executable: yes"
  "Stack protected: yes"
  "Read-only relocations: yes"
  "Immediate binding: yes")
foreach(verdict IN LISTS verdicts)
  string(FIND "${report}" " ${verdict}\n" at)
  if(at EQUAL -1)
    list(APPEND problems "not \"${verdict}\"")
  endif()
endforeach()

# name in the report # its undecided verdicts # the flag that decides it
set(undecided
  "Stack clash protection#unknown, no -fstack-clash-protection instructions found#-fstack-clash-protection"
  "Control flow integrity#no, not found!#-fcf-protection=full"
  "Fortify Source functions#(no, only unprotected functions found!|unknown, no protectable libc functions used)#-D_FORTIFY_SOURCE=")
set(flags_to_read)
foreach(row IN LISTS undecided)
  string(REPLACE "#" ";" row "${row}")
  list(GET row 0 name)
  list(GET row 2 flag)
  if(report MATCHES " ${name}: yes")
    continue()
  endif()
  list(GET row 1 undecided_verdict)
  if(NOT report MATCHES " ${name}: ${undecided_verdict}")
    list(APPEND problems "${name} is neither yes nor undecided")
  endif()
  list(APPEND flags_to_read ${flag})
endforeach()

file(GLOB_RECURSE debug_files ${DEBUG_FILE_TREE}/usr/lib/debug/*.debug)
execute_process(COMMAND ${READELF} --string-dump=.debug_str ${debug_files} OUTPUT_VARIABLE strings ERROR_QUIET)
string(REGEX MATCHALL "GNU C\\+\\+[^\n]*" producers "${strings}")
if(NOT producers)
  list(APPEND problems "no compilation is recorded in ${debug_files}")
endif()
foreach(flag IN LISTS flags_to_read)
  if(flag MATCHES "^-D")
    continue()
  endif()
  foreach(producer IN LISTS producers)
    string(FIND "${producer} " " ${flag} " at)
    if(at EQUAL -1)
      list(APPEND problems "compiled without ${flag}: ${producer}")
    endif()
  endforeach()
endforeach()

if("-D_FORTIFY_SOURCE=" IN_LIST flags_to_read)
  file(READ ${COMPILE_COMMANDS} commands)
  string(JSON count LENGTH "${commands}")
  math(EXPR last "${count} - 1")
  set(program_sources 0)
  foreach(index RANGE ${last})
    string(JSON file GET "${commands}" ${index} file)
    string(FIND "${file}" "${SOURCE_DIR}/src/" at)
    if(NOT at EQUAL 0)
      continue()
    endif()
    math(EXPR program_sources "${program_sources} + 1")
    string(JSON command GET "${commands}" ${index} command)
    if(NOT command MATCHES " -D_FORTIFY_SOURCE=[1-9]" OR NOT command MATCHES " -O[1-3s]")
      list(APPEND problems "${file} is compiled without the fortified functions: ${command}")
    endif()
  endforeach()
  if(program_sources EQUAL 0)
    list(APPEND problems "no source of the program in ${COMPILE_COMMANDS}")
  endif()
endif()

if(problems)
  string(REPLACE ";" "\n  " problems "${problems}")
  message(FATAL_ERROR "the packaged executable is not hardened:\n  ${problems}")
endif()
