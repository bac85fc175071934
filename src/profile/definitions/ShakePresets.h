#pragma once
// The camera shakes of the fighting scenes. Each call makes a new instance, so a caller may fade
// out or change its own without touching anyone else's.
#include <memory>

#include "platform/shake/ShakeInstance.h"

namespace QuorvaneFighter::Scripts::Definition {

class ShakePresets {
  public:
    using ShakeInstance = platform::shake::ShakeInstance;

    static std::shared_ptr<ShakeInstance> LightlyVibrate() {
        return Make(1.2f, 3.0f, 0.1f, 0.5f, {0.5f, 0.5f, 0.1f}, {10, 10, 10});
    }
    static std::shared_ptr<ShakeInstance> Hit() {
        return Make(2.0f, 0.75f, 0.25f, 2.0f, {1, 1, 0.1f}, {20, 20, 20});
    }
    static std::shared_ptr<ShakeInstance> MiniVibrate() {
        return Make(0.5f, 3.0f, 0.05f, 0.3f, {0.3f, 0.3f, 0.1f}, {8, 8, 8});
    }
    static std::shared_ptr<ShakeInstance> Swoosh() {
        return Make(2.0f, 0.5f, 0.5f, 1.5f, {0.8f, 0.8f, 0.1f}, {15, 15, 10});
    }

  private:
    static std::shared_ptr<ShakeInstance> Make(float magnitude, float roughness, float fadeIn,
                                               float fadeOut, const glm::vec3& position,
                                               const glm::vec3& rotation) {
        auto shake = std::make_shared<ShakeInstance>(magnitude, roughness, fadeIn, fadeOut);
        shake->positionInfluence = position;
        shake->rotationInfluence = rotation;
        return shake;
    }
};

}  // namespace QuorvaneFighter::Scripts::Definition
