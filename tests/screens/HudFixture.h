/*
 * Puts the battle HUD in a headless world where tests drive it by pointer and read back the calls
 * it made. SetUp builds a "Loading" scene with the ads wrapper, gives the video package's scripted
 * replies, and then builds "Main" through BuildBattle. There one RecordingFight serves as player,
 * enemy and map, so calls to all three land in a single ordered journal. The panel starts
 * inactive, and ShowHud has to open it before a test can tap it. HudProfileFixture adds the
 * preference store and the profile singleton, and takes them down in reverse order.
 */
#pragma once
// The battle canvas as the game builds it, in a headless world, with recording stand-ins for
// the fighters and the arena rotation, and a scripted rewarded-video package behind the ads
// wrapper. "Main" builds the canvas, so a popup's reload is seen as a second build.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/art/ArtAssets.h"
#include "content/art/HudArt.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Screen.h"
#include "platform/sdk/ScriptedRewardedVideo.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"
#include "profile/DataManager.h"
#include "scenes/GameplayHud.h"
#include "screens/HealthBar.h"
#include "screens/PanelGameplay.h"
#include "services/AdsManager.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

namespace Interfaces = QuorvaneFighter::Scripts::Interfaces;
using QuorvaneFighter::Scripts::UI::HudControl;
using QuorvaneFighter::Scripts::UI::PanelGameplay;
using Journal = std::vector<std::string>;

// Every call the HUD makes on the fight, in order.
class RecordingFight : public Interfaces::IPlayerInput,
                       public Interfaces::IEnemyControl,
                       public Interfaces::IMapControl {
  public:
    void OnHoldHandLeft() override { calls.push_back("OnHoldHandLeft"); }
    void OnHoldHandRight() override { calls.push_back("OnHoldHandRight"); }
    void OnReleaseHandLeft() override { calls.push_back("OnReleaseHandLeft"); }
    void OnReleaseHandRight() override { calls.push_back("OnReleaseHandRight"); }
    void OnDefense() override { calls.push_back("OnDefense"); }
    void OnDodgeLeft() override { calls.push_back("OnDodgeLeft"); }
    void OnDodgeRight() override { calls.push_back("OnDodgeRight"); }
    // As the fighter does: the HUD comes back.
    void Revive() override {
        calls.push_back("Revive");
        // The panel pointer is null until BuildBattle sets it, so a Revive before that is just
        // recorded.
        if (panel) panel->gameObject().SetActive(true);
    }
    void SetUIListener(Interfaces::IGameplayUI* ui) override {
        calls.push_back("SetUIListener");
        listener = ui;
    }
    void StopAll() override { calls.push_back("StopAll"); }
    void ResetControlAI() override { calls.push_back("ResetControlAI"); }
    void ChangeMap() override { calls.push_back("ChangeMap"); }

    int Count(const std::string& call) const {
        // Counts exact matches of the whole name; the order of calls has to be read from the
        // journal itself.
        int n = 0;
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    Journal calls;
    PanelGameplay* panel = nullptr;
    Interfaces::IGameplayUI* listener = nullptr;
};

class HudFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The size is fixed before any canvas is built, so the screen positions from CentreOf are
        // the same from run to run.
        platform::render::Screen::SetSize(540, 960);
        // Input state is static and outlasts a test, so it is reset here and again in TearDown; a
        // finger left down would otherwise carry over.
        platform::input::Input::Reset();
        // Other fixtures in this program empty the catalogue; the art goes back in when missing.
        if (!platform::assets::AssetCatalogue::Instance().Has(
                QuorvaneFighter::Content::kHudReticleAddress))
            QuorvaneFighter::Content::RegisterArt();
        world.BuildScene("Loading", [this] {
            platform::GameObject::Create("AdsManager")
                ->AddComponent<QuorvaneFighter::Scripts::API::Ads::AdsManager>(sdk);
        });
        // The wrapper gets a frame in its scene before the package answers. Initialization is
        // completed before the load, and both before the battle is built.
        world.StepFrames(1);
        sdk->CompleteInitialization();
        sdk->CompleteLoad();
        world.BuildScene("Main", [this] { BuildBattle(); });
    }
    void TearDown() override { platform::input::Input::Reset(); }

    void BuildBattle() {
        // Stands at 1 after SetUp; a popup that reloads "Main" makes it 2.
        ++mainBuilds;
        platform::GameObject* canvas = platform::ui::NewUiObject("CanvasGamePlay", nullptr);
        canvas->AddComponent<platform::ui::Canvas>();
        canvas->AddComponent<platform::ui::GraphicRaycaster>();
        // The canvas is switched off before the HUD is added, so the player, enemy and map are in
        // place by the time ShowHud first activates the panel.
        canvas->SetActive(false);
        QuorvaneFighter::Scenes::BuildGameplayHud(canvas->transform());
        panel = canvas->GetComponent<PanelGameplay>();
        panel->SetPlayer(&fight);
        panel->SetEnemy(&fight);
        panel->HandleMaps = &fight;
        // A reload runs this method again and moves both panel pointers to the new build. Tests
        // should read `panel` afresh after a reload rather than keep a copy.
        fight.panel = panel;
    }

    // Opens the HUD as the fight's start does and lets its fade-in finish.
    void ShowHud() {
        panel->gameObject().SetActive(true);
        world.StepSeconds(2.5f);
    }

    // Paths are relative to the canvas, which carries the panel component itself.
    platform::Transform* Find(const std::string& path) const {
        return panel->transform().Find(path);
    }
    // Returns null when the path leads nowhere or the object there has no health bar.
    BaseFeatures::Utilities::UI::HealthBar* Bar(const std::string& name) const {
        platform::Transform* t = Find("PanelPlaying/HealthBar/" + name);
        return t ? t->GetComponent<BaseFeatures::Utilities::UI::HealthBar>() : nullptr;
    }
    // The path has to name an existing object with a RectTransform, because the result of the cast
    // is dereferenced.
    glm::vec2 CentreOf(const std::string& path) const {
        platform::Transform* t = Find(path);
        EXPECT_NE(t, nullptr) << path;
        return platform::ui::ScreenRect(*dynamic_cast<platform::ui::RectTransform*>(t)).Center();
    }
    // A frame follows the pointer event so that the HUD handles it before the test goes on.
    // Different finger numbers allow both hands to be held at once; Up needs the number that Down
    // used.
    void Down(glm::vec2 p, int finger = 1) {
        platform::input::Input::PointerDown(finger, p);
        world.StepFrames(1);
    }
    void Up(glm::vec2 p, int finger = 1) {
        platform::input::Input::PointerUp(finger, p);
        world.StepFrames(1);
    }
    // Press and release fall in separate frames, so a tap takes two frames and uses finger 1.
    void TapAt(glm::vec2 p) {
        Down(p);
        Up(p);
    }
    // Asks for activity in the hierarchy, so an object under a hidden parent counts as not shown.
    // A path that finds nothing also gives false.
    bool Shown(const std::string& path) const {
        platform::Transform* t = Find(path);
        return t && t->gameObject().ActiveInHierarchy();
    }

    HeadlessWorld world;
    // The wrapper is given this same object, so a test can script the package's answers through it
    // after SetUp.
    std::shared_ptr<platform::sdk::ScriptedRewardedVideo> sdk =
        std::make_shared<platform::sdk::ScriptedRewardedVideo>();
    RecordingFight fight;
    PanelGameplay* panel = nullptr;
    int mainBuilds = 0;
};

// The same canvas against a real profile in the world's data folder.
class HudProfileFixture : public HudFixture {
  protected:
    void SetUp() override {
        HudFixture::SetUp();
        // The store is opened before the profile is created, so the profile works on this test's
        // own data folder. The panel is still inactive here, which leaves the profile in place
        // before the HUD opens.
        platform::prefs::PreferenceStore::Current().Open(world.DataDir());
        QuorvaneFighter::Scripts::DataManager::CreateSingleton();
        world.StepFrames(2);
    }
    void TearDown() override {
        // The profile goes while its store is still open; closing the store first would leave a
        // live profile without one.
        QuorvaneFighter::Scripts::DataManager::DestroySingleton();
        // OnLoaded is static and outlives the singleton, so its subscribers are dropped here and
        // do not reach the next test.
        QuorvaneFighter::Scripts::DataManager::OnLoaded().Clear();
        platform::prefs::PreferenceStore::Current().Close();
        HudFixture::TearDown();
    }
    // Valid between SetUp and TearDown, while the singleton exists.
    QuorvaneFighter::Scripts::DataManager& Profile() {
        return *QuorvaneFighter::Scripts::DataManager::Singleton();
    }
};

}  // namespace qf::test
