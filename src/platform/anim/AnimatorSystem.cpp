/*
 * Keeps one process-wide list of animators and advances it from a hook on the engine's Animation
 * phase. Each listed animator stores its own slot number, so Remove finds it without a search and
 * blanks the slot, which leaves the positions of a running pass alone. Compact later closes the
 * gaps and renumbers the animators.
 */
#include "platform/anim/AnimatorSystem.h"

#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/EngineWatch.h"

namespace platform::anim {
namespace {

struct Registry {
    // nullptr where an animator left during a pass; compacted once the pass is over.
    std::vector<Animator*> list;
    std::size_t live = 0;
    // A count, not a flag, so the end of a nested pass does not allow compaction under the outer
    // one.
    int iterating = 0;
    EngineWatch engine;
};

Registry& R() {
    static Registry registry;
    return registry;
}

}  // namespace

void AnimatorSystem::Compact() {
    Registry& r = R();
    if (r.iterating > 0 || r.live == r.list.size()) return;
    std::size_t out = 0;
    for (Animator* a : r.list) {
        if (!a) continue;
        a->systemIndex_ = static_cast<int>(out);
        r.list[out++] = a;
    }
    r.list.resize(out);
}

void AnimatorSystem::Add(Animator* animator) {
    Registry& r = R();
    if (Engine* engine = r.engine.TakeNew()) {
        engine->AddHook(FramePhase::Animation, [] { StepAll(Engine::Current().Time().deltaTime); });
    }
    if (animator->systemIndex_ >= 0) return;
    animator->systemIndex_ = static_cast<int>(r.list.size());
    r.list.push_back(animator);
    ++r.live;
}

// Does nothing for an animator that is not listed. With 10 left, compaction waits until the list
// has 37 slots.
void AnimatorSystem::Remove(Animator* animator) {
    Registry& r = R();
    if (animator->systemIndex_ < 0) return;
    r.list[static_cast<std::size_t>(animator->systemIndex_)] = nullptr;
    animator->systemIndex_ = -1;
    --r.live;
    // Holes are closed in bulk, so tearing down a crowd stays linear.
    if (r.list.size() > 2 * r.live + 16) Compact();
}

void AnimatorSystem::StepAll(float deltaTime) {
    Registry& r = R();
    ++r.iterating;
    // The size is fixed up front and slots are read by index, because an Add during the pass may
    // reallocate the list.
    const std::size_t n = r.list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Animator* a = r.list[i]) a->Advance(deltaTime);
    }
    --r.iterating;
    Compact();
}

std::size_t AnimatorSystem::Count() {
    return R().live;
}

}  // namespace platform::anim
