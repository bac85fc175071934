# The animator: state machines built from data, clips keying transforms, materials and active
# flags, and their events.
qf_module(qf_anim platform/anim DEPS qf_core qf_render fmt::fmt)

qf_tests(test_platform_anim platform/anim LIBS qf_anim)
qf_bench(bench_animator AnimatorBench.cpp LIBS qf_anim qf_bench_support)
