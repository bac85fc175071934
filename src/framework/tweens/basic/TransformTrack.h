#pragma once
// The flat per-frame data of the whole-vector transform kinds (moves in world or local space,
// scales): the target's handle and both ends. The step writes the target directly; a destroyed
// target is left alone while the timeline runs on, one hidden in the hierarchy stops its
// animation. Both are asked only on the first step and after a target watch reported a change:
// the registry slot and the object's active flag are two cache misses per animation otherwise.
#include <cstdint>

#include <glm/vec3.hpp>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/TargetWatch.h"
#include "framework/tweens/basic/SimpleScale.h"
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
    // A transform's write reaches nothing of ours (the platform knows no tweens); a hidden target
    // only marks its own animation stopped.
    static constexpr bool kApplyOnlyWrites = true;
    using Track = TransformTrack;

    static void Apply(Track& t, BaseAnimation& owner, float factor) {
        const std::uint32_t changes = TargetWatch::ChangeCount();
        if (t.seenChanges != changes && !Recheck(t, owner, changes)) return;
        Write(*t.target.Raw(), t.start + t.span * factor);
    }

    static void Write(platform::Transform& target, const glm::vec3& value) {
        if constexpr (kWrite == TransformWrite::Position) {
            target.SetPosition(value);
        } else if constexpr (kWrite == TransformWrite::LocalPosition) {
            target.SetLocalPosition(value);
        } else {
            target.SetLocalScale(value);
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

template <TransformWrite kWrite>
inline std::shared_ptr<BaseAnimation> SimpleScale::PlayFlat() {
    using Kind = TransformKind<kWrite>;
    // The target is asked once: the start's write and the new track share the answer.
    bool watched = false;
    platform::Transform* target = nullptr;
    return PlayWith(
        key_,
        [&]() __attribute__((always_inline)) {
            watched = TargetWatched();
            target = watched ? m_transform.Raw() : m_transform.Get();
            if (!target) return;
            if (!target->gameObject().ActiveInHierarchy()) {
                Stop();
                return;
            }
            Kind::Write(*target, Lerp(StartFactor()));
        },
        [&](AnimationRunner & runner) __attribute__((always_inline)) {
            TransformTrack& track = runner.Pool<Kind>().Add(*this, BaseAnimation::StepRate());
            track.target = m_transform;
            track.start = start;
            track.span = end - start;
            if (!target) return;  // dead: asked again at every step
            if (!watched) TargetWatch::Ensure(target->gameObject());
            track.seenChanges = TargetWatch::ChangeCount();  // found alive and shown just now
        });
}

}  // namespace BaseFeatures::DOAnimations::Basic
