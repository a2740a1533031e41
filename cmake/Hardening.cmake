# Debian's hardening flags (stack protector, fortified functions, read-only
# relocations resolved at start), as dpkg-buildflags gives them, for every
# target, and two that Debian 12's dpkg-buildflags does not give yet: probes
# of large stack frames and the control-flow markers. Without dpkg-buildflags
# the same flags are used as written here.
option(RUNOVNIK_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
# Whether the program is built as a release of it would be, with every flag.
set(RUNOVNIK_FULLY_HARDENED OFF)
# WebAssembly has no native stack to protect nor relocations to make read-only.
if(NOT RUNOVNIK_HARDENING OR EMSCRIPTEN)
  return()
endif()

set(hardening_cppflags -D_FORTIFY_SOURCE=2)
set(hardening_cxxflags -fstack-protector-strong -Wformat -Werror=format-security)
set(hardening_ldflags -Wl,-z,relro -Wl,-z,now)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
  # A cross build names its Debian architecture in its toolchain file.
  set(target_architecture)
  if(RUNOVNIK_DEB_HOST_ARCH)
    set(target_architecture DEB_HOST_ARCH=${RUNOVNIK_DEB_HOST_ARCH})
  endif()
  # Only the hardening: the build type chooses optimisation and debug
  # information, and the reproducible-build prefix maps would name this tree.
  foreach(kind IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env
        "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-all"
        "DEB_CXXFLAGS_MAINT_STRIP=-g -O2"
        ${target_architecture}
        ${DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE result)
    if(result EQUAL 0)
      string(TOLOWER ${kind} lower)
      separate_arguments(hardening_${lower} UNIX_COMMAND "${flags}")
    endif()
  endforeach()
endif()

include(CheckCXXCompilerFlag)
foreach(flag IN ITEMS -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "RUNOVNIK_HAVE${flag}" have)
  check_cxx_compiler_flag(${flag} ${have})
  if(${have} AND NOT flag IN_LIST hardening_cxxflags)
    list(APPEND hardening_cxxflags ${flag})
  endif()
endforeach()

# AddressSanitizer misses what the fortified functions do, and glibc warns
# about fortifying unoptimised code.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize=([a-z,]*,)?address" OR RUNOVNIK_FUZZ)
  list(FILTER hardening_cppflags EXCLUDE REGEX "^-D_FORTIFY_SOURCE=")
elseif(NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT CMAKE_CXX_FLAGS MATCHES "-fsanitize=")
  set(RUNOVNIK_FULLY_HARDENED ON)
endif()
list(TRANSFORM hardening_cppflags REPLACE "^(-D_FORTIFY_SOURCE=.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")

add_compile_options(${hardening_cppflags} ${hardening_cxxflags})
add_link_options(${hardening_ldflags})
message(STATUS "Hardening: ${hardening_cppflags} ${hardening_cxxflags} ${hardening_ldflags}")
