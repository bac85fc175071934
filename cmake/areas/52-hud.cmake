# The battle HUD: its screens need the ads wrapper, the sounds and the counting texts; its scene
# part builds the canvas with the art, and a preview program shows it with sample values.
target_link_libraries(qf_screens PUBLIC qf_services qf_framework_audio qf_extensions)

# The battle canvas's contents, built with the names the battle panel finds.
add_library(qf_scene_hud STATIC ${CMAKE_SOURCE_DIR}/src/scenes/GameplayHud.cpp)
target_include_directories(qf_scene_hud PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(qf_scene_hud PUBLIC qf_screens qf_content_art qf_content_items PRIVATE qf_warnings)

# The HUD on its own with sample values: quorvane-hud --scene HudFight|HudGameOver|HudVictory
add_executable(quorvane-hud ${CMAKE_SOURCE_DIR}/src/scenes/GameplayHudPreview/main.cpp)
target_link_libraries(quorvane-hud PRIVATE qf_scene_hud qf_app qf_sdk qf_warnings)

if(QF_BUILD_TESTS)
  target_link_libraries(test_screens PRIVATE qf_scene_hud)
endif()
