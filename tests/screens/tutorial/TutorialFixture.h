#pragma once
// The tutorial overlay as the game builds it, over the battle HUD and two home buttons, with a
// fresh profile. The fight behind the HUD does what the player fighter does with a guided step:
// its first action resumes the frozen battle and ends the step with that action's checkpoint.
#include <string>

#include "framework/tweens/AnimationBehaviour.h"
#include "platform/core/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "profile/DataManager.h"
#include "profile/definitions/PreferenceKeys.h"
#include "scenes/SceneParts.h"
#include "scenes/TutorialOverlay.h"
#include "screens/HudFixture.h"
#include "screens/tutorial/TutorialController.h"

namespace qf::test {

using QuorvaneFighter::Scripts::Tutorial::TutorialController;
using Checkpoint = QuorvaneFighter::Scripts::Tutorial::TutorialData::TutorialCheckpoint;

class GuidedFight : public RecordingFight {
  public:
    void OnHoldHandLeft() override { Act("OnHoldHandLeft", Checkpoint::ATTACK); }
    void OnHoldHandRight() override { Act("OnHoldHandRight", Checkpoint::ATTACK); }
    void OnDefense() override { Act("OnDefense", Checkpoint::DEFEND); }
    void OnDodgeLeft() override { Act("OnDodgeLeft", Checkpoint::DODGE); }
    void OnDodgeRight() override { Act("OnDodgeRight", Checkpoint::DODGE); }

    TutorialController* guide = nullptr;

  private:
    void Act(const char* call, Checkpoint checkpoint) {
        calls.push_back(call);
        if (platform::Time::TimeScale() != 0.0f) return;
        platform::Time::SetTimeScale(1.0f);
        if (guide) guide->Deactivate(checkpoint);
    }
};

class TutorialFixture : public HudFixture {
  protected:
    using DataManager = QuorvaneFighter::Scripts::DataManager;

    void SetUp() override {
        platform::prefs::PreferenceStore::Current().Open(world.DataDir());
        HudFixture::SetUp();
        BaseFeatures::AnimationBehaviour::CreateSingleton();
        DataManager::CreateSingleton();
        world.StepFrames(2);
        BuildHomeAndGuide();
        ShowHud();
        player.calls.clear();
    }
    void TearDown() override {
        platform::Time::SetTimeScale(1.0f);
        DataManager::DestroySingleton();
        DataManager::OnLoaded().Clear();
        platform::prefs::PreferenceStore::Current().Close();
        HudFixture::TearDown();
    }

    // Two home buttons on a canvas of their own, and the overlay over them and the HUD.
    void BuildHomeAndGuide() {
        using namespace QuorvaneFighter::Scenes;
        platform::GameObject* home = platform::ui::NewUiObject("CanvasHome", nullptr);
        home->AddComponent<platform::ui::Canvas>();
        home->AddComponent<platform::ui::GraphicRaycaster>();
        platform::GameObject* battle =
            Widget("btnBattle", home->transform(), {0.5f, 0}, {0, 550}, {600, 200});
        AddColour(*battle, 0x33cc66);
        AddButton(*battle, [this] { ++battleTaps; });
        platform::GameObject* loot =
            Widget("btnLootBox", home->transform(), {1, 0.5f}, {-20, -300}, {240, 240}, {1, 0.5f});
        AddColour(*loot, 0xcc9933);
        AddButton(*loot, [this] { ++lootBoxTaps; });

        // Stand-ins for the crate slot, the crate popup's two buttons and the loot box screen's
        // buy button: only their rectangles matter to the guide.
        auto spot = [home](const char* name, glm::vec2 at) {
            platform::GameObject* o = Widget(name, home->transform(), {0, 0}, at, {200, 120});
            AddColour(*o, 0x6677aa);
            return &platform::ui::RectOf(*o);
        };
        TutorialTargets targets;
        targets.battle = &platform::ui::RectOf(*battle);
        targets.lootBox = &platform::ui::RectOf(*loot);
        targets.slotCrate = spot("Slot0", {40, 1500});
        targets.unlockCrate = spot("BtnUnlock", {300, 1500});
        targets.openCrate = spot("BtnOpen", {560, 1500});
        targets.openLootBox = spot("BtnBuyX1", {820, 1500});
        FindBattleTargets(panel->transform(), targets);
        targets.gameplayRaycaster = panel->GetComponent<platform::ui::GraphicRaycaster>();
        guide = BuildTutorialOverlay(targets);
        player.guide = guide;
        panel->SetPlayer(&player);
    }

    QuorvaneFighter::Scripts::Tutorial::TutorialData& progress() {
        return *DataManager::Singleton()->Guideline;
    }
    std::string Stored() {
        return platform::prefs::PreferenceStore::Current().GetString(
            QuorvaneFighter::Scripts::Definition::PreferenceKeys::TUTORIAL, "");
    }
    platform::ui::RectTransform& Rect(const char* path) {
        return *dynamic_cast<platform::ui::RectTransform*>(FindAnywhere(path));
    }
    platform::Transform* FindAnywhere(const std::string& path) {
        if (platform::Transform* t = panel->transform().Find(path)) return t;
        for (const auto& root : world.Engine().ActiveScene().RootObjects()) {
            if (platform::Transform* t = root->transform().Find(path)) return t;
        }
        return nullptr;
    }
    glm::vec2 Centre(const char* path) { return platform::ui::ScreenRect(Rect(path)).Center(); }
    bool HoleShown(const char* name) {
        return guide->transform().Find(name)->gameObject().ActiveInHierarchy();
    }
    // The zoom runs on unscaled time, so it ends in a frozen battle too.
    void AfterZoom() { world.StepSeconds(TutorialController::kZoomSeconds + 0.1f); }

    GuidedFight player;
    TutorialController* guide = nullptr;
    int battleTaps = 0;
    int lootBoxTaps = 0;
};

}  // namespace qf::test
