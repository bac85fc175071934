# The fight's content: the player's hands, the hand items' models, the ten enemies with their
# state machines and hurt boxes, the arenas and the crowd; the animation preview panel; and a
# program that shows them ("Fighters" scene).
qf_module(qf_content_fighters content/fighters DEPS qf_core qf_assets qf_render qf_anim qf_physics
          qf_content_art)
qf_module(qf_content_arenas content/arenas DEPS qf_content_fighters qf_render qf_anim)
qf_module(qf_debug debug DEPS qf_core qf_anim qf_ui qf_content_fighters PkgConfig::IMGUI)
qf_module(qf_content_preview content/preview DEPS qf_content_fighters qf_content_arenas qf_debug
          qf_app)

add_executable(quorvane-fighters ${CMAKE_SOURCE_DIR}/src/content/preview/main.cpp)
target_link_libraries(quorvane-fighters PRIVATE qf_content_preview qf_app qf_warnings)

qf_tests(test_content_fighters content/fighters LIBS qf_content_fighters nlohmann_json::nlohmann_json)
# The item files decide which models must exist, so the tests read the source tree's assets.
if(TARGET test_content_fighters)
  target_compile_definitions(test_content_fighters PRIVATE QF_SOURCE_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
endif()
qf_tests(test_content_arenas content/arenas LIBS qf_content_arenas)
qf_tests(test_debug debug LIBS qf_debug qf_content_arenas)
# The preview's tests also photograph the program under Xvfb, so they take the virtual display
# lock the render tests share.
if(QF_BUILD_TESTS)
  file(GLOB_RECURSE qf_preview_test_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/content/preview/*.cpp)
  add_executable(test_content_preview ${qf_preview_test_srcs})
  target_link_libraries(test_content_preview PRIVATE qf_content_preview qf_app qf_test_support
                        GTest::gmock_main qf_warnings)
  target_include_directories(test_content_preview PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(test_content_preview PRIVATE
                             QF_FIGHTERS_PROGRAM="$<TARGET_FILE:quorvane-fighters>")
  add_dependencies(test_content_preview quorvane-fighters)
  set(qf_preview_env "")
  if(QF_SANITIZE)
    set(qf_preview_env ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
  endif()
  gtest_discover_tests(test_content_preview DISCOVERY_MODE PRE_TEST
                       PROPERTIES LABELS render RESOURCE_LOCK xvfb ${qf_preview_env})
endif()
