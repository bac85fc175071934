#pragma once
// Shakes the transform it sits on (the camera) by the sum of its running shakes, after every
// Update so tweens of the same transform have had their say. The offset of the last frame is
// taken back before the new one is added, and when something else moved the transform since,
// that placement becomes the new rest pose, so shakes never make the camera drift.
#include <memory>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/shake/ShakeInstance.h"

namespace platform::shake {

class ShakeRig : public Component {
  public:
    // The most recently enabled live rig, or nullptr.
    static ShakeRig* Current();

    // Runs a shake (a preset, for instance) and returns it, so it can be released early.
    std::shared_ptr<ShakeInstance> Play(std::shared_ptr<ShakeInstance> shake);
    std::shared_ptr<ShakeInstance> PlayOnce(float magnitude, float roughness, float fadeInTime,
                                            float fadeOutTime);
    // Holds until the returned shake is released.
    std::shared_ptr<ShakeInstance> PlaySustained(float magnitude, float roughness,
                                                 float fadeInTime);

    const std::vector<std::shared_ptr<ShakeInstance>>& Running() const { return shakes_; }
    glm::vec3 PositionOffset() const { return positionOffset_; }
    glm::vec3 RotationOffset() const { return rotationOffset_; }

    // World units of position and degrees of rotation per unit of magnitude × influence.
    float positionScale = 0.05f;
    float rotationScale = 0.1f;
    bool useUnscaledTime = false;

    void LateUpdate() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void TakeBackOffset();

    std::vector<std::shared_ptr<ShakeInstance>> shakes_;
    glm::vec3 positionOffset_{0.0f};
    glm::vec3 rotationOffset_{0.0f};
    // What we wrote last frame, to tell our own placement from someone else's.
    bool applied_ = false;
    glm::vec3 writtenPosition_{0.0f};
    glm::quat writtenRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 restPosition_{0.0f};
    glm::quat restRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace platform::shake
