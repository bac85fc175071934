# The game's scenes and the home's content: the home character, the home's own art, and the
# builder of "Main" that puts the screens, the character and the stage together.
qf_module(qf_content_characters content/characters DEPS qf_core qf_render qf_content_art)
qf_module(qf_content_home content/home DEPS qf_render qf_content_art qf_anim)
qf_module(qf_scenes scenes DEPS qf_screens qf_content_characters qf_content_home qf_content_art qf_ui qf_prefs qf_assets)

qf_tests(test_scenes scenes LIBS qf_scenes qf_app)

# The home on its own in a window or headless, with the program's options, until the start-up
# shell loads it: quorvane-home --window 540x960 --screenshot home.png --at 2
add_executable(quorvane-home ${CMAKE_SOURCE_DIR}/src/scenes/main.cpp)
target_link_libraries(quorvane-home PRIVATE qf_scenes qf_app qf_profile qf_framework_audio qf_content_art
                      qf_content_audio qf_warnings)
add_dependencies(quorvane-home qf_audio_assets)

# The scene tests dress the character from the designers' item files.
if(TARGET test_scenes)
  target_compile_definitions(test_scenes PRIVATE QF_SOURCE_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
endif()

# The end-to-end checks run the game program (the inventory preview stocks a profile for one).
if(TARGET test_scenes)
  target_compile_definitions(test_scenes PRIVATE QF_PROGRAM_PATH="$<TARGET_FILE:quorvane-fighter>"
                             QF_INVENTORY_PREVIEW="$<TARGET_FILE:quorvane-inventory-preview>")
  add_dependencies(test_scenes quorvane-fighter quorvane-inventory-preview)
endif()

# The top bar's tests play the settings panel's own state machine.
if(TARGET test_screens)
  target_link_libraries(test_screens PRIVATE qf_content_home)
endif()
