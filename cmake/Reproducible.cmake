# The same sources give the same package, byte for byte, wherever and
# whenever they are built.

# The date every generated file claims, as Debian's tools read it: the
# changelog's latest entry unless SOURCE_DATE_EPOCH is set when configuring.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(RUNOVNIK_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  file(STRINGS ${PROJECT_SOURCE_DIR}/data/changelog.in trailer REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT trailer MATCHES "^ -- .*  ([^ ].*)$")
    message(FATAL_ERROR "The changelog's latest entry has no date: ${trailer}")
  endif()
  execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%s
    OUTPUT_VARIABLE RUNOVNIK_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0 OR NOT RUNOVNIK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR "date cannot read the changelog's date \"${CMAKE_MATCH_1}\"")
  endif()
endif()
# Qt's resource compiler stores each file's date, that of the icons' build
# unless told otherwise.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
  "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${RUNOVNIK_SOURCE_DATE_EPOCH}")

# Debug information and any file name in the code name the trees relative to
# themselves. The build tree's map comes last so that it wins inside a source
# tree.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-ffile-prefix-map=a=b RUNOVNIK_HAVE_FILE_PREFIX_MAP)
if(RUNOVNIK_HAVE_FILE_PREFIX_MAP)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
