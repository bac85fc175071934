# The home screen's own popups (daily reward, rating prompt), the shop and the shortage popup,
# the store-page link, and the preview program that shows them with sample values.
set(QF_STORE_LINK_PREFIX "market://details?id=" CACHE STRING
    "Link prefix of the app store's page; the application id follows it")
set(QF_APPLICATION_ID "com.quorvane.fighter" CACHE STRING "The application's id in the app store")
target_compile_definitions(qf_sdk PRIVATE QF_STORE_LINK_PREFIX="${QF_STORE_LINK_PREFIX}"
                                          QF_APPLICATION_ID="${QF_APPLICATION_ID}")
target_link_libraries(qf_sdk PUBLIC PkgConfig::SDL2)
target_link_libraries(qf_screens PUBLIC qf_services qf_sdk)

# The scene builders' folder; another area may have made its library already.
if(NOT TARGET qf_scenes)
  qf_module(qf_scenes scenes DEPS qf_screens qf_content_art)
else()
  target_link_libraries(qf_scenes PUBLIC qf_screens qf_content_art)
endif()

add_executable(quorvane-popups ${CMAKE_SOURCE_DIR}/src/scenes/popups-preview/main.cpp)
target_link_libraries(quorvane-popups PRIVATE qf_scenes qf_shell qf_content_audio qf_app qf_warnings)
add_dependencies(quorvane-popups qf_audio_assets)

add_dependencies(quorvane-popups qf_assets_copy)
