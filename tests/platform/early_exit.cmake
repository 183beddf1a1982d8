# The application closed soon after its first frame, while the network
# library still opens beside its loop: a probe executable run by a script.
add_executable(tw_early_exit_probe ${CMAKE_CURRENT_SOURCE_DIR}/platform/early_exit_probe.cpp)
target_link_libraries(tw_early_exit_probe PRIVATE tw_platform)
add_test(NAME platform.EarlyExit
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/platform/early_exit_test.sh $<TARGET_FILE:tw_early_exit_probe>)
set_tests_properties(platform.EarlyExit PROPERTIES TIMEOUT 300)
add_dependencies(tw_tests tw_early_exit_probe)
