# The crate and loot box models (primitives, looks per type, state machine) and the reward
# card's state machine and glow.
qf_module(qf_content_treasure content/treasure DEPS qf_core qf_render qf_anim qf_collections qf_content_art)

qf_tests(test_content_treasure content/treasure LIBS qf_content_treasure qf_app)

# The reward screen's scene data stands its models on the screen.
target_link_libraries(qf_scenes PUBLIC qf_content_treasure)

# The reward screen on its own with rolled rewards: quorvane-rewards --scene Crate|LootBox|Now
add_executable(quorvane-rewards ${CMAKE_SOURCE_DIR}/src/scenes/rewards-preview/main.cpp)
target_link_libraries(quorvane-rewards PRIVATE qf_scenes qf_shell qf_content_audio qf_app qf_warnings)
add_dependencies(quorvane-rewards qf_audio_assets qf_assets_copy)
if(TARGET test_scenes)
  target_compile_definitions(test_scenes PRIVATE
    QF_REWARDS_PREVIEW="$<TARGET_FILE:quorvane-rewards>"
    QF_REWARDS_SKIP_SCRIPT="${CMAKE_SOURCE_DIR}/src/scenes/rewards-preview/skip.txt")
  add_dependencies(test_scenes quorvane-rewards)
endif()
