# The crowd's figures carry the fight's crowd controller, which plays their moves and runs them
# with tweens.
target_link_libraries(qf_content_arenas PUBLIC qf_combat)
# The renderer tests draw the fight's own glitch and the arenas' merged scenery.
if(TARGET test_render)
  target_link_libraries(test_render PRIVATE qf_combat qf_content_arenas)
endif()
# One battle frame of "Main" drawn by the GL renderer under llvmpipe at 1080 × 1920, per arena and
# with the hurt glitch; without a display it reruns itself under Xvfb.
qf_bench(bench_battle_frame BattleFrameBench.cpp
         LIBS qf_scenes qf_app qf_content_art qf_content_audio qf_framework_audio qf_bench_support)
if(TARGET bench_battle_frame)
  add_dependencies(bench_battle_frame qf_assets_copy qf_audio_assets)
endif()
