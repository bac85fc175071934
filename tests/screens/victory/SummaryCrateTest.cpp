// The crate award: a crate stored in the first free slot flies into the crate row; with every
// slot taken only a BASIC or RARE crate is shown; on a box stage a better crate is offered to
// open at once. The counters move once per victory, whatever the player does next.
#include "screens/victory/SummaryCrate.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "VictoryFixture.h"
#include "combat/PlayerHelper.h"
#include "platform/render/MeshRenderer.h"
#include "profile/RandomUtilities.h"
#include "profile/definitions/Const.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Enums::RewardType;
using QuorvaneFighter::Scripts::Helpers::PlayerHelper;

// Plays whole victories against a row that only records its calls. Each test prepares crate slots
// or the stage in the profile, calls Win(), taps the popup's buttons by path and steps time, then
// compares the profile, the visible widgets and the recorded calls. The preparation has to come
// before Win(), because the award chooses and stores its crate there, before any button is tapped.
// The last suite repeats this for each way through the popup and checks the counters once home is
// built again.
constexpr const char* kCollect = "PopupVictory/CrateContainer/btnCollect";
constexpr const char* kWatch = "PopupVictory/CrateContainer/btnWatchAds";
constexpr const char* kNoThanks = "PopupVictory/CrateContainer/btnNoThanks";
constexpr const char* kFullSlot = "PopupVictory/CrateContainer/txtFullSlot";
// Given to PlayUpTo, this makes the next Win() land on a stage where IsBoxStage() is true; the box
// stage tests fail if the layout of the phase changes without it.
constexpr int kBoxStageOfPhaseZero = 4;

class SummaryCrateTest : public VictoryFixture {
  protected:
    std::string CollectCaption() const {
        return Find(std::string(kCollect) + "/Text")->GetComponent<platform::ui::Text>()->text();
    }
    // Reads the model's own active flag, so hiding a parent object does not count as hiding the
    // crate.
    bool CrateShown() const { return panel->CrateModel->gameObject().ActiveSelf(); }
};

TEST_F(SummaryCrateTest, AnOrdinaryStageStoresTheCrateInTheFirstFreeSlot) {
    // Slots 0 and 2 are taken and 1 and 3 are free, so a crate in slot 1 with slot 3 still empty
    // proves that the first gap is used.
    Profile().DataCrates[0].Type = CrateType::EXOTIC;
    Profile().DataCrates[2].Type = CrateType::BASIC;
    Win();
    EXPECT_NE(Profile().DataCrates[1].Type, CrateType::NONE);
    EXPECT_EQ(Award().BoxType, Profile().DataCrates[1].Type);
    EXPECT_EQ(Profile().DataCrates[3].Type, CrateType::NONE);
    EXPECT_TRUE(Shown(kCollect));
    EXPECT_EQ(CollectCaption(), "获取");
    EXPECT_FALSE(Shown(kWatch));
    EXPECT_FALSE(Shown(kNoThanks));
    EXPECT_FALSE(Shown(kFullSlot));
    EXPECT_TRUE(CrateShown());
    // The whole journal is compared, so a Refresh before the crate is collected would fail here.
    EXPECT_EQ(row.calls, (Journal{"Untouchable", "FadeIn 5/10"}));
}

TEST_F(SummaryCrateTest, CollectFliesTheCrateIntoItsSlotAndThenSpins) {
    Profile().DataCrates[0].Type = CrateType::BASIC;
    Win();
    Tap(kCollect);
    EXPECT_FALSE(Shown(kCollect)) << "a second tap finds no button";
    world.StepSeconds(0.5f);
    // The two calls are those made by Win(); neither the refresh of slot 1 nor the fade out may
    // come before the crate arrives, between 0.5 s and 1.1 s after the tap.
    EXPECT_EQ(row.calls.size(), 2u) << "the slot waits for the crate";
    EXPECT_FALSE(Shown("PopupVictory/SpindleContainer"));
    world.StepSeconds(0.6f);
    EXPECT_EQ(row.calls, (Journal{"Untouchable", "FadeIn 5/10", "Refresh 1", "FadeOut 10/10"}));
    EXPECT_FALSE(CrateShown());
    const glm::vec3 landed = panel->CrateModel->Position();
    EXPECT_NEAR(landed.x, row.SlotModelPosition(1).x, 1e-3f);
    EXPECT_NEAR(landed.y, row.SlotModelPosition(1).y, 1e-3f);
    // The end scale is multiplied by the crate's own fit factor, so the expected size depends on
    // the type that was drawn.
    EXPECT_NEAR(panel->CrateModel->LocalScale().x,
                SummaryCrate::kFlightEndScale * Award().CrateFit(), 1e-3f);
    EXPECT_FALSE(Shown("PopupVictory/CrateContainer"));
    EXPECT_TRUE(Shown("PopupVictory/SpindleContainer"));
}

TEST_F(SummaryCrateTest, WithEverySlotTakenNothingIsStoredAndNoChanceMoves) {
    FillSlots();
    namespace Keys = QuorvaneFighter::Scripts::Utilities;
    // The default of -1 also covers a key not yet stored: if the victory wrote a chance for the
    // first time, the later read would differ from -1.
    const float exotic =
        platform::prefs::Prefs::GetFloat(Keys::RandomUtilities::KEY_CRATE_EXOTIC, -1);
    const float rare = platform::prefs::Prefs::GetFloat(Keys::RandomUtilities::KEY_CRATE_RARE, -1);
    Win();
    EXPECT_TRUE(Award().AllSlotsFull());
    for (const auto& slot : Profile().DataCrates) EXPECT_EQ(slot.Type, CrateType::BASIC);
    EXPECT_EQ(platform::prefs::Prefs::GetFloat(Keys::RandomUtilities::KEY_CRATE_EXOTIC, -1),
              exotic);
    EXPECT_EQ(platform::prefs::Prefs::GetFloat(Keys::RandomUtilities::KEY_CRATE_RARE, -1), rare);
    EXPECT_TRUE(Shown(kFullSlot));
    EXPECT_EQ(CollectCaption(), "CONTINUE");
}

TEST_F(SummaryCrateTest, WithEverySlotTakenTheCrateShownIsOnlyEverBasicOrRare) {
    FillSlots();
    std::set<CrateType> shown;
    for (int win = 0; win < 40; ++win) {
        const auto stage = PlayerHelper::GetCurrentStageOnProcess(Profile().IndexStage());
        // A box stage offers RARE or EXOTIC even with full slots, so winning one here could put
        // EXOTIC into the set.
        if (stage.levelOnPhase != stage.boxLevel) {
            Win();
            shown.insert(Award().BoxType);
        } else {
            Profile().SetIndexEnemy(Profile().IndexEnemy() + 1);
        }
        // The next round needs a newly built popup. The load is asynchronous, so a frame passes
        // before Lend() is called again.
        world.Engine().LoadSceneAsync("Main");
        world.StepFrames(1);
        Lend();
    }
    // Equality asks for both types to turn up, not just for EXOTIC to stay away, which is why so
    // many rounds are played.
    EXPECT_EQ(shown, (std::set<CrateType>{CrateType::BASIC, CrateType::RARE}));
}

TEST_F(SummaryCrateTest, ContinueWithEverySlotTakenSlidesTheRowOutAndSpins) {
    FillSlots();
    Win();
    Tap(kCollect);
    EXPECT_FALSE(CrateShown());
    // No crate flies, so the fade out follows the tap without any waiting, and there is no Refresh
    // because no slot changed.
    EXPECT_EQ(row.calls, (Journal{"Untouchable", "FadeIn 5/10", "FadeOut 5/10"}));
    EXPECT_TRUE(Shown("PopupVictory/SpindleContainer"));
    EXPECT_FALSE(Shown("PopupVictory/CrateContainer"));
}

TEST_F(SummaryCrateTest, TheBoxStageOffersABetterCrateAndStoresNothing) {
    PlayUpTo(kBoxStageOfPhaseZero);
    Win();
    EXPECT_TRUE(Award().IsBoxStage());
    // The type is drawn at random, so either one is accepted.
    EXPECT_TRUE(Award().BoxType == CrateType::RARE || Award().BoxType == CrateType::EXOTIC);
    EXPECT_EQ(StoredCrates(), 0);
    EXPECT_FALSE(Shown(kCollect));
    EXPECT_TRUE(Shown(kWatch));
    EXPECT_TRUE(Shown(kNoThanks));
    EXPECT_TRUE(row.calls.empty()) << "the row stays where it is";
}

TEST_F(SummaryCrateTest, OpeningTheOfferedCrateRevealsItsCardsThenSpinsOnce) {
    PlayUpTo(kBoxStageOfPhaseZero);
    const int gold = Profile().Gold();
    Win();
    Tap(kWatch);
    EXPECT_TRUE(rewards->gameObject().ActiveInHierarchy());
    EXPECT_EQ(rewards->ShownBox(), PanelRewarded::BoxType::CRATE);
    // The gold is drawn from the range preset for the offered type, so the checks below are bounds
    // around the old amount and not an exact sum.
    const auto& pack =
        QuorvaneFighter::Scripts::Definition::Const::PresetCrateData().at(Award().BoxType);
    EXPECT_GE(Profile().Gold(), gold + pack.Gold.first) << "paid before the reveal";
    EXPECT_LE(Profile().Gold(), gold + pack.Gold.second) << "paid before the reveal";
    EXPECT_FALSE(CrateShown());
    EXPECT_FALSE(Shown(kNoThanks)) << "leaving the crate would start the spin a second time";
    EXPECT_FALSE(Shown("PopupVictory/SpindleContainer"));
    CloseTheRewardScreen();
    ASSERT_TRUE(Shown("PopupVictory/SpindleContainer"));
    const int spinGold = Spin().GoldEarned();
    // Both ways into the spin are repeated by hand, the close event and the direct call. The
    // earned gold must stay the same, and the missing log line shows that the repeats stop before
    // the spin has to refuse them.
    rewards->OnClose.Invoke();
    Award().ActiveSpindle();
    EXPECT_EQ(Spin().GoldEarned(), spinGold) << "the spin drew its reward once";
    EXPECT_FALSE(world.Logged("the spin is already running"));
}

TEST_F(SummaryCrateTest, TheCrateWearsTheLookOfTheTypeShownAndLetsGoOfTheSwitcher) {
    PlayUpTo(kBoxStageOfPhaseZero);
    Win();
    const auto* switcher = panel->TreasureSwitcher.Get();
    ASSERT_NE(switcher, nullptr);
    // Options sit one below the enum value, so a type with value 2 wears AllOptions[1]. A value of
    // 0 would wrap round to a huge index and make at() throw.
    const auto& look = switcher->AllOptions.at(static_cast<std::size_t>(Award().BoxType) - 1);
    std::vector<platform::render::MeshRenderer*> renderers;
    panel->CrateModel->gameObject().GetComponentsInChildren(renderers, true);
    ASSERT_FALSE(renderers.empty());
    for (const platform::render::MeshRenderer* renderer : renderers) {
        // The cast tells the two kinds of part apart: skinned meshes wear the glow material, all
        // other renderers the box material.
        const bool glow = dynamic_cast<const platform::render::SkinnedMeshRenderer*>(renderer);
        EXPECT_EQ(renderer->sharedMaterial(), glow ? look.GlowMaterial : look.BoxMaterial)
            << renderer->gameObject().Name();
    }
    EXPECT_FALSE(switcher->onSwitchGUI.HasSubscribers());
}

TEST_F(SummaryCrateTest, NoThanksOnTheBoxStageLeavesTheCrateAndSpins) {
    PlayUpTo(kBoxStageOfPhaseZero);
    const int gold = Profile().Gold();
    Win();
    Tap(kNoThanks);
    EXPECT_FALSE(rewards->gameObject().ActiveInHierarchy());
    // Gold was read before Win(), so this shows that neither the victory nor the refusal has paid
    // any by the time the spin appears.
    EXPECT_EQ(Profile().Gold(), gold);
    EXPECT_EQ(StoredCrates(), 0);
    EXPECT_TRUE(Shown("PopupVictory/SpindleContainer"));
}

TEST_F(SummaryCrateTest, LeavingBeforeTheSpinKeepsTheCrateAndTheCounters) {
    const int enemy = Profile().IndexEnemy();
    const int stage = Profile().IndexStage();
    Win();
    // Home is loaded without a single tap, so the crate and both counters must already have been
    // written during Win().
    world.Engine().LoadSceneAsync("Main");
    world.StepFrames(1);
    EXPECT_EQ(Profile().IndexEnemy(), enemy + 1);
    EXPECT_EQ(Profile().IndexStage(), stage + 1);
    EXPECT_EQ(StoredCrates(), 1);
}

// One way from the victory back to home: the stage to play up to, whether the slots are filled
// first, and the buttons to tap.
struct RoadHome {
    const char* name;
    int stage;
    bool slotsFull;
    std::vector<const char*> taps;  // in order, each once it shows
};
// GoogleTest finds this by argument lookup and prints the name in failure messages in place of the
// raw bytes of the struct.
void PrintTo(const RoadHome& c, std::ostream* out) {
    *out << c.name;
}

class CountersOnEveryRoadTest : public SummaryCrateTest,
                                public ::testing::WithParamInterface<RoadHome> {};

TEST_P(CountersOnEveryRoadTest, EachVictoryAddsOneToTheEnemyAndTheStage) {
    PlayUpTo(GetParam().stage);
    if (GetParam().slotsFull) FillSlots();
    const int enemy = Profile().IndexEnemy();
    const int stage = Profile().IndexStage();
    Win();
    for (const char* path : GetParam().taps) {
        // Buttons appear only after earlier animations, so frames are stepped until the path
        // shows. The limit of 400 keeps a button that never appears from hanging the test.
        for (int frame = 0; frame < 400 && !Shown(path); ++frame) world.StepFrames(1);
        Tap(path);
        // Wrapping in std::string compares the text and not the pointers. The reward screen has to
        // be closed before the spin, and so the next button in the list, can appear.
        if (std::string(path) == kWatch) CloseTheRewardScreen();
    }
    world.StepSeconds(0.2f);
    // The first build is the home the test started from, the second the return after the spin.
    EXPECT_EQ(mainBuilds, 2) << "home again";
    EXPECT_EQ(Profile().IndexEnemy(), enemy + 1);
    EXPECT_EQ(Profile().IndexStage(), stage + 1);
}

// Shares its last name with kNoThanks but sits under the spin's container, so the full path
// decides which refusal is tapped.
constexpr const char* kSpinNoThanks = "PopupVictory/SpindleContainer/btnNoThanks";

// Both choices on a box stage are covered, as are a stored crate and full slots on ordinary
// stages. The names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Roads, CountersOnEveryRoadTest,
    ::testing::Values(
        RoadHome{"CollectThenBaseReward", 0, false, {kCollect, kSpinNoThanks}},
        RoadHome{"FullSlotsContinue", 1, true, {kCollect, kSpinNoThanks}},
        RoadHome{"BoxStageOpened", kBoxStageOfPhaseZero, false, {kWatch, kSpinNoThanks}},
        RoadHome{"BoxStageLeft", kBoxStageOfPhaseZero, false, {kNoThanks, kSpinNoThanks}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
