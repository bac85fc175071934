/*
 * Puts the main scene in a test's hands: the engine world, the preference store, the asset
 * catalogue and the profile are set up in that order, and the scene itself is built only when a
 * test calls LoadMain. A test therefore writes preferences and profile values first, builds the
 * scene, then finds objects by path and taps or steps time. The store, catalogue and DataManager
 * are shared through static accessors, so TearDown has to reset them for the next test.
 */
#pragma once
// "Main" built headless over a temporary profile with the designers' item table and the art.
#include <gtest/gtest.h>

#include <string>

#include "content/art/ArtAssets.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/clock/DateTime.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/DataManager.h"
#include "profile/ProfileBoot.h"
#include "scenes/MainScene.h"
#include "screens/PopupDailyReward.h"
#include "screens/UIController.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

class MainSceneFixture : public ::testing::Test {
  public:
    using DataManager = QuorvaneFighter::Scripts::DataManager;
    using ItemIdentifier = QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;
    using UIController = QuorvaneFighter::Scripts::UI::UIController;

  protected:
    void SetUp() override {
        store().Open(world.DataDir());
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        // Entries registered by an earlier test in the same process are dropped before the art and
        // items are registered again.
        catalogue.Clear();
        catalogue.SetRoot(QF_SOURCE_ASSET_DIR);
        QuorvaneFighter::Content::RegisterArt();
        QuorvaneFighter::Scripts::RegisterItemAssets();
        BootProfile();
    }

    void TearDown() override {
        DataManager::DestroySingleton();
        // The event is reached without an instance, so its subscribers would outlive the destroyed
        // DataManager. Restart leaves them in place.
        DataManager::OnLoaded().Clear();
        store().Close();
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.Clear();
        catalogue.SetRoot(platform::assets::AssetCatalogue::DefaultRoot());
    }

    void BootProfile() {
        DataManager::CreateSingleton();
        BaseFeatures::AnimationBehaviour::CreateSingleton();
        // Gives the new singletons two frames before a test reads data().
        world.StepFrames(2);
    }

    // Builds "Main" and lets the home fade in.
    void LoadMain() {
        world.BuildScene(QuorvaneFighter::Scenes::kMainScene,
                         [] { QuorvaneFighter::Scenes::BuildMain(); });
        world.StepSeconds(1.5f);
    }

    // The store and the profile closed and opened again, as a restart does.
    void Restart() {
        // Brings back the profile only. The scene is not rebuilt, so LoadMain has to follow before
        // the home is inspected.
        DataManager::DestroySingleton();
        store().Close();
        store().Open(world.DataDir());
        BootProfile();
    }

    void CompleteTutorial() {
        using Checkpoint = QuorvaneFighter::Scripts::Tutorial::TutorialData::TutorialCheckpoint;
        // Walks the enum's traits, so a checkpoint added there is saved here too.
        for (const auto& m : platform::EnumTraits<Checkpoint>::members)
            data().Guideline->Save(m.value);
    }

    // A player past the tutorial who already claimed today's reward: the home opens with
    // neither the guide nor a popup over it.
    void ReturningPlayer() {
        CompleteTutorial();
        platform::prefs::Prefs::SetInt(QuorvaneFighter::Scripts::UI::PopupDailyReward::DAY_COUNT,
                                       1);
        platform::prefs::Prefs::SetString(QuorvaneFighter::Scripts::UI::PopupDailyReward::LAST_TIME,
                                          platform::clock::DateTime::Now().ToString());
    }

    // "Root/child/..." from a root object of the scene, active or not.
    platform::GameObject* Object(const std::string& path) {
        // "CanvasHome/PanelHome" gives the root "CanvasHome", and skipping its 10 letters and the
        // slash leaves "PanelHome" to find. Without a slash the whole path is the root's name.
        const std::string rootName = path.substr(0, path.find('/'));
        for (const auto& root : world.Engine().ActiveScene().RootObjects()) {
            if (root->Name() != rootName) continue;
            if (rootName == path) return root.get();
            if (platform::Transform* t = root->transform().Find(path.substr(rootName.size() + 1)))
                return &t->gameObject();
        }
        return nullptr;
    }

    bool Shown(const std::string& path) {
        platform::GameObject* o = Object(path);
        // A missing object fails the test here, so EXPECT_FALSE(Shown(...)) cannot pass on a
        // misspelt path.
        EXPECT_NE(o, nullptr) << path;
        return o && o->ActiveInHierarchy();
    }

    static DataManager& data() { return *DataManager::Singleton(); }
    static UIController& ui() { return *UIController::Singleton(); }
    static platform::prefs::PreferenceStore& store() {
        return platform::prefs::PreferenceStore::Current();
    }

    // Constructed before SetUp and destroyed after TearDown, so it is there whenever the store is
    // opened or closed.
    HeadlessWorld world;
};

}  // namespace qf::test
