#include "framework/tweens/AnimationBehaviour.h"

#include <algorithm>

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
    _animationSaved.clear();
    UpdateEvent_.Clear();
    if (SingletonRef().Raw() == this) SingletonRef().Reset();
    isSingleton_ = false;
}

void AnimationBehaviour::Update() {
    if (UpdateEvent_.HasSubscribers()) UpdateEvent_.Invoke();
}

void AnimationBehaviour::SetListener(int id, std::shared_ptr<BaseAnimation> animation) {
    _animationSaved[id].push_back(std::move(animation));
}

void AnimationBehaviour::UnsubscribeAll(std::vector<std::shared_ptr<BaseAnimation>>& animations) {
    for (const std::shared_ptr<BaseAnimation>& a : animations) UpdateEvent_.Unsubscribe(*a);
}

void AnimationBehaviour::KillAnimation(int id) {
    auto it = _animationSaved.find(id);
    if (it == _animationSaved.end()) return;
    // Detached before anything is released, so nothing seen below can change the map under us.
    std::vector<std::shared_ptr<BaseAnimation>> animations = std::move(it->second);
    _animationSaved.erase(it);
    UnsubscribeAll(animations);
}

void AnimationBehaviour::CleanUp(int id) {
    auto it = _animationSaved.find(id);
    if (it == _animationSaved.end()) return;
    std::vector<std::shared_ptr<BaseAnimation>>& list = it->second;
    // Unsubscribing only marks the step list, so the map stays as it is while we walk it.
    for (const std::shared_ptr<BaseAnimation>& a : list) {
        if (!a->IsPlaying()) UpdateEvent_.Unsubscribe(*a);
    }
    std::erase_if(list, [](const std::shared_ptr<BaseAnimation>& a) { return !a->IsPlaying(); });
    if (list.empty()) _animationSaved.erase(it);
}

void AnimationBehaviour::KillAll() {
    std::vector<std::shared_ptr<BaseAnimation>> killed;
    for (auto it = _animationSaved.begin(); it != _animationSaved.end();) {
        if (IsDontDestroy(it->first)) {
            ++it;
            continue;
        }
        for (auto& a : it->second) killed.push_back(std::move(a));
        it = _animationSaved.erase(it);
    }
    UnsubscribeAll(killed);
}

void AnimationBehaviour::SetDontDestroy(int id) {
    if (!IsDontDestroy(id)) _keyDontDestroy.push_back(id);
}

bool AnimationBehaviour::IsDontDestroy(int id) const {
    return std::find(_keyDontDestroy.begin(), _keyDontDestroy.end(), id) != _keyDontDestroy.end();
}

std::size_t AnimationBehaviour::RegisteredCount(int id) const {
    auto it = _animationSaved.find(id);
    return it == _animationSaved.end() ? 0 : it->second.size();
}

void AnimationBehaviour::OnSceneUnloaded() {
    platform::Time::SetTimeScale(1.0f);
    KillAll();
}

}  // namespace BaseFeatures
