# The presentation layer: drawing, widgets, input, the window, procedural art and the UI gallery.
target_link_libraries(qf_render PUBLIC PkgConfig::EPOXY PkgConfig::CAIRO)
target_link_libraries(qf_input PUBLIC qf_render)
target_link_libraries(qf_ui PUBLIC PkgConfig::PANGOCAIRO PkgConfig::CAIRO)

qf_tests(test_platform_render platform/render LIBS qf_render)
qf_tests(test_platform_input platform/input LIBS qf_input)
qf_tests(test_platform_ui platform/ui LIBS qf_ui)
target_link_libraries(qf_app PUBLIC qf_render qf_ui qf_input PkgConfig::SDL2 PkgConfig::IMGUI
                      PkgConfig::EPOXY PkgConfig::CAIRO)
