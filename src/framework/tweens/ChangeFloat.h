#pragma once
// A float moving from a start to an end value, handed to a callback every frame.
#include <functional>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/BaseAnimation.h"

namespace BaseFeatures {

class ChangeFloat : public BaseAnimation {
  public:
    ChangeFloat(int instanceID_, float startValue_, float endValue_)
        : instanceID(instanceID_), startValue(startValue_), endValue(endValue_) {}

    void OnUpdate(float evaluate) override {
        if (UpdateCallback) UpdateCallback(startValue + (endValue - startValue) * evaluate);
    }
    int GetInstanceID() const override { return instanceID; }

    ChangeFloat& SetUpdateCallback(std::function<void(float)> callback) {
        UpdateCallback = std::move(callback);
        return *this;
    }

    using BaseAnimation::Play;
    // Restarts from the first frame with new ends, also when already running.
    std::shared_ptr<BaseAnimation> Play(float startValue_, float endValue_) {
        Stop();
        startValue = startValue_;
        endValue = endValue_;
        return Play();
    }

    float StartValue() const { return startValue; }
    float EndValue() const { return endValue; }

  protected:
    void JoinRunner(AnimationRunner& runner) override {
        JoinOwnDataPool<ChangeFloat>(runner, *this);
    }

  private:
    int instanceID;
    float startValue;
    float endValue;
    std::function<void(float)> UpdateCallback;
};

}  // namespace BaseFeatures
