# The game's screens: panels and popups over the UI toolkit and the tweens.
qf_module(qf_screens screens DEPS qf_ui qf_tweens qf_profile qf_framework_audio qf_anim)
qf_tests(test_screens screens LIBS qf_screens qf_app)
