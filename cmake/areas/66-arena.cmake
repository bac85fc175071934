# The crowd's figures carry the fight's crowd controller, which plays their moves and runs them
# with tweens.
target_link_libraries(qf_content_arenas PUBLIC qf_combat)
# The renderer's post-pass tests draw the fight's own glitch.
if(TARGET test_render)
  target_link_libraries(test_render PRIVATE qf_combat)
endif()
