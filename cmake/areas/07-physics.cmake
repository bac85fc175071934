# Collision queries, box colliders, kinematic bodies and trigger contacts on the collision library.
qf_module(qf_physics platform/physics DEPS qf_core qf_bullet)
qf_tests(test_platform_physics platform/physics LIBS qf_physics qf_anim)
qf_bench(bench_physics PhysicsBench.cpp LIBS qf_physics qf_bench_support)
