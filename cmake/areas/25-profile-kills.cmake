# Tests that run the real program on damaged and held profiles and kill it while it writes, and
# the long kill run (scripts/profile-kill-run).
if(TARGET test_profile)
  target_compile_definitions(test_profile PRIVATE QF_PROGRAM_PATH="$<TARGET_FILE:quorvane-fighter>")
  add_dependencies(test_profile quorvane-fighter)
endif()
if(QF_BUILD_TESTS)
  add_executable(profile_kill_run ${CMAKE_SOURCE_DIR}/bench/ProfileKillRun.cpp
                 ${CMAKE_SOURCE_DIR}/tests/profile/KillHarness.cpp)
  target_include_directories(profile_kill_run PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(profile_kill_run PRIVATE qf_prefs qf_warnings)
  target_compile_definitions(profile_kill_run PRIVATE QF_PROGRAM_PATH="$<TARGET_FILE:quorvane-fighter>")
  add_dependencies(profile_kill_run quorvane-fighter)
endif()
