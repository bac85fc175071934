#pragma once
// A fresh profile (the synthetic item table) and the home canvas with the popups built under it,
// all inactive; tweens run on the world's fixed step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../profile/ProfileFixture.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/clock/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/sdk/ScriptedRewardedVideo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiFactory.h"
#include "scenes/InventoryScene.h"
#include "scenes/Popups.h"
#include "services/AdsManager.h"

namespace qf::test {

class PopupsFixture : public ProfileFixture {
  protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        platform::render::Screen::SetSize(540, 960);
        platform::input::Input::Reset();
        BaseFeatures::AnimationBehaviour::CreateSingleton();
    }
    void TearDown() override {
        platform::input::Input::Reset();
        ProfileFixture::TearDown();
    }

    // Boots the profile, then builds the home canvas with the inventory's part (which brings the
    // shortage popup) and the popups; `more` adds to the canvas after them.
    void BuildHome(std::function<void()> more = nullptr) {
        Boot();
        world.BuildScene("Home", [this, more] {
            platform::GameObject* root = platform::ui::NewUiObject("CanvasHome", nullptr);
            root->AddComponent<platform::ui::Canvas>();
            root->AddComponent<platform::ui::GraphicRaycaster>();
            canvas = &root->transform();
            QuorvaneFighter::Scenes::BuildInventory(*canvas);
            QuorvaneFighter::Scenes::BuildHomePopups(*canvas);
            if (more) more();
        });
    }

    // The rewarded-video wrapper over `video`, started and with a video loaded.
    void StartAds(const std::shared_ptr<platform::sdk::ScriptedRewardedVideo>& video) {
        platform::GameObject* ads = platform::GameObject::Create("AdsManager");
        ads->AddComponent<QuorvaneFighter::Scripts::API::Ads::AdsManager>(video);
        platform::GameObject::DontDestroyOnLoad(ads);
        world.StepFrames(1);
        video->CompleteInitialization();
        video->CompleteLoad();
    }

    template <typename T>
    T* Popup(const char* name) {
        platform::Transform* t = canvas->Find(name);
        return t ? t->gameObject().GetComponent<T>() : nullptr;
    }

    // Sets the wall clock to a local civil time (the world's zone is UTC unless a test moves it).
    void SetLocalNow(int year, int month, int day, int hour = 12, int minute = 0) {
        const auto local = platform::clock::DateTime::FromCivil(year, month, day, hour, minute);
        world.Clock().Set(local.ticks - world.Clock().LocalOffsetTicks(local.ticks));
    }

    platform::Transform* canvas = nullptr;
};

}  // namespace qf::test
