#include "shell/Loading.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "profile/DataManager.h"
#include "shell/TransitionScene.h"

namespace QuorvaneFighter {

void Loading::Awake() {
    if (Shell::ServicesStarted()) return;
    startsUp_ = true;
    // Subscribed before the store exists: its item table may not arrive before anyone listens.
    Scripts::DataManager::OnLoaded().Unsubscribe(initialized_);
    initialized_ = Scripts::DataManager::OnLoaded().Subscribe([] { onInitialized(); });
    ConfigureDisplay();
    Shell::StartServices(settings_);
}

void Loading::Start() {
    Scripts::TransitionScene* transition = Scripts::TransitionScene::Instance();
    if (!transition) return;
    transition->LoadScene(kMainScene);
    // Loaded again later, the profile has long been ready: nothing else will say so.
    if (!startsUp_) transition->FadeOut();
}

void Loading::onInitialized() {
    if (Scripts::TransitionScene* transition = Scripts::TransitionScene::Instance())
        transition->FadeOut();
    Scripts::DataManager::OnLoaded().Unsubscribe(initialized_);
}

void Loading::ConfigureDisplay() {
    using platform::render::Screen;
    // The loading scene has no camera of its own; the screen's shape is the one it would have.
    const platform::render::Camera* camera = platform::render::Camera::Main();
    float aspect = 9.0f / 16.0f;
    if (camera) {
        aspect = camera->aspect();
    } else if (Screen::Width() > 0 && Screen::Height() > 0) {
        aspect = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    }
    const int height = static_cast<int>(static_cast<float>(kReferenceWidth) / aspect);
    Screen::SetResolution(kReferenceWidth, height, true, kFrameRate);
    Screen::SetSleepTimeout(platform::render::SleepTimeout::NeverSleep);
    platform::render::Application::SetTargetFrameRate(kFrameRate);
}

}  // namespace QuorvaneFighter
