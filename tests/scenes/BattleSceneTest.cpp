// The fight inside "Main", headless: the battle button turns the camera into the arena and
// opens the HUD; the game's bot wins a seeded battle the same way every time, and the win moves
// the profile's counters and the arena rotation on.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "MainSceneFixture.h"
#include "combat/GameplayController.h"
#include "combat/HandController.h"
#include "combat/PlayerController.h"
#include "combat/autoplay/BattleBot.h"
#include "framework/extensions/CommonExtensions.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "screens/PanelGameplay.h"
#include "screens/tutorial/TutorialController.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Gameplay::GameplayController;
using QuorvaneFighter::Scripts::UI::PanelGameplay;

// Outcome of one bot battle. With both flags false the time limit ran out; the hash gathers the
// state after each stepped frame, so two runs can be compared along their whole course and not
// just at the end.
struct BattleRun {
    bool won = false;
    bool lost = false;
    int frames = 0;
    std::uint64_t hash = 0;
};

class BattleSceneTest : public MainSceneFixture {
  protected:
    // Dereferences the singleton directly, so call it only after EnterBattle has loaded the scene.
    static GameplayController& match() { return *GameplayController::Singleton(); }

    void EnterBattle() {
        LoadMain();
        // A new player's guide points at the button first; its hole takes taps once it is in.
        world.StepSeconds(QuorvaneFighter::Scripts::Tutorial::TutorialController::kZoomSeconds);
        ASSERT_TRUE(world.Tap("PanelHome/btnBattle"));
    }

    // The bot plays from the battle button to the first result popup.
    BattleRun PlayWithTheBot() {
        BattleRun run;
        EnterBattle();
        // The bot is built from references to the player and the enemy, so the battle must have
        // both in place first.
        world.StepSeconds(GameplayController::kIntroTime + 2.0f);
        QuorvaneFighter::Scripts::Gameplay::Autoplay::BattleBot bot(*match().PlayerCtrl,
                                                                    *match().EnemyCtrl(), match());
        PanelGameplay* panel = ui().GamePlayPanel();
        // Ten minutes of game time turned into frames; a step of 1/60 s would give about 36,000.
        // It keeps a battle without a result from looping for ever.
        const int limit = static_cast<int>(600.0f / world.Step());
        for (; run.frames < limit; ++run.frames) {
            bot.Act();
            world.StepFrames(1);
            bot.MixState(run.hash);
            run.won = panel->PopupVictory().Panel()->ActiveInHierarchy();
            run.lost = panel->PopupGameOver().Panel()->ActiveInHierarchy();
            // Leaving here skips the loop's increment, so frames holds the index of the deciding
            // frame, counted from 0. The hash already includes that frame.
            if (run.won || run.lost) break;
        }
        return run;
    }

    // A first start over again: a new profile in a new folder, the generator seeded.
    void FreshStart(std::uint64_t seed) {
        // The order matters: the old profile object goes before the store it uses is closed, and
        // the folder is emptied only once the store has let go of it. Seeding comes last, so
        // random numbers drawn while the profile boots do not shift the battle's own.
        DataManager::DestroySingleton();
        store().Close();
        std::filesystem::remove_all(world.DataDir());
        std::filesystem::create_directories(world.DataDir());
        store().Open(world.DataDir());
        BootProfile();
        BaseFeatures::CommonExtensions::SetSeed(seed);
    }
};

TEST_F(BattleSceneTest, TheBattleButtonTurnsTheCameraIntoTheArenaAndOpensTheHud) {
    EnterBattle();
    // Just after the tap the home is still on show; the arena replaces it in the course of the
    // intro.
    EXPECT_TRUE(Shown("HomeStage"));
    EXPECT_FALSE(Shown("Arena"));
    world.StepSeconds(GameplayController::kIntroTime + 0.1f);
    EXPECT_FALSE(Shown("HomeStage"));
    EXPECT_FALSE(ui().PlayerOnUI->gameObject().ActiveInHierarchy());
    EXPECT_TRUE(Shown("Arena/MapHolder"));
    EXPECT_TRUE(Shown("Arena/Enemies/Enemy_BRAWLER"));
    EXPECT_FALSE(Shown("Arena/Enemies/Enemy_NINJA"));
    EXPECT_TRUE(Shown("CanvasGamePlay"));
    EXPECT_FALSE(ui().CanvasHome->gameObject().ActiveSelf());
    const glm::vec3 eye = ui().ContainCamera->Position();
    EXPECT_NEAR(eye.y, 1.9f, 1e-3f);
    EXPECT_NEAR(eye.z, 0.0f, 1e-3f);
}

TEST_F(BattleSceneTest, TheEnemyOfTheProfilesIndexWakesForTheBattle) {
    data().SetIndexEnemy(3);
    EnterBattle();
    world.StepSeconds(GameplayController::kIntroTime + 0.1f);
    EXPECT_TRUE(Shown("Arena/Enemies/Enemy_GUNSLINGER"));
    EXPECT_FALSE(Shown("Arena/Enemies/Enemy_BRAWLER"));
    // The HUD and the match must hold the very same enemy object, not merely the same kind.
    EXPECT_EQ(ui().GamePlayPanel()->Enemy(), match().EnemyCtrl());
}

TEST_F(BattleSceneTest, TheAttackControlsNameWhatEachHandsWeaponDoes) {
    data().UnlockItem(ItemIdentifier::Gun001);
    data().UnlockItem(ItemIdentifier::Sword001);
    data().SetWeaponLeft(ItemIdentifier::Gun001);
    data().SetWeaponRight(ItemIdentifier::Sword001);
    EnterBattle();
    world.StepSeconds(GameplayController::kIntroTime + 0.1f);
    const auto caption = [this](const char* control) {
        return Object(std::string("CanvasGamePlay/PanelPlaying/ControlButtons/") + control +
                      "/txtCaption")
            ->GetComponent<platform::ui::Text>()
            ->text();
    };
    EXPECT_EQ(caption("btnAttackLeft"), "SHOOT");
    EXPECT_EQ(caption("btnAttackRight"), "SLASH");
}

// The mesh renderers under an object: those that draw, by the name of their object; those that
// are off, and their materials.
struct Renderers {
    // A multiset, because the merged meshes under one root share a name and each has to count.
    std::multiset<std::string> drawing;
    std::set<const platform::render::Material*> materialsOff;
    int off = 0;
};
// Walks the whole subtree without asking whether objects are active, so renderers on hidden
// objects are listed as well.
void ListRenderers(const platform::GameObject& object, Renderers& out) {
    for (auto* r : object.GetComponents<platform::render::MeshRenderer>()) {
        if (r->Enabled()) {
            out.drawing.insert(object.Name());
        } else {
            ++out.off;
            out.materialsOff.insert(r->sharedMaterial().get());
        }
    }
    for (const auto& child : object.Children()) ListRenderers(*child, out);
}

// Merging switches the original part renderers off and leaves one "MovingBatch" for each material
// they used. Thirty parts in four materials would give 30 off and 4 drawing.
TEST_F(BattleSceneTest, TheFightersAndTheWeaponsMountedAtTheIntroDrawOneMeshPerMaterial) {
    data().UnlockItem(ItemIdentifier::Sword001);
    data().SetWeaponRight(ItemIdentifier::Sword001);
    EnterBattle();
    world.StepSeconds(GameplayController::kIntroTime + 0.1f);

    Renderers enemy;
    ListRenderers(*Object("Arena/Enemies/Enemy_BRAWLER"), enemy);
    EXPECT_GT(enemy.off, 20);
    EXPECT_EQ(enemy.drawing.count("MovingBatch"), enemy.materialsOff.size());
    // The line above counts the batches; this one shows that nothing else draws beside them, such
    // as a part left out of the merge.
    EXPECT_EQ(enemy.drawing.size(), enemy.materialsOff.size());

    const auto& hands = *match().PlayerCtrl->HandBehaviour;
    Renderers sword;
    ListRenderers(
        hands.GetWeapon(QuorvaneFighter::Scripts::Gameplay::HandController::HandSide::RIGHT)
            ->gameObject(),
        sword);
    EXPECT_GT(sword.off, 0) << "the sword, mounted after the hands were merged, is merged too";
    // The sword's own subtree draws nothing because its batches hang elsewhere under the hands,
    // where the next check counts them.
    EXPECT_TRUE(sword.drawing.empty());

    Renderers all;
    ListRenderers(hands.gameObject(), all);
    EXPECT_EQ(all.drawing.count("MovingBatch"), all.materialsOff.size());
    EXPECT_EQ(all.drawing.size(), all.materialsOff.size());
}

TEST_F(BattleSceneTest, WhileAnAttackKeyIsHeldTheMouseAims) {
    using Checkpoint = QuorvaneFighter::Scripts::Tutorial::TutorialData::TutorialCheckpoint;
    // Past the fight's steps and the first loot box's, so no guide stands in the way.
    for (auto c : {Checkpoint::FIRST_PLAY, Checkpoint::DODGE, Checkpoint::DEFEND,
                   Checkpoint::ATTACK, Checkpoint::OPEN_LOOT_BOX})
        data().Guideline->Save(c);
    EnterBattle();
    world.StepSeconds(GameplayController::kIntroTime + 2.5f);
    using platform::input::Input;
    using platform::input::Key;
    const glm::vec2 start{270, 480};
    // The pointer is placed a frame before the key goes down, so the jump to the starting point is
    // not taken for aiming.
    Input::MouseMove(start);
    world.StepFrames(1);
    Input::KeyDown(Key::J);
    world.StepFrames(1);
    for (int i = 1; i <= 10; ++i) {
        Input::MouseMove(start + glm::vec2(4.0f * static_cast<float>(i), 0));
        world.StepFrames(1);
    }
    EXPECT_EQ(match().PlayerCtrl->State(),
              QuorvaneFighter::Scripts::Definition::Enums::StatePlayer::HOLDING_ATTACK);
    // Read while the key is still held, before the release ends the aiming.
    const float yaw = match().PlayerCtrl->transform().EulerAngles().y;
    Input::KeyUp(Key::J);
    world.StepFrames(1);
    // 40 game pixels of a 540-wide window are 80 reference pixels: 8 degrees to the right.
    EXPECT_NEAR(yaw, 8.0f, 0.5f);
}

struct ScreenCase {
    const char* name;
    int width, height;
};

// gtest finds this by argument lookup and prints the case's name in its messages instead of the
// struct's raw bytes.
void PrintTo(const ScreenCase& c, std::ostream* out) {
    *out << c.name;
}

// Takes the parameter through WithParamInterface because the fixture is already a gtest Test;
// TestWithParam would bring in a second Test base.
class ReticleOnScreen : public BattleSceneTest, public ::testing::WithParamInterface<ScreenCase> {
  protected:
    void TearDown() override {
        // The screen size is global, so the 540 by 960 that other tests count on is put back even
        // after a failed assertion.
        platform::render::Screen::SetSize(540, 960);
        BattleSceneTest::TearDown();
    }
};

TEST_P(ReticleOnScreen, TheReticleShowsWhereTheStrikesGo) {
    // Set before the scene loads, so the HUD and the camera start out with the tested shape.
    platform::render::Screen::SetSize(GetParam().width, GetParam().height);
    EnterBattle();
    world.StepSeconds(GameplayController::kIntroTime + 2.5f);
    auto* reticle = dynamic_cast<platform::ui::RectTransform*>(
        &Object("CanvasGamePlay/PanelPlaying/icTarget")->transform());
    ASSERT_NE(reticle, nullptr);
    const auto* camera = platform::render::Camera::Main();
    // The point the strikes aim at is projected through the main camera and compared with the
    // reticle's centre, both in screen pixels with y growing upwards. One pixel of difference is
    // allowed.
    const glm::vec3 aim = camera->WorldToScreenPoint(
        match().PlayerCtrl->transform().Find("ContainCamera/TargetAttack")->Position());
    const glm::vec2 shown = platform::ui::ScreenRect(*reticle).Center();
    EXPECT_NEAR(shown.x, aim.x, 1.0f);
    EXPECT_NEAR(shown.y, aim.y, 1.0f);
    EXPECT_LT(aim.y, GetParam().height * 0.5f) << "below the middle, on the enemy";
}

// Both shapes have the same width but different heights, so a reticle placed to suit only one of
// them would miss on the other.
INSTANTIATE_TEST_SUITE_P(Shapes, ReticleOnScreen,
                         ::testing::Values(ScreenCase{"NineBySixteen", 540, 960},
                                           ScreenCase{"TallPhone", 540, 1170}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleSceneTest, ASeededBattleOfTheBotReplaysToTheSameState) {
    FreshStart(7);
    const BattleRun first = PlayWithTheBot();
    // The first battle changes the profile and uses up random numbers, so both are reset before
    // the replay.
    FreshStart(7);
    const BattleRun second = PlayWithTheBot();
    // Two battles that both ran into the time limit could also match, so a real result is required
    // first.
    ASSERT_TRUE(first.won || first.lost) << "no result in " << first.frames << " frames";
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.hash, second.hash);
    EXPECT_EQ(first.won, second.won);
}

TEST_F(BattleSceneTest, AWonBattleMovesStageEnemyAndTheArenaRotationOn) {
    FreshStart(7);
    const BattleRun run = PlayWithTheBot();
    // Relies on seed 7 being one the bot wins with. A change to the fight or to the order of
    // random draws can turn the result, and the checks below would then mean nothing.
    ASSERT_TRUE(run.won) << "the bot lost the first battle";
    EXPECT_EQ(data().IndexStage(), 1);
    EXPECT_EQ(data().IndexEnemy(), 1);
    // Compared as text, so the order of the entries, the order of their keys and the spacing all
    // count.
    EXPECT_EQ(platform::prefs::Prefs::GetString("pref_map_options"),
              R"([{"IndexMap":1,"IndexPosition":0},{"IndexMap":2,"IndexPosition":0},)"
              R"({"IndexMap":0,"IndexPosition":1},{"IndexMap":1,"IndexPosition":1}])");
}

}  // namespace
}  // namespace qf::test
