# The fight's logic: match flow, the player's hands and weapons, projectiles and the enemy.
qf_module(qf_combat combat DEPS qf_profile qf_services qf_tweens qf_shake qf_anim qf_physics
          qf_framework_audio qf_extensions qf_collections qf_ui qf_input qf_render)
qf_tests(test_combat combat LIBS qf_combat qf_app)
if(TARGET test_combat)
  target_compile_definitions(test_combat PRIVATE QF_SOURCE_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
endif()
if(TARGET qf_test_support)
  qf_bench(bench_combat CombatBench.cpp LIBS qf_combat qf_app qf_test_support)
endif()
