# Registers one ctest test for each GoogleTest suite of a test program, so
# that a suite's tests share one process (and its start-up) instead of one
# process a test. ctest reads the list from the program when it starts
# (cmake/SuiteTestsList.cmake) and reads it again only once the program has
# changed.
#
#   tw_add_suite_tests(TARGET tw_tests TIMEOUT 1800 ENVIRONMENT "A=1;B=2" PARTS "Tour=4"
#                      LONG "Walks")
#
# PARTS cuts a suite of few, long tests that walk a table (the tour) into N
# processes, each told TW_SUITE_PART=k/N and walking its own share of rows.
# LONG names small suites that still take long (a test that walks the whole
# tour): each runs in a process of its own, started among the first, so that
# a run that has not yet measured its tests does not end waiting on them.
set(TW_SUITE_TESTS_LIST "${CMAKE_CURRENT_LIST_DIR}/SuiteTestsList.cmake")
function(tw_add_suite_tests)
  cmake_parse_arguments(ARG "" "TARGET;TIMEOUT" "ENVIRONMENT;PARTS;LONG" ${ARGN})
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_suites_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(TW_PROGRAM [==[$<TARGET_FILE:${ARG_TARGET}>]==])
set(TW_LISTED [==[${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}_suites.cmake]==])
set(TW_TIMEOUT ${ARG_TIMEOUT})
set(TW_ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])
set(TW_PARTS [==[${ARG_PARTS}]==])
set(TW_LONG [==[${ARG_LONG}]==])
include([==[${TW_SUITE_TESTS_LIST}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
