# The sound layer, the audio manager of the framework and the game's synthesized clips.
qf_module(qf_audio_device platform/audio DEPS qf_core qf_assets qf_openal)
qf_tests(test_platform_audio platform/audio LIBS qf_audio_device)
