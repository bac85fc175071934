# The presentation layer: drawing, widgets, input, the window, procedural art and the UI gallery.
target_link_libraries(qf_render PUBLIC PkgConfig::EPOXY PkgConfig::CAIRO)
target_link_libraries(qf_input PUBLIC qf_render)
target_link_libraries(qf_ui PUBLIC PkgConfig::PANGOCAIRO PkgConfig::CAIRO)

qf_tests(test_platform_render platform/render LIBS qf_render qf_app)
qf_tests(test_platform_input platform/input LIBS qf_input qf_app)
qf_tests(test_platform_ui platform/ui LIBS qf_ui)
target_link_libraries(qf_app PUBLIC qf_render qf_ui qf_input PkgConfig::SDL2 PkgConfig::IMGUI
                      PkgConfig::EPOXY PkgConfig::CAIRO)

# The UI gallery: the toolkit's demo scene, and a program that shows it on its own.
qf_module(qf_content_gallery content/gallery DEPS qf_ui qf_render qf_collections qf_content_art PkgConfig::CAIRO)
add_executable(quorvane-gallery ${CMAKE_SOURCE_DIR}/src/content/gallery/main.cpp)
target_link_libraries(quorvane-gallery PRIVATE qf_content_gallery qf_app qf_warnings)

# The gallery headless and photographed: the program runs under Xvfb inside the test. Render
# tests take one virtual display at a time, since `xvfb-run -a` races for display numbers.
if(QF_BUILD_TESTS)
  file(GLOB qf_render_test_srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/render/*.cpp)
  add_executable(test_render ${qf_render_test_srcs})
  target_link_libraries(test_render PRIVATE qf_content_gallery qf_app qf_test_support
                        GTest::gmock_main qf_warnings)
  target_include_directories(test_render PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(test_render PRIVATE QF_GALLERY_PROGRAM="$<TARGET_FILE:quorvane-gallery>")
  add_dependencies(test_render quorvane-gallery)
  # Mesa's software driver keeps allocations for the process's life that the leak checker cannot
  # even attribute to a library; the render tests check pixels, the other tests check leaks.
  set(qf_render_env "")
  if(QF_SANITIZE)
    set(qf_render_env ENVIRONMENT ASAN_OPTIONS=detect_leaks=0)
  endif()
  gtest_discover_tests(test_render DISCOVERY_MODE PRE_TEST
                       PROPERTIES LABELS render RESOURCE_LOCK xvfb ${qf_render_env})
endif()

qf_bench(bench_gallery GalleryBench.cpp LIBS qf_content_gallery qf_app qf_bench_support)
