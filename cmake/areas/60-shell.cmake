# The game's start-up: the loading scene with its transition, the game's command line and the one
# place where the services are built; the window pauses the game in the background.
target_link_libraries(qf_app PUBLIC qf_audio_device)
qf_module(qf_scenes scenes DEPS qf_shell qf_content_art qf_ui)
target_link_libraries(qf_shell PUBLIC qf_profile qf_services qf_framework_audio qf_tweens
                      qf_content_items qf_content_art qf_content_gallery qf_sdk)

if(TARGET test_shell)
  target_link_libraries(test_shell PRIVATE qf_scenes)
  target_compile_definitions(test_shell PRIVATE QF_SOURCE_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
endif()
