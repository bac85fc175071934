# Scripted runs: the script player and the settable wall clock live in the app layer, and the
# headless test world presses on objects with the same code.
target_link_libraries(qf_app PUBLIC qf_clock)
if(TARGET qf_test_support)
  target_link_libraries(qf_test_support PUBLIC qf_app)
endif()

# The windowed end-to-end script check opens a window under Xvfb: it takes the render tests'
# lock, applied once ctest has discovered the shell tests (ctest stops with an error when the
# test is renamed without this line).
if(QF_BUILD_TESTS)
  set(qf_windowed_props "RESOURCE_LOCK xvfb LABELS render")
  if(QF_SANITIZE)
    string(APPEND qf_windowed_props " ENVIRONMENT ASAN_OPTIONS=detect_leaks=0")
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/qf_windowed_shell_tests.cmake
       "set_tests_properties(ProgramWindowed.TheGalleryScriptTakesAScreenshotAndQuits "
       "PROPERTIES ${qf_windowed_props})\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
               ${CMAKE_BINARY_DIR}/qf_windowed_shell_tests.cmake)
endif()
