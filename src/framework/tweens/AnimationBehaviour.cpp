/*
 * Keeps one component installed as the tween driver and forwards kills and registrations to its
 * runner. Awake claims installedDriver and sets the runner up, Update runs it, and OnDestroy
 * empties it and gives the slot back. Singleton hides a driver whose destroy is pending while
 * Ending still returns it, so a replacement can take over before the old one is gone.
 */
#include "framework/tweens/AnimationBehaviour.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace BaseFeatures {
namespace {
// The driver from its Awake until its OnDestroy (or its end, should that come first).
AnimationBehaviour* installedDriver = nullptr;
}  // namespace

AnimationRunner* AnimationRunner::MakeLive() {
    AnimationBehaviour* driver = AnimationBehaviour::Driver();
    return driver ? &driver->UpdateEvent() : nullptr;
}

AnimationBehaviour* AnimationBehaviour::Singleton() {
    AnimationBehaviour* driver = installedDriver;
    return driver && !driver->IsDestroyPending() ? driver : nullptr;
}

AnimationBehaviour* AnimationBehaviour::Ending() {
    return installedDriver;
}

AnimationBehaviour* AnimationBehaviour::Driver() {
    if (AnimationBehaviour* driver = Singleton()) return driver;
    if (!platform::Engine::HasCurrent()) return nullptr;
    return CreateSingleton();
}

AnimationBehaviour* AnimationBehaviour::CreateSingleton() {
    platform::GameObject::Create("DOAnimation")->AddComponent<AnimationBehaviour>();
    // Read back through Singleton because the added component may have turned itself away in Awake
    // when a live driver already held the slot.
    return Singleton();
}

AnimationBehaviour::~AnimationBehaviour() {
    if (installedDriver == this) installedDriver = nullptr;
}

void AnimationBehaviour::Awake() {
    // A driver with its destroy pending does not count here, so a new one may overwrite
    // installedDriver while the old one still exists.
    if (Singleton()) {
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    installedDriver = this;
    UpdateEvent_.Install(*this);
    // Set only past the check above, so that OnDestroy of a rejected duplicate returns early and
    // leaves the subscription and runner alone.
    isSingleton_ = true;
    sceneUnloaded_ = platform::Engine::Current().sceneUnloaded.Subscribe(
        [this](const std::string&) { OnSceneUnloaded(); });
    platform::GameObject::DontDestroyOnLoad(&gameObject());
    platform::Debug::Log("<color=cyan>DOAnimation</color>: animation driver created");
}

void AnimationBehaviour::OnDestroy() {
    if (!isSingleton_) return;
    platform::Engine::Current().sceneUnloaded.Unsubscribe(sceneUnloaded_);
    UpdateEvent_.KillEveryKey();
    UpdateEvent_.Clear();
    UpdateEvent_.Uninstall();
    // By now the slot may belong to a successor, which must stay installed.
    if (installedDriver == this) installedDriver = nullptr;
    isSingleton_ = false;
}

void AnimationBehaviour::Update() {
    // Run also without subscribers: the run frees what was killed since the last one, which
    // would otherwise stay alive (callbacks and all) until the next tween is played.
    UpdateEvent_.Run();
}

void AnimationBehaviour::SetListener(int id, BaseAnimation& animation) {
    UpdateEvent_.Register(id, animation);
}

void AnimationBehaviour::KillAnimation(int id) {
    UpdateEvent_.KillKey(id);
}

void AnimationBehaviour::CleanUp(int id) {
    UpdateEvent_.CleanUp(id);
}

void AnimationBehaviour::KillAll() {
    UpdateEvent_.KillAllButSurvivors();
}

void AnimationBehaviour::SetDontDestroy(int id) {
    UpdateEvent_.SetSurvives(id);
}

void AnimationBehaviour::OnSceneUnloaded() {
    platform::Time::SetTimeScale(1.0f);
    KillAll();
}

}  // namespace BaseFeatures
