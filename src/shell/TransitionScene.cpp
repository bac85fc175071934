#include "shell/TransitionScene.h"

#include "framework/extensions/TransformExtensions.h"
#include "platform/app/StartClock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace QuorvaneFighter::Scripts {

void TransitionScene::Awake() {
    if (!_instance.Get()) {
        _instance = platform::ObjectRef<TransitionScene>(this);
        platform::GameObject::DontDestroyOnLoad(&gameObject());
    } else {
        // The survivor stays in charge; this copy still finds its blocker before it goes.
        platform::GameObject::Destroy(&gameObject());
    }
    _fadingBlocker = platform::ObjectRef<platform::ui::Image>(
        BaseFeatures::TransformExtensions::FindDeepChilds<platform::ui::Image>(&transform(),
                                                                               kBlockerName));
    if (platform::ui::Image* blocker = _fadingBlocker.Get()) _dummyColor = blocker->color();
}

void TransitionScene::OnDestroy() {
    if (_instance.Get() == this) _instance = {};
}

void TransitionScene::LoadScene(const std::string& sceneName) {
    StartCoroutine(loadSceneRoute(sceneName));
}

platform::Routine TransitionScene::loadSceneRoute(std::string sceneName) {
    _isCompleted = false;
    co_await FadeInRoute();
    platform::AsyncOperationPtr load = platform::Engine::Current().LoadSceneAsync(sceneName);
    // An unknown scene has been logged; the screen comes back once the game is ready.
    if (load) co_await load;
    // Checked before waiting: a signal that came during the fade-in or the load lets the fade-out
    // start in the frame the new scene first runs, so the frame that built it counts towards it.
    if (!_isCompleted) co_await platform::WaitUntil{[this] { return _isCompleted; }};
    co_await FadeOutRoute();
    platform::app::LogStartMilestone(("Scene '" + sceneName + "' uncovered").c_str());
}

platform::Routine TransitionScene::FadeInRoute() {
    platform::ui::Image* blocker = _fadingBlocker.Get();
    if (!blocker) {
        platform::Debug::LogError("TransitionScene: no image named imgFadingBlocker to fade");
        co_return;
    }
    blocker->gameObject().SetActive(true);
    while (true) {
        if (_dummyColor.a >= 1.0f) {
            _dummyColor.a = 1.0f;
            ApplyColor();
            co_return;
        }
        _dummyColor.a += platform::Time::DeltaTime() / DURATION_FADING;
        ApplyColor();
        co_await platform::NextFrame{};
    }
}

platform::Routine TransitionScene::FadeOutRoute() {
    platform::ui::Image* blocker = _fadingBlocker.Get();
    if (!blocker) co_return;
    while (_dummyColor.a > 0.0f) {
        _dummyColor.a -= platform::Time::DeltaTime() / DURATION_FADING;
        ApplyColor();
        co_await platform::NextFrame{};
    }
    _dummyColor.a = 0.0f;
    ApplyColor();
    if (platform::ui::Image* still = _fadingBlocker.Get()) still->gameObject().SetActive(false);
}

void TransitionScene::ApplyColor() {
    if (platform::ui::Image* blocker = _fadingBlocker.Get()) blocker->SetColor(_dummyColor);
}

}  // namespace QuorvaneFighter::Scripts
