# The tween engine with its catalogue, and the camera-shake package.
qf_module(qf_tweens framework/tweens DEPS qf_core qf_ui qf_render)
qf_module(qf_shake platform/shake DEPS qf_core)

qf_tests(test_framework_tweens framework/tweens LIBS qf_tweens)
qf_tests(test_platform_shake platform/shake LIBS qf_shake)
qf_bench(bench_tween TweenBench.cpp LIBS qf_tweens qf_bench_support)
