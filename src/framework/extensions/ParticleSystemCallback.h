#pragma once
// Sits on a particle effect whose stop action is Callback: when the effect has stopped it runs
// the code's callback, then returns the effect's root object to its pool.
#include <functional>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace BaseFeatures {

class ParticleSystemCallback : public platform::Component {
  public:
    ParticleSystemCallback() = default;
    // The callback is code's, set per spawn, and is not copied (like event subscribers).
    ParticleSystemCallback(const ParticleSystemCallback& other)
        : platform::Component(other),
          IsRoot(other.IsRoot),
          rootObject(other.rootObject),
          IsNoDespawn(other.IsNoDespawn) {}
    QF_COMPONENT_CLONE(ParticleSystemCallback)

    bool IsRoot = false;
    platform::ObjectRef<platform::GameObject> rootObject;
    std::function<void()> actionCallback;
    bool IsNoDespawn = false;

    ParticleSystemCallback* SetCallback(std::function<void()> callback);
    // None when the object has no particle effect.
    platform::render::ParticleStopAction GetStopAction() const;
    void SetRootObject();

    void OnParticleSystemStopped();
    bool ReceiveMessage(std::string_view method, float argument) override;
    // A pooled copy returns its own root, not the template's.
    void RemapReferences(const platform::CloneMap& map) override;
};

}  // namespace BaseFeatures
