# The battle HUD: its screens need the ads wrapper, the sounds and the counting texts; its scene
# part builds the canvas with the art, and a preview program shows it with sample values.
target_link_libraries(qf_screens PUBLIC qf_services qf_framework_audio qf_extensions)

# The battle canvas's contents (src/scenes/GameplayHud.cpp, part of the scene library) draw
# with the art and name the roster's portraits.
target_link_libraries(qf_scenes PUBLIC qf_content_items)

# The HUD on its own with sample values: quorvane-hud --scene HudFight|HudGameOver|HudVictory
add_executable(quorvane-hud ${CMAKE_SOURCE_DIR}/src/scenes/GameplayHudPreview/main.cpp)
target_link_libraries(quorvane-hud PRIVATE qf_scenes qf_shell qf_app qf_sdk qf_warnings)

# The HUD's photographs run apart from the other screen tests: they need the preview program
# and take the virtual display lock the other render tests take.
if(QF_BUILD_TESTS)
  get_target_property(qf_screens_test_srcs test_screens SOURCES)
  list(FILTER qf_screens_test_srcs EXCLUDE REGEX "/render/")
  set_target_properties(test_screens PROPERTIES SOURCES "${qf_screens_test_srcs}")

  add_executable(test_render_hud ${CMAKE_SOURCE_DIR}/tests/screens/render/HudScreenshotTest.cpp)
  target_link_libraries(test_render_hud PRIVATE qf_scenes qf_app qf_test_support
                        GTest::gmock_main qf_warnings)
  target_include_directories(test_render_hud PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(test_render_hud PRIVATE QF_HUD_PROGRAM="$<TARGET_FILE:quorvane-hud>")
  add_dependencies(test_render_hud quorvane-hud)
  set(qf_hud_env "")
  if(QF_SANITIZE)
    set(qf_hud_env ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
  endif()
  gtest_discover_tests(test_render_hud DISCOVERY_MODE PRE_TEST
                       PROPERTIES LABELS render RESOURCE_LOCK xvfb ${qf_hud_env})
endif()
