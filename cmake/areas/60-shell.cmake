# The game's start-up: the loading scene with its transition, the game's command line and the one
# place where the services are built; the window pauses the game in the background.
target_link_libraries(qf_app PUBLIC qf_audio_device)
# The loading scene (in scenes/) holds the shell's start-up components.
target_link_libraries(qf_scenes PUBLIC qf_shell)
# Preview programs run their scene with the game's art and sounds.
target_link_libraries(qf_scenes PUBLIC qf_content_audio)
target_link_libraries(qf_shell PUBLIC qf_profile qf_services qf_framework_audio qf_tweens
                      qf_content_items qf_sdk)

if(TARGET test_shell)
  target_link_libraries(test_shell PRIVATE qf_scenes)
  target_compile_definitions(test_shell PRIVATE QF_SOURCE_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
endif()

# The start-up's photographs open windows under Xvfb: the render tests' lock.
if(QF_BUILD_TESTS)
  set(qf_shell_windowed_props "RESOURCE_LOCK xvfb LABELS render")
  if(QF_SANITIZE)
    string(APPEND qf_shell_windowed_props " ENVIRONMENT ASAN_OPTIONS=detect_leaks=0")
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/qf_windowed_startup_tests.cmake
       "set_tests_properties(ProgramWindowed.TheGameOpensOnTheSplashAndFadesIntoMain "
       "ProgramWindowed.FullScreenDrawsTheWholeScreen PROPERTIES ${qf_shell_windowed_props})\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
               ${CMAKE_BINARY_DIR}/qf_windowed_startup_tests.cmake)
endif()

# The start in a real window, program run by program run (needs a display).
qf_bench(bench_startup StartUpBench.cpp)
if(TARGET bench_startup)
  target_compile_definitions(bench_startup PRIVATE QF_PROGRAM_PATH="$<TARGET_FILE:quorvane-fighter>")
  add_dependencies(bench_startup quorvane-fighter)
endif()
