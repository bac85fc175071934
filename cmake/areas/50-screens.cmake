# The game's screens: panels and popups over the UI toolkit and the tweens.
qf_module(qf_screens screens DEPS qf_ui qf_tweens qf_profile qf_framework_audio qf_anim qf_combat)
qf_tests(test_screens screens LIBS qf_screens qf_app)
# The screens play their UI clips through the framework's audio.
target_link_libraries(qf_screens PUBLIC qf_framework_audio)

# The scene data of "Main": object trees with the names the screens find. The inventory's part
# has a preview program that shows it over a stocked profile (screenshots, reviewing the look).
add_executable(quorvane-inventory-preview ${CMAKE_SOURCE_DIR}/src/scenes/preview/main.cpp)
target_link_libraries(quorvane-inventory-preview PRIVATE qf_scenes qf_content_art qf_content_audio
                      qf_app qf_warnings)
add_dependencies(quorvane-inventory-preview qf_assets_copy)
# The screens' tests open the panels in the trees the scene builds, with the names it gives.
# One of them plays the preview's walkthrough script through the program.
if(TARGET test_screens)
  target_link_libraries(test_screens PRIVATE qf_scenes)
  target_compile_definitions(test_screens PRIVATE
    QF_INVENTORY_PREVIEW="$<TARGET_FILE:quorvane-inventory-preview>"
    QF_INVENTORY_WALKTHROUGH="${CMAKE_SOURCE_DIR}/src/scenes/preview/walkthrough.txt")
  add_dependencies(test_screens quorvane-inventory-preview)
endif()
