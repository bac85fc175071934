#include "framework/tweens/AnimationBehaviour.h"

#include <algorithm>
#include <string>

#include "framework/tweens/BaseAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace BaseFeatures {
namespace {
platform::ObjectRef<AnimationBehaviour>& SingletonRef() {
    static platform::ObjectRef<AnimationBehaviour> driver;
    return driver;
}
}  // namespace

AnimationBehaviour* AnimationBehaviour::Singleton() {
    AnimationBehaviour* driver = SingletonRef().Get();
    return driver && !driver->IsDestroyPending() ? driver : nullptr;
}

AnimationBehaviour* AnimationBehaviour::Ending() {
    AnimationBehaviour* driver = SingletonRef().Get();
    return driver && driver->isSingleton_ ? driver : nullptr;
}

AnimationBehaviour* AnimationBehaviour::Driver() {
    if (AnimationBehaviour* driver = Singleton()) return driver;
    if (!platform::Engine::HasCurrent()) return nullptr;
    return CreateSingleton();
}

AnimationBehaviour* AnimationBehaviour::CreateSingleton() {
    platform::GameObject::Create("DOAnimation")->AddComponent<AnimationBehaviour>();
    return Singleton();
}

void AnimationBehaviour::Awake() {
    if (Singleton()) {
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    SingletonRef().Reset(this);
    isSingleton_ = true;
    sceneUnloaded_ = platform::Engine::Current().sceneUnloaded.Subscribe(
        [this](const std::string&) { OnSceneUnloaded(); });
    platform::GameObject::DontDestroyOnLoad(&gameObject());
    platform::Debug::Log("<color=cyan>DOAnimation</color>: animation driver created");
}

void AnimationBehaviour::OnDestroy() {
    if (!isSingleton_) return;
    platform::Engine::Current().sceneUnloaded.Unsubscribe(sceneUnloaded_);
    _animationSaved.TakeAllBut([](int) { return false; }, [](BaseAnimation*) {});
    UpdateEvent_.Clear();
    if (SingletonRef().Raw() == this) SingletonRef().Reset();
    isSingleton_ = false;
}

void AnimationBehaviour::Update() {
    // Run also without subscribers: the run frees what was killed since the last one, which
    // would otherwise stay alive (callbacks and all) until the next tween is played.
    UpdateEvent_.Run();
}

void AnimationBehaviour::SetListener(int id, BaseAnimation& animation) {
    _animationSaved.Add(id, &animation);
}

// Leaving the runner only marks the animation's pool entry, which keeps it alive until the run is
// over, so nothing is destroyed while the registry is being changed.
void AnimationBehaviour::KillAnimation(int id) {
    _animationSaved.TakeKey(id, [](BaseAnimation* a) { a->LeaveRunner(); });
}

void AnimationBehaviour::CleanUp(int id) {
    _animationSaved.RemoveIf(
        id, [](const BaseAnimation& a) { return !a.IsPlaying(); },
        [](BaseAnimation* a) { a->LeaveRunner(); });
}

void AnimationBehaviour::KillAll() {
    _animationSaved.TakeAllBut([this](int key) { return IsDontDestroy(key); },
                               [](BaseAnimation* a) { a->LeaveRunner(); });
}

void AnimationBehaviour::SetDontDestroy(int id) {
    if (!IsDontDestroy(id)) _keyDontDestroy.push_back(id);
}

bool AnimationBehaviour::IsDontDestroy(int id) const {
    return std::find(_keyDontDestroy.begin(), _keyDontDestroy.end(), id) != _keyDontDestroy.end();
}

std::size_t AnimationBehaviour::RegisteredCount(int id) const {
    return _animationSaved.Count(id);
}

void AnimationBehaviour::OnSceneUnloaded() {
    platform::Time::SetTimeScale(1.0f);
    KillAll();
}

}  // namespace BaseFeatures
