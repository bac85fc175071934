#pragma once
// A headless world with the tween driver running, stepping 1/64 s so normalized times add up
// exactly and frame counts in the tests are not at the mercy of rounding.
#include <memory>
#include <vector>

#include <glm/gtc/epsilon.hpp>
#include <glm/vec3.hpp>

#include "framework/tweens/AnimationBehaviour.h"
#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/PresetCurves.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

inline HeadlessWorld::Options TweenWorldOptions() {
    HeadlessWorld::Options options;
    options.step = 1.0f / 64.0f;
    return options;
}

class TweenWorld : public HeadlessWorld {
  public:
    TweenWorld() : HeadlessWorld(TweenWorldOptions()) {
        driver = BaseFeatures::AnimationBehaviour::CreateSingleton();
        StepFrames(1);  // the driver starts; animations played from here on step next frame
    }
    BaseFeatures::AnimationBehaviour* driver;
};

inline bool Near(const glm::vec3& a, const glm::vec3& b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

// An animation that records every factor it applies.
class RecordingAnimation : public BaseFeatures::BaseAnimation {
  public:
    explicit RecordingAnimation(int key) : key_(key) {}
    void OnUpdate(float evaluate) override { applied.push_back(evaluate); }
    int GetInstanceID() const override { return key_; }

    std::vector<float> applied;

  private:
    int key_;
};

inline std::shared_ptr<RecordingAnimation> MakeRecording(int key, float duration) {
    auto a = std::make_shared<RecordingAnimation>(key);
    a->SetDuration(duration).SetCurve(BaseFeatures::PresetCurves::Linear());
    return a;
}

}  // namespace qf::test
