# The sound layer, the audio manager of the framework and the game's synthesized clips.
qf_module(qf_audio_device platform/audio DEPS qf_core qf_assets qf_openal)
qf_module(qf_framework_audio framework/audio DEPS qf_audio_device qf_collections qf_extensions qf_tweens)
qf_module(qf_content_audio content/audio DEPS qf_framework_audio qf_audio_device)

# The clips are synthesized at build time into the asset folder, one WAV per sound name.
add_executable(qf_audio_gen ${CMAKE_SOURCE_DIR}/src/content/audio/main.cpp)
target_link_libraries(qf_audio_gen PRIVATE qf_content_audio qf_warnings)
set(qf_audio_stamp ${QF_ASSET_DIR}/audio/.generated)
add_custom_command(OUTPUT ${qf_audio_stamp}
  COMMAND qf_audio_gen ${QF_ASSET_DIR}/audio
  COMMAND ${CMAKE_COMMAND} -E touch ${qf_audio_stamp}
  DEPENDS qf_audio_gen
  COMMENT "Synthesizing the game's sounds")
add_custom_target(qf_audio_assets ALL DEPENDS ${qf_audio_stamp})

# The program is declared after the areas.
function(qf_audio_program_needs_clips)
  if(TARGET quorvane-fighter)
    add_dependencies(quorvane-fighter qf_audio_assets)
  endif()
endfunction()
cmake_language(DEFER CALL qf_audio_program_needs_clips)

qf_tests(test_platform_audio platform/audio LIBS qf_audio_device)
qf_tests(test_content_audio content/audio LIBS qf_content_audio)
if(TARGET test_content_audio)
  add_dependencies(test_content_audio qf_audio_assets)
endif()
qf_tests(test_framework_audio framework/audio LIBS qf_framework_audio)
qf_bench(bench_audio AudioBench.cpp LIBS qf_content_audio qf_bench_support)
