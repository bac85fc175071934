# The procedural art: every sprite of the game drawn with Cairo and registered in the asset
# catalogue by address, drawn on first load.
qf_module(qf_content_art content/art DEPS qf_core qf_assets qf_render qf_ui qf_profile PkgConfig::CAIRO
          PkgConfig::PANGOCAIRO)

qf_tests(test_content_art content/art LIBS qf_content_art)
qf_bench(bench_art ArtBench.cpp LIBS qf_content_art)

# A contact sheet of every piece, for reviewing the art: qf_art_sheet sheet.png
add_executable(qf_art_sheet ${CMAKE_SOURCE_DIR}/src/content/art/main.cpp)
target_link_libraries(qf_art_sheet PRIVATE qf_content_art qf_warnings)

# The tests check the item files against the art, so they read the source tree's asset folder.
if(TARGET test_content_art)
  target_compile_definitions(test_content_art PRIVATE QF_SOURCE_ASSET_DIR="${CMAKE_SOURCE_DIR}/assets")
endif()
