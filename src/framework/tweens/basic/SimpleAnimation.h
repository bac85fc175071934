/*
 * Hands each factor to a stored function, under an id the caller supplies because there is no
 * target object to take one from.
 */
#pragma once
// A free per-frame callback that receives the curve's factor itself.
#include <functional>

#include "framework/tweens/AnimationRunner.h"
#include "framework/tweens/BaseAnimation.h"

namespace BaseFeatures::DOAnimations::Basic {

class SimpleAnimation : public BaseAnimation {
  public:
    explicit SimpleAnimation(int instanceID_) : instanceID(instanceID_) {}

    void OnUpdate(float evaluate) override {
        // Calling an empty std::function throws, so without a callback the update does nothing.
        if (UpdateCallback) UpdateCallback(evaluate);
    }
    int GetInstanceID() const override { return instanceID; }

    // A later call replaces the earlier callback; only one is held.
    SimpleAnimation& SetUpdateCallback(std::function<void(float)> callback) {
        UpdateCallback = std::move(callback);
        return *this;
    }

  protected:
    void JoinRunner(AnimationRunner& runner) override {
        JoinOwnDataPool<SimpleAnimation>(runner, *this);
    }

  private:
    int instanceID;
    std::function<void(float)> UpdateCallback;
};

}  // namespace BaseFeatures::DOAnimations::Basic
