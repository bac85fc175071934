# Rewarded videos: the package interface with its desktop placeholder (a card drawn with the UI
# toolkit) and scripted providers, and the services that use it.
target_link_libraries(qf_sdk PUBLIC qf_ui)
target_link_libraries(qf_services PUBLIC qf_sdk)

qf_tests(test_platform_sdk platform/sdk LIBS qf_sdk)

# The placeholder card on its own over a busy backdrop, for looking at it: the game's command
# line, so `--screenshot F --at S` works as in the gallery.
add_executable(quorvane-ad-card ${CMAKE_SOURCE_DIR}/src/platform/sdk/main.cpp)
target_link_libraries(quorvane-ad-card PRIVATE qf_sdk qf_app qf_warnings)
