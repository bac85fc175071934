# Rewarded videos: the package interface with its desktop placeholder (a card drawn with the UI
# toolkit) and scripted providers, and the services that use it.
target_link_libraries(qf_sdk PUBLIC qf_ui)
target_link_libraries(qf_services PUBLIC qf_sdk)

# The placeholder card on its own over a busy backdrop, for looking at it: the game's command
# line, so `--screenshot F --at S` works as in the gallery.
add_executable(quorvane-ad-card ${CMAKE_SOURCE_DIR}/src/platform/sdk/main.cpp)
target_link_libraries(quorvane-ad-card PRIVATE qf_sdk qf_app qf_warnings)

if(QF_BUILD_TESTS)
  # The folder's tests as qf_tests makes them, without the photographs, which need the demo
  # program and a virtual display of their own (the ctest lock the gallery's photographs take).
  file(GLOB_RECURSE qf_sdk_test_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/platform/sdk/*.cpp)
  list(FILTER qf_sdk_test_srcs EXCLUDE REGEX "ScreenshotTest\\.cpp$")
  add_executable(test_platform_sdk ${qf_sdk_test_srcs})
  target_link_libraries(test_platform_sdk PRIVATE qf_sdk qf_test_support GTest::gmock_main qf_warnings)
  target_include_directories(test_platform_sdk PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  gtest_discover_tests(test_platform_sdk DISCOVERY_MODE PRE_TEST)

  add_executable(test_render_ad_card ${CMAKE_SOURCE_DIR}/tests/platform/sdk/AdCardScreenshotTest.cpp)
  target_link_libraries(test_render_ad_card PRIVATE qf_sdk qf_app qf_test_support GTest::gmock_main
                        qf_warnings)
  target_include_directories(test_render_ad_card PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(test_render_ad_card PRIVATE
                             QF_AD_CARD_PROGRAM="$<TARGET_FILE:quorvane-ad-card>")
  add_dependencies(test_render_ad_card quorvane-ad-card)
  set(qf_ad_card_env "")
  if(QF_SANITIZE)
    set(qf_ad_card_env ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
  endif()
  gtest_discover_tests(test_render_ad_card DISCOVERY_MODE PRE_TEST
                       PROPERTIES LABELS render RESOURCE_LOCK xvfb ${qf_ad_card_env})
endif()
