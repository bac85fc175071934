# The loot box screen and the hidden test panel of "Main".
# The loot box screen's scene stands the treasure models in front of the camera.
target_link_libraries(qf_scenes PUBLIC qf_content_treasure)

# The test panel's access code has no default: a build configured without one must stop with
# a message instead of falling back to a code everyone could read here.
if(QF_BUILD_TESTS)
  add_test(NAME admin_code_is_required
           COMMAND ${CMAKE_COMMAND} -S ${CMAKE_SOURCE_DIR} -B ${CMAKE_BINARY_DIR}/no-admin-code
                   -G Ninja -DQF_BUILD_TESTS=OFF -DQF_BUILD_BENCH=OFF)
  set_tests_properties(admin_code_is_required PROPERTIES
                       PASS_REGULAR_EXPRESSION "QF_ADMIN_CODE is not set")
endif()
