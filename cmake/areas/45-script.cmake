# Scripted runs: the script player and the settable wall clock live in the app layer, and the
# headless test world presses on objects with the same code.
target_link_libraries(qf_app PUBLIC qf_clock)
if(TARGET qf_test_support)
  target_link_libraries(qf_test_support PUBLIC qf_app)
endif()
