# The game program links every library the areas declared.
get_property(qf_app_libs GLOBAL PROPERTY QF_APP_LIBS)
add_executable(quorvane-fighter ${CMAKE_SOURCE_DIR}/src/shell/main.cpp)
target_link_libraries(quorvane-fighter PRIVATE ${qf_app_libs} qf_warnings)
target_compile_definitions(quorvane-fighter PRIVATE QF_VERSION="${PROJECT_VERSION}")

# Data files travel next to the program; generators write into the same folder.
add_custom_target(qf_assets_copy ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${QF_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${QF_ASSET_DIR}
  COMMENT "Copying assets")
add_dependencies(quorvane-fighter qf_assets_copy)

get_property(qf_benches GLOBAL PROPERTY QF_BENCHES)
add_custom_target(qf_benches DEPENDS ${qf_benches})

if(TARGET test_shell)
  target_compile_definitions(test_shell PRIVATE QF_PROGRAM_PATH="$<TARGET_FILE:quorvane-fighter>")
  add_dependencies(test_shell quorvane-fighter)
endif()
