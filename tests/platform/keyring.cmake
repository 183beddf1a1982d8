# Protected storage against a real keyring under a private session bus, and
# with none: a small probe executable driven by a script.
add_executable(tw_keyring_probe ${CMAKE_CURRENT_SOURCE_DIR}/platform/keyring_probe.cpp)
target_link_libraries(tw_keyring_probe PRIVATE tw_platform)
add_test(NAME platform.Keyring
         COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/platform/keyring_test.sh $<TARGET_FILE:tw_keyring_probe>)
set_tests_properties(platform.Keyring PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 180)
# Built with the tests, so that building tw_tests alone can run every test.
add_dependencies(tw_tests tw_keyring_probe)
