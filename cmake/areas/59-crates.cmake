# The home's crate row and popup stand the 3-D crate models in their slots.
target_link_libraries(qf_scenes PUBLIC qf_content_treasure)
