#pragma once
// The one driver that steps every playing animation once per frame. It lives on a surviving
// object "DOAnimation"; its runner owns and steps the playing animations and finds them by key
// for kills. On every scene unload it puts the time scale back to 1 and kills everything whose
// key was not marked to survive. Animations know only the runner, which this installs.
#include <cstddef>
#include <memory>

#include "framework/tweens/AnimationRunner.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace BaseFeatures {

class BaseAnimation;

class AnimationBehaviour : public platform::Component {
  public:
    // The live driver, or nullptr.
    static AnimationBehaviour* Singleton();
    // The driver until it is gone, also while its destroy is pending: what must leave its
    // registry (a stopped animation) leaves it through this one.
    static AnimationBehaviour* Ending();
    // The live driver, made on first need so that animations played before start-up made one
    // still run; nullptr only without a running engine.
    static AnimationBehaviour* Driver();
    // Makes the "DOAnimation" object; a driver that already lives stays and the new one removes
    // itself. Returns the live driver.
    static AnimationBehaviour* CreateSingleton();

    AnimationBehaviour() = default;
    AnimationBehaviour(const AnimationBehaviour&) = delete;
    AnimationBehaviour& operator=(const AnimationBehaviour&) = delete;
    ~AnimationBehaviour() override;

    void SetListener(int id, BaseAnimation& animation);
    // Unsubscribes every animation of the key and forgets the key; nothing is called back.
    void KillAnimation(int id);
    // Forgets the completed animations of the key.
    void CleanUp(int id);
    void KillAll();
    void SetDontDestroy(int id);

    AnimationRunner& UpdateEvent() { return UpdateEvent_; }
    std::size_t RegisteredCount(int id) const { return UpdateEvent_.RegisteredCount(id); }
    bool IsRegistered(int id) const { return UpdateEvent_.IsRegistered(id); }
    bool IsDontDestroy(int id) const { return UpdateEvent_.Survives(id); }

    void Update() override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnSceneUnloaded();

    AnimationRunner UpdateEvent_;
    platform::Subscription sceneUnloaded_;
    bool isSingleton_ = false;
};

}  // namespace BaseFeatures
