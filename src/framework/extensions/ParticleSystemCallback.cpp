/*
 * Handles the end of a particle effect. The stop arrives as a named message in ReceiveMessage,
 * which passes it to OnParticleSystemStopped. Unless IsNoDespawn is set, rootObject must be
 * assigned by then, through SetRootObject or as authored data.
 */
#include "framework/extensions/ParticleSystemCallback.h"

#include "framework/collections/SimplePool.h"

namespace BaseFeatures {

// Replaces any earlier callback, and an empty function removes it. Returns this for chaining.
ParticleSystemCallback* ParticleSystemCallback::SetCallback(std::function<void()> callback) {
    actionCallback = std::move(callback);
    return this;
}

platform::render::ParticleStopAction ParticleSystemCallback::GetStopAction() const {
    const auto* effect = gameObject().GetComponent<platform::render::ParticleSystem>();
    return effect ? effect->stopAction : platform::render::ParticleStopAction::None;
}

void ParticleSystemCallback::SetRootObject() {
    rootObject = &gameObject();
}

void ParticleSystemCallback::OnParticleSystemStopped() {
    // Runs before the despawn, so the callback still finds the effect outside the pool.
    if (actionCallback) actionCallback();
    if (!IsNoDespawn) SimplePool::Despawn(rootObject.Get());
}

bool ParticleSystemCallback::ReceiveMessage(std::string_view method, float) {
    if (method != "OnParticleSystemStopped") return false;
    OnParticleSystemStopped();
    return true;
}

void ParticleSystemCallback::RemapReferences(const platform::CloneMap& map) {
    rootObject = map.Map(rootObject);
}

}  // namespace BaseFeatures
