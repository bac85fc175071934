#pragma once
// The flat per-frame data of the whole-vector transform kinds (moves in world or local space,
// scales): the target with what tells whether it still lives, and both ends. The step writes the
// target directly; a destroyed target is left alone while the timeline runs on, one hidden in
// the hierarchy stops its animation. Both are asked only after a target watch reported a change:
// the registry slot and the object's active flag are two cache misses per animation otherwise.
#include <cstdint>

#include <glm/vec3.hpp>

#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/TargetWatch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace BaseFeatures::DOAnimations::Basic {

enum class TransformWrite : std::uint8_t { Position, LocalPosition, LocalScale };

struct TransformTrack {
    platform::Transform* target = nullptr;
    std::uint32_t slot = 0;  // 0 never lives: a target already gone at Play
    std::uint32_t generation = 0;
    glm::vec3 start{0.0f};
    glm::vec3 span{0.0f};           // end − start, as the animation's own lerp has it
    std::uint32_t seenChanges = 0;  // the watches' count when the target was last found well
};

// One kind per written property, so the step does not ask which one.
template <TransformWrite kWrite>
struct TransformKind {
    static constexpr bool kOwnTimeline = false;
    using Track = TransformTrack;

    // Fills the track in place: built aside and copied in, its vectors stall the copy.
    static void Fill(Track& t, platform::Transform* target, const glm::vec3& start,
                     const glm::vec3& end) {
        t.start = start;
        t.span = end - start;
        if (target) {
            TargetWatch::Ensure(target->gameObject());
            t.target = target;
            t.slot = target->RegistrySlot();
            t.generation = target->RegistryGeneration();
        }
    }

    static void Apply(Track& t, BaseAnimation& owner, float factor) {
        const std::uint32_t changes = TargetWatch::ChangeCount();
        if (t.seenChanges != changes) {
            // A dead target stays unseen and is asked again, cheaply, every frame.
            if (!platform::ObjectRegistry::IsLive(t.slot, t.generation)) return;
            if (!t.target->gameObject().ActiveInHierarchy()) {
                owner.Stop();
                return;
            }
            t.seenChanges = changes;
        }
        const glm::vec3 value = t.start + t.span * factor;
        if constexpr (kWrite == TransformWrite::Position) {
            t.target->SetPosition(value);
        } else if constexpr (kWrite == TransformWrite::LocalPosition) {
            t.target->SetLocalPosition(value);
        } else {
            t.target->SetLocalScale(value);
        }
    }
};

}  // namespace BaseFeatures::DOAnimations::Basic
