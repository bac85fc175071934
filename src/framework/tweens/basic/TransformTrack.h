#pragma once
// The flat per-frame data of the whole-vector transform kinds (moves in world or local space,
// scales): the target with what tells whether it still lives, and both ends. The step writes the
// target directly; a destroyed target is left alone while the timeline runs on, one hidden in
// the hierarchy stops its animation.
#include <cstdint>

#include <glm/vec3.hpp>

#include "framework/tweens/BaseAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace BaseFeatures::DOAnimations::Basic {

struct TransformKind {
    static constexpr bool kOwnTimeline = false;

    enum class Write : std::uint8_t { Position, LocalPosition, LocalScale };

    struct Track {
        platform::Transform* target = nullptr;
        platform::GameObject* object = nullptr;
        std::uint32_t slot = 0;  // 0 never lives: a target already gone at Play
        std::uint32_t generation = 0;
        glm::vec3 start{0.0f};
        glm::vec3 end{0.0f};
        Write write = Write::Position;
    };

    static Track Make(platform::Transform* target, const glm::vec3& start, const glm::vec3& end,
                      Write write) {
        Track t;
        t.start = start;
        t.end = end;
        t.write = write;
        if (target) {
            t.target = target;
            t.object = &target->gameObject();
            t.slot = target->RegistrySlot();
            t.generation = target->RegistryGeneration();
        }
        return t;
    }

    static void Apply(Track& t, BaseAnimation& owner, float factor) {
        if (!platform::ObjectRegistry::IsLive(t.slot, t.generation)) return;
        if (!t.object->ActiveInHierarchy()) {
            owner.Stop();
            return;
        }
        const glm::vec3 value = t.start + (t.end - t.start) * factor;
        switch (t.write) {
            case Write::Position:
                t.target->SetPosition(value);
                break;
            case Write::LocalPosition:
                t.target->SetLocalPosition(value);
                break;
            case Write::LocalScale:
                t.target->SetLocalScale(value);
                break;
        }
    }
};

}  // namespace BaseFeatures::DOAnimations::Basic
