// "Main" as the player meets it: the home opens, the right popup opens by itself, the character
// wears what is equipped, the settings survive a restart and the camera framings stay put.
#include "scenes/MainScene.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/clock/DateTime.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Text.h"
#include "scenes/MainSceneFixture.h"
#include "screens/AutoPopup.h"
#include "screens/CameraFraming.h"

namespace qf::test {
namespace {

using platform::GameObject;
using platform::prefs::Prefs;
using QuorvaneFighter::Scripts::Definition::Enums::ItemClass;
using QuorvaneFighter::Scripts::UI::CameraFraming;
using QuorvaneFighter::Scripts::UI::PopupDailyReward;
using QuorvaneFighter::Scripts::UI::PoseOf;

// The children of each container are the weapon models; which of them is active tells what the
// hand holds.
constexpr const char* kLeftHand =
    "PlayerOnUI/Main/Root_M/Chest_M/Shoulder_L/Arm_L/Elbow_L/Hand_L/WeaponLeftContainer";
constexpr const char* kRightHand =
    "PlayerOnUI/Main/Root_M/Chest_M/Shoulder_R/Arm_R/Elbow_R/Hand_R/WeaponRightContainer";

// Strips spaces but keeps the case, so a lookup in an upper-cased model name matches only if the
// item's name is in capitals already.
std::string Key(std::string name) {
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

class MainSceneTest : public MainSceneFixture {
  protected:
    // The names of the models showing in a hand.
    std::vector<std::string> Showing(const char* hand) {
        std::vector<std::string> names;
        for (const auto& model : Object(hand)->Children()) {
            if (model->ActiveSelf()) names.push_back(model->Name());
        }
        return names;
    }
};

TEST_F(MainSceneTest, AFreshProfileFadesIntoTheHomeWithNoPopupAndADeafBattleHud) {
    LoadMain();
    EXPECT_TRUE(Shown("CanvasHome/PanelHome/btnBattle"));
    EXPECT_TRUE(Shown("CanvasHome/PanelMain/PanelTop/btnGold"));
    EXPECT_FALSE(Shown("CanvasHome/DailyReward"));
    EXPECT_FALSE(Shown("CanvasHome/PopupRate"));
    // The battle canvas is judged by its raycaster, not by its visibility: with the raycaster off
    // it takes no touches.
    EXPECT_FALSE(
        Object("CanvasGamePlay")->GetComponent<platform::ui::GraphicRaycaster>()->Enabled());
    EXPECT_TRUE(ui().CanvasHome->TakesTouches());
}

struct AutoCase {
    const char* name;
    bool claimedToday;
    bool rated;
    int victories;
    const char* opens;  // nothing when empty
};

// GoogleTest finds this overload by argument type and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const AutoCase& c, std::ostream* os) {
    *os << c.name;
}

class AutoPopupInScene : public MainSceneTest, public ::testing::WithParamInterface<AutoCase> {};

TEST_P(AutoPopupInScene, OpensTheChosenPopupOnceTheTutorialIsDone) {
    const AutoCase& c = GetParam();
    // All state is written before LoadMain, because the popup opens by itself while the home comes
    // up.
    CompleteTutorial();
    // For an unclaimed case neither key is written, which leaves the reward due as on a fresh
    // profile.
    if (c.claimedToday) {
        Prefs::SetInt(PopupDailyReward::DAY_COUNT, 2);
        Prefs::SetString(PopupDailyReward::LAST_TIME, platform::clock::DateTime::Now().ToString());
    }
    Prefs::SetInt("pref_is_rated", c.rated ? 1 : 0);
    DataManager::Cache().CountVictory = c.victories;
    LoadMain();
    for (const char* popup : {"DailyReward", "PopupRate"}) {
        // Both popups are checked in every case: each must show exactly when it is the one named,
        // so an empty name requires both to be hidden.
        EXPECT_EQ(Shown(std::string("CanvasHome/") + popup), std::string(c.opens) == popup)
            << popup;
    }
    if (std::string(c.opens) == "PopupRate") {
        EXPECT_EQ(DataManager::Cache().CountVictory, 0)
            << "the prompt needs three more wins to come back";
    }
}

// The first case also meets the rating's conditions, three wins and not rated, so it proves that
// the daily reward goes first. The last two each change one value of the second case, the rated
// flag or the third win, and then nothing opens.
INSTANTIATE_TEST_SUITE_P(
    Home, AutoPopupInScene,
    ::testing::Values(AutoCase{"DailyRewardDue", false, false, 3, "DailyReward"},
                      AutoCase{"RatingAfterThreeWins", true, false, 3, "PopupRate"},
                      AutoCase{"RatedAlready", true, true, 3, ""},
                      AutoCase{"NotEnoughWins", true, false, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainSceneTest, TheCharacterWearsTheEquippedItems) {
    // Equipped through the profile before the scene exists, so the models must be chosen from
    // stored data when the home is built.
    data().SetWeaponRight(ItemIdentifier::Sword002);
    data().SetWeaponLeft(ItemIdentifier::Gun001);
    data().SetArmor(ItemIdentifier::Armor_Body_002);
    LoadMain();
    EXPECT_THAT(Showing(kRightHand), ::testing::ElementsAre("Weapon_KATANA"));
    EXPECT_THAT(Showing(kLeftHand), ::testing::ElementsAre("Weapon_HANDGUN"));

    // Index 0 is the body, 1 the left shoulder and 2 the right.
    const auto& armors = ui().Armors();
    for (GameObject* part : armors) EXPECT_TRUE(part->ActiveSelf()) << part->Name();
    auto* body = armors[0]->GetComponent<platform::render::SkinnedMeshRenderer>();
    ASSERT_NE(body, nullptr);
    // Checked first because two null textures would compare equal below.
    ASSERT_NE(body->sharedMaterial()->mainTexture(), nullptr);
    const auto worn =
        platform::assets::AssetCatalogue::Instance().LoadNow("texture_Armor_Body_002");
    // Compares addresses, so the body must wear the very texture the catalogue hands out, not an
    // equal copy.
    EXPECT_EQ(std::static_pointer_cast<void>(body->sharedMaterial()->mainTexture()),
              std::static_pointer_cast<void>(worn));
    auto* shoulderL = armors[1]->GetComponent<platform::render::MeshRenderer>();
    auto* shoulderR = armors[2]->GetComponent<platform::render::MeshRenderer>();
    EXPECT_EQ(shoulderR->sharedMaterial(), shoulderL->sharedMaterial());
    for (GameObject* part : ui().Shoes()) EXPECT_FALSE(part->ActiveSelf()) << "no shoes equipped";
}

TEST_F(MainSceneTest, EquippingInOneHandTakesTheModelOutOfTheOther) {
    LoadMain();
    ui().EquipWeaponLeft(ItemIdentifier::Sword004);
    // Asserted, so that the empty left hand further down can only mean the sword was taken out of
    // it.
    ASSERT_THAT(Showing(kLeftHand), ::testing::ElementsAre("Weapon_THUNDEREDGE"));
    ui().EquipWeaponRight(ItemIdentifier::Sword004);
    EXPECT_THAT(Showing(kRightHand), ::testing::ElementsAre("Weapon_THUNDEREDGE"));
    EXPECT_THAT(Showing(kLeftHand), ::testing::IsEmpty());
    ui().DeactiveAll(QuorvaneFighter::Scripts::UI::HandSide::RIGHT);
    EXPECT_THAT(Showing(kRightHand), ::testing::IsEmpty());
}

TEST_F(MainSceneTest, EveryHandItemHasExactlyOneModelInEachHand) {
    LoadMain();
    for (const auto& [id, props] : data().DataWeapons) {
        // Armour and other classes are not held, so no hand model is expected for them.
        if (props->Class != ItemClass::SWORD && props->Class != ItemClass::GUN) continue;
        const std::string key = Key(props->Name);
        for (const char* hand : {kLeftHand, kRightHand}) {
            int found = 0;
            for (const auto& model : Object(hand)->Children()) {
                std::string upper = model->Name();
                // The cast to unsigned char is needed because toupper is undefined for negative
                // char values.
                for (char& ch : upper)
                    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                // A substring match: a key that is part of another model's name would count twice
                // and fail the test, so item names must not contain one another.
                if (upper.find(key) != std::string::npos) ++found;
            }
            EXPECT_EQ(found, 1) << props->Name << " in " << hand;
        }
    }
}

TEST_F(MainSceneTest, SwitchingMusicOffInTheSettingsSurvivesARestart) {
    ReturningPlayer();
    LoadMain();
    ASSERT_TRUE(world.Tap("btnSetting"));
    // Gives the panel time to open before the next tap, and the same wait later lets it close.
    world.StepSeconds(0.8f);
    ASSERT_TRUE(world.Tap("btnMusic"));
    EXPECT_TRUE(
        Shown("CanvasHome/PanelMain/PanelTop/PanelSetting/Content/Container/btnMusicRow/btnMusic/"
              "imgOff"));
    ASSERT_TRUE(world.Tap("PanelSetting/Content/Container/btnClose"));
    world.StepSeconds(0.8f);
    EXPECT_FALSE(Shown("CanvasHome/PanelMain/PanelTop/PanelSetting/Content"));

    Restart();
    EXPECT_FALSE(data().IsMusicEnable());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("pref_setting_music", -1), 0);
    LoadMain();
    // The settings panel has not been opened in the rebuilt scene, so the icon's own flag is read;
    // Shown would also ask for active parents.
    EXPECT_TRUE(Object("CanvasHome/PanelMain/PanelTop/PanelSetting/Content/Container/btnMusicRow/"
                       "btnMusic/imgOff")
                    ->ActiveSelf())
        << "the switch shows the stored setting after the restart";
}

TEST_F(MainSceneTest, TheTopBarCatchesUpAfterTheHomeIsHiddenForABattle) {
    LoadMain();
    ui().CanvasHome->OnDeActive(0.5f);
    // One second outlasts the half-second fade, after which the canvas itself must be inactive.
    world.StepSeconds(1.0f);
    ASSERT_FALSE(Shown("CanvasHome"));
    // Both purses change while the canvas is inactive, so the new amounts can only appear if the
    // bar refreshes when the home returns.
    data().SetGold(1234);
    data().SetGem(56);
    Object("CanvasHome")->SetActive(true);
    world.StepSeconds(1.0f);
    auto text = [this](const char* path) {
        return Object(path)->GetComponent<platform::ui::Text>()->text();
    };
    EXPECT_EQ(text("CanvasHome/PanelMain/PanelTop/btnGold/Text"), "1234");
    EXPECT_EQ(text("CanvasHome/PanelMain/PanelTop/btnGem/Text"), "56");
    // No frame is stepped before the check: with the home showing, the text must change within the
    // call.
    data().SetGold(2000);
    EXPECT_EQ(text("CanvasHome/PanelMain/PanelTop/btnGold/Text"), "2000");
}

TEST_F(MainSceneTest, TheLootBoxTripTurnsTheCameraToTheChestAndBackHome) {
    // Back from the first battle and past the guided first box: no guide holds the home.
    using Checkpoint = QuorvaneFighter::Scripts::Tutorial::TutorialData::TutorialCheckpoint;
    data().Guideline->Save(Checkpoint::FIRST_PLAY);
    data().Guideline->Save(Checkpoint::OPEN_LOOT_BOX);
    LoadMain();
    platform::Transform& rig = *ui().ContainCamera;
    // The second trip shows that closing the screen leaves everything ready to open it again.
    for (int trip = 0; trip < 2; ++trip) {
        ASSERT_TRUE(world.Tap("btnLootBox"));
        world.StepSeconds(1.0f);
        // A quaternion and its negative are the same rotation, hence the absolute value. A dot
        // product above 0.9999 allows about 1.6 degrees of difference.
        EXPECT_GT(std::fabs(glm::dot(rig.Rotation(), platform::QuaternionFromEuler(
                                                         PoseOf(CameraFraming::Right).euler))),
                  0.9999f);
        EXPECT_FALSE(Shown("CanvasHome/PanelHome"));
        ASSERT_TRUE(world.Tap("PanelLootBox/btnClose"));
        world.StepSeconds(1.0f);
        EXPECT_TRUE(Shown("CanvasHome/PanelHome"));
        EXPECT_FALSE(Shown("CanvasHome/PanelLootBoxScreen"));
        EXPECT_GT(std::fabs(glm::dot(rig.Rotation(), platform::QuaternionFromEuler(
                                                         PoseOf(CameraFraming::Center).euler))),
                  0.9999f)
            << "trip " << trip;
        // The rotation alone would not reveal a rig left standing off to the side.
        EXPECT_NEAR(rig.Position().x, PoseOf(CameraFraming::Center).position.x, 1e-4f);
    }
}

class DailyRewardAtHome : public MainSceneTest {
  protected:
    // The clock is set without the local offset: at two hours ahead, hour 10 is stored as 08:00
    // and reads as 10:00 locally.
    void SetLocalNow(int year, int month, int day, int hour) {
        const auto local = platform::clock::DateTime::FromCivil(year, month, day, hour, 0);
        world.Clock().Set(local.ticks - world.Clock().LocalOffsetTicks(local.ticks));
    }
    // Looked up afresh on each call, because this fixture's tests build the scene more than once.
    PopupDailyReward* Popup() {
        GameObject* o = Object("CanvasHome/DailyReward");
        return o ? o->GetComponent<PopupDailyReward>() : nullptr;
    }
};

TEST_F(DailyRewardAtHome, OpensTheCalendarOnANewDayAndNothingLaterThatDay) {
    CompleteTutorial();
    SetLocalNow(2027, 1, 31, 10);
    Prefs::SetInt(PopupDailyReward::DAY_COUNT, 1);
    // Only 12 hours before the clock's 10:00, yet on the previous date: the calendar day decides,
    // not 24 elapsed hours.
    Prefs::SetString(PopupDailyReward::LAST_TIME, "01/30/2027 22:00:00");
    LoadMain();
    ASSERT_TRUE(Shown("CanvasHome/DailyReward"));
    ASSERT_EQ(ui().DailyReward, Popup());
    // The list counts from 0 while days count from 1, so a day count of 1 makes days[0] collected
    // and days[1] claimable.
    const auto& days = Popup()->Components();
    EXPECT_TRUE(days[0].Collected.Get()->ActiveSelf());
    EXPECT_FALSE(days[0].AvailableNow.Get()->ActiveSelf());
    EXPECT_TRUE(days[1].AvailableNow.Get()->ActiveSelf()) << "day 2 is today's claim";
    EXPECT_FALSE(days[1].Collected.Get()->ActiveSelf());

    // Taken before the claim, so the payment is measured as a difference whatever the profile
    // starts with.
    const int gold = data().Gold();
    ASSERT_TRUE(world.Tap("DailyReward/Container/btnClaim"));
    world.StepFrames(2);
    EXPECT_EQ(data().Gold(), gold + PopupDailyReward::Packages()[1].Gold);
    EXPECT_FALSE(Shown("CanvasHome/DailyReward"));

    // Thirteen hours after the claim but still the same date, so the calendar must stay shut.
    SetLocalNow(2027, 1, 31, 23);
    LoadMain();
    EXPECT_FALSE(Shown("CanvasHome/DailyReward")) << "claimed today already";
    EXPECT_FALSE(Shown("CanvasHome/PopupRate"));

    // An hour later the date changes and the day of the month falls from 31 to 1, so comparing day
    // numbers for a larger one would miss it.
    SetLocalNow(2027, 2, 1, 0);
    LoadMain();
    ASSERT_TRUE(Shown("CanvasHome/DailyReward"));
    EXPECT_TRUE(Popup()->Components()[2].AvailableNow.Get()->ActiveSelf());
}

TEST_F(DailyRewardAtHome, WaitsForTheTutorialEvenWhenADayIsDue) {
    LoadMain();
    // Confirms a reward is due, so the hidden popup is down to the unfinished tutorial.
    ASSERT_TRUE(PopupDailyReward::IsNewDay());
    EXPECT_FALSE(Shown("CanvasHome/DailyReward"));
}

// The button is a partial path starting below the canvas, as Tap accepts; Shown needs the path
// from the root.
struct ShopCase {
    const char* name;
    const char* button;
};

void PrintTo(const ShopCase& c, std::ostream* os) {
    *os << c.name;
}

class ShopFromHome : public MainSceneTest, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(ShopFromHome, OpensTheShopOverAHiddenStageAndBringsTheStageBack) {
    ReturningPlayer();
    LoadMain();
    ASSERT_TRUE(world.Tap(GetParam().button));
    world.StepSeconds(1.0f);
    EXPECT_TRUE(Shown("CanvasHome/PanelShop"));
    // The map and the character are separate objects, so each one's own flag is checked, off while
    // the shop is up and on again after it closes.
    EXPECT_FALSE(ui().MapHolder->ActiveSelf());
    EXPECT_FALSE(ui().PlayerOnUI->gameObject().ActiveSelf());

    ASSERT_TRUE(world.Tap("PanelShop/btnClose"));
    world.StepSeconds(1.0f);
    EXPECT_FALSE(Shown("CanvasHome/PanelShop"));
    EXPECT_TRUE(ui().MapHolder->ActiveSelf());
    EXPECT_TRUE(ui().PlayerOnUI->gameObject().ActiveSelf());
}

// The shop tab and both purses of the top bar must lead to the same panel. The names become test
// name suffixes, which GoogleTest limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Home, ShopFromHome,
                         ::testing::Values(ShopCase{"ShopTab", "PanelHome/btnShop"},
                                           ShopCase{"GoldPurse", "PanelTop/btnGold"},
                                           ShopCase{"GemPurse", "PanelTop/btnGem"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
