# The battle HUD: its screens need the ads wrapper, the sounds and the counting texts; its scene
# part builds the canvas with the art, and a preview program shows it with sample values.
target_link_libraries(qf_screens PUBLIC qf_services qf_framework_audio qf_extensions)
