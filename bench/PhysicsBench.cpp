// The physics layer's two hot paths: a melee strike's box sweep, and a physics step with many
// projectiles in flight. Goals: a sweep against 200 colliders under 5 µs; a step of 100 moving
// bodies among 200 colliders under 200 µs; no heap allocation in either once warm.
#include <array>
#include <random>

#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "support/CountingAllocator.h"

namespace {
using platform::GameObject;
using namespace platform::physics;

// 200 boxes of 0.5 m spread through a 20 × 4 × 20 m arena, a quarter of them triggers.
void BuildArena(std::mt19937& random) {
    std::uniform_real_distribution<float> x(-10.0f, 10.0f), y(0.0f, 4.0f), z(0.0f, 20.0f);
    for (int i = 0; i < 200; ++i) {
        GameObject* o = GameObject::Create("box");
        o->transform().SetPosition({x(random), y(random), z(random)});
        o->SetLayer(i % 2 == 0 ? 8 : 0);
        auto* box = o->AddComponent<BoxCollider>();
        box->SetSize(glm::vec3(0.5f));
        box->SetIsTrigger(i % 4 == 0);
    }
}

void ReportAllocations(benchmark::State& state, long before) {
    state.counters["allocs_per_iteration"] =
        static_cast<double>(qf::bench::Allocations() - before) /
        static_cast<double>(state.iterations());
}
}  // namespace

static void BM_BoxCastAmong200Colliders(benchmark::State& state) {
    platform::Engine engine;
    std::mt19937 random(7);
    BuildArena(random);
    std::array<RaycastHit, 10> hits;
    const int mask = state.range(0) ? (1 << 8) : LayerMask::kEverything;
    int found = 0;
    for (int i = 0; i < 10; ++i)
        found = Physics::BoxCast({0, 2, 0}, glm::vec3(0.1f), {0.1f, 0, 1}, hits, {}, 10.0f, mask);

    const long before = qf::bench::Allocations();
    for (auto _ : state) {
        found = Physics::BoxCast({0, 2, 0}, glm::vec3(0.1f), {0.1f, 0, 1}, hits, {}, 10.0f, mask);
        benchmark::DoNotOptimize(found);
    }
    ReportAllocations(state, before);
    state.counters["hits"] = found;
}
BENCHMARK(BM_BoxCastAmong200Colliders)
    ->ArgName("enemyMask")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

static void BM_StepWith100BodiesAmong200Colliders(benchmark::State& state) {
    platform::Engine engine;
    std::mt19937 random(11);
    BuildArena(random);
    std::uniform_real_distribution<float> x(-10.0f, 10.0f), y(0.0f, 4.0f), z(0.0f, 20.0f);
    std::uniform_real_distribution<float> v(-30.0f, 30.0f);
    std::array<Rigidbody*, 100> bodies{};
    for (Rigidbody*& body : bodies) {
        GameObject* o = GameObject::Create("projectile");
        o->transform().SetPosition({x(random), y(random), z(random)});
        o->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.2f));
        body = o->AddComponent<Rigidbody>();
        body->SetVelocity({v(random), v(random) * 0.2f, v(random)});
    }
    PhysicsWorld& world = PhysicsWorld::Instance();
    constexpr float kStep = 1.0f / 60.0f;
    // Bodies fly back and forth over the same stretch, so the arena stays as crowded as at start.
    const auto step = [&] {
        world.Step(kStep);
        for (Rigidbody* body : bodies) body->SetVelocity(-body->Velocity());
    };
    for (int i = 0; i < 10; ++i) step();

    const long before = qf::bench::Allocations();
    for (auto _ : state) step();
    ReportAllocations(state, before);
    state.counters["touching_pairs"] = static_cast<double>(world.TouchingPairCount());
}
BENCHMARK(BM_StepWith100BodiesAmong200Colliders)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
