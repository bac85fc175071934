# The fight in "Main": the screen controller starts the match and opens its popups, and the
# scene builds the arena half with the fighters' and the arenas' content.
target_link_libraries(qf_screens PUBLIC qf_combat)
target_link_libraries(qf_scenes PUBLIC qf_combat qf_content_fighters qf_content_arenas)
# `--autoplay` asks the frame loop to stop when its battles are done.
target_link_libraries(qf_scenes PUBLIC qf_app)
# The battle's end-to-end checks write a profile before they run the program.
if(TARGET test_scenes)
  target_link_libraries(test_scenes PRIVATE qf_prefs)
endif()
