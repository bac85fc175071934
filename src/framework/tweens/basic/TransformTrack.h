#pragma once
// The flat per-frame data of the whole-vector transform kinds (moves in world or local space,
// scales): the target's handle and both ends. The step writes the target directly; a destroyed
// target is left alone while the timeline runs on, one hidden in the hierarchy stops its
// animation. Both are asked only on the first step and after a target watch reported a change:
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
    platform::ObjectRef<platform::Transform> target;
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
    // `object` and `slot` are the target's object as the animation was made; an object watched
    // already needs no look-up in the registry.
    static void Fill(Track& t, const platform::ObjectRef<platform::Transform>& target,
                     const platform::GameObject* object, std::uint32_t slot, const glm::vec3& start,
                     const glm::vec3& end) {
        t.target = target;
        t.start = start;
        t.span = end - start;
        if (TargetWatch::IsWatched(object, slot)) return;
        if (platform::Transform* live = target.Get()) TargetWatch::Ensure(live->gameObject());
    }

    static void Apply(Track& t, BaseAnimation& owner, float factor) {
        const std::uint32_t changes = TargetWatch::ChangeCount();
        if (t.seenChanges != changes && !Recheck(t, owner, changes)) return;
        const glm::vec3 value = t.start + t.span * factor;
        platform::Transform* target = t.target.Raw();
        if constexpr (kWrite == TransformWrite::Position) {
            target->SetPosition(value);
        } else if constexpr (kWrite == TransformWrite::LocalPosition) {
            target->SetLocalPosition(value);
        } else {
            target->SetLocalScale(value);
        }
    }

  private:
    // Whether the target may be written. A dead target stays unseen and is asked again, cheaply,
    // every frame. Out of line: the step's loop keeps its registers.
    [[gnu::noinline]] static bool Recheck(Track& t, BaseAnimation& owner, std::uint32_t changes) {
        platform::Transform* target = t.target.Get();
        if (!target) return false;
        platform::GameObject& object = target->gameObject();
        if (!object.ActiveInHierarchy()) {
            owner.Stop();
            return false;
        }
        t.seenChanges = changes;
        return true;
    }
};

}  // namespace BaseFeatures::DOAnimations::Basic
