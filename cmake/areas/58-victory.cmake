# The victory rewards (src/screens/victory/, part of the screens library) pay the spin by the
# dial's own sector table. The HUD preview's victory scenes open a profile in memory, which
# preloads the game's sounds.
target_link_libraries(quorvane-hud PRIVATE qf_content_audio)

# The battle canvas carries the 3-D crate the victory shows.
target_link_libraries(qf_scenes PUBLIC qf_content_treasure)
