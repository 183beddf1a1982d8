# Run by ctest as it starts (see SuiteTests.cmake): one test a suite of
# TW_PROGRAM, written to TW_LISTED and included from there.
if(NOT EXISTS "${TW_PROGRAM}")
  add_test(TEST_PROGRAM_NOT_BUILT "${TW_PROGRAM}")
  return()
endif()
if(NOT EXISTS "${TW_LISTED}" OR "${TW_PROGRAM}" IS_NEWER_THAN "${TW_LISTED}")
  execute_process(COMMAND "${TW_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TW_PROGRAM} --gtest_list_tests failed (${result})")
  endif()
  string(REPLACE "\n" ";" lines "${output}")
  # A suite's line stands flush left and ends with a dot, or with a dot and
  # a comment for a typed or parameterised suite; its tests follow, indented.
  set(suites "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(count_${suite} 0)
    elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
      math(EXPR count_${suite} "${count_${suite}} + 1")
    endif()
  endforeach()
  set(content "")
  foreach(suite IN LISTS suites)
    # The more tests, the sooner a suite starts, so that the longest do not
    # start last (ctest orders by COST until it has measured the tests). A
    # suite of more than a hundred tests (a table of cases) is cut into
    # shards of a hundred or fewer, each a process and a test of its own
    # ("Suite:2"), so that it does not hold up the end of the run.
    set(count ${count_${suite}})
    math(EXPR shards "(${count} + 99) / 100")
    set(parts 0)
    foreach(entry IN LISTS TW_PARTS)
      if(entry MATCHES "^(.+)=([0-9]+)$" AND CMAKE_MATCH_1 STREQUAL suite)
        set(parts ${CMAKE_MATCH_2})
      endif()
    endforeach()
    if(parts GREATER 1)
      foreach(part RANGE 1 ${parts})
        set(name "${suite}:${part}")
        string(APPEND content "add_test([==[${name}]==] [==[${TW_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n")
        string(APPEND content "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TW_TIMEOUT} COST 1000 "
                              "ENVIRONMENT [==[${TW_ENVIRONMENT};TW_SUITE_PART=${part}/${parts}]==])\n")
      endforeach()
    elseif(shards LESS 2)
      string(APPEND content "add_test([==[${suite}]==] [==[${TW_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n")
      string(APPEND content "set_tests_properties([==[${suite}]==] PROPERTIES TIMEOUT ${TW_TIMEOUT} "
                            "COST ${count} ENVIRONMENT [==[${TW_ENVIRONMENT}]==])\n")
    else()
      math(EXPR last "${shards} - 1")
      math(EXPR each "${count} / ${shards}")
      foreach(shard RANGE ${last})
        math(EXPR number "${shard} + 1")
        set(name "${suite}:${number}")
        string(APPEND content "add_test([==[${name}]==] [==[${TW_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n")
        string(APPEND content "set_tests_properties([==[${name}]==] PROPERTIES TIMEOUT ${TW_TIMEOUT} COST ${each} "
                              "ENVIRONMENT [==[${TW_ENVIRONMENT};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}]==])\n")
      endforeach()
    endif()
  endforeach()
  file(WRITE "${TW_LISTED}" "${content}")
endif()
include("${TW_LISTED}")
