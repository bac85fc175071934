# One steady home frame drawn by the GL renderer under Mesa's software rasterizer at 1080 × 1920;
# without a display it runs itself again under Xvfb.
qf_bench(bench_home HomeFrameBench.cpp
         LIBS qf_scenes qf_app qf_content_art qf_content_audio qf_framework_audio qf_bench_support)
if(TARGET bench_home)
  add_dependencies(bench_home qf_assets_copy qf_audio_assets)
endif()
