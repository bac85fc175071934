// The home panel: the stage track around the box and boss stages, and the upgrade badge.
#include "screens/PanelHome.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <fmt/format.h>

#include "platform/render/Sprite.h"
#include "platform/ui/UiFactory.h"
#include "screens/ScreenFixture.h"
#include "screens/UpgradeNotify.h"

namespace qf::test {
namespace {

using platform::GameObject;
using platform::ui::NewUiObject;
using platform::ui::RectOf;
using QuorvaneFighter::Scripts::Models::Data::ItemModel;
using QuorvaneFighter::Scripts::UI::CountUpgradableItems;
using QuorvaneFighter::Scripts::UI::PanelHome;

// Icon i sits at x = 100 * i, so a marker's x tells which icon it points at: 400 means icon 4.
constexpr float kSpacing = 100.0f;

// Build() is separate from SetUp() so that a test can first put the profile into the state the
// panel should load. Tests that change the profile after Build() have to reload or reopen the
// panel to see the badge change.
class PanelHomeTest : public ScreenFixture {
  protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // Two empty sprites are enough, because the track test compares the pointers and not the
        // pictures.
        passed = std::make_shared<platform::render::Sprite>();
        next = std::make_shared<platform::render::Sprite>();
    }

    // The panel with a seven-icon track whose icons sit kSpacing apart.
    void Build() {
        root = NewUiObject("PanelHome", nullptr);
        // The panel stays inactive while its fields and children are wired. Activating it earlier
        // would let it start with null fields and an incomplete tree.
        root->SetActive(false);
        panel = root->AddComponent<PanelHome>();
        GameObject* track = NewUiObject("StageProcess", &root->transform());
        panel->StageProcess = &RectOf(*track);
        for (int i = 0; i < 7; ++i) {
            // Names count from 1 and positions from 0, so Stage_1 sits at x = 0.
            GameObject* icon = NewUiObject(fmt::format("Stage_{}", i + 1), &track->transform());
            RectOf(*icon).SetAnchoredPosition({kSpacing * static_cast<float>(i), 0});
            panel->StageIcons.push_back(icon->AddComponent<platform::ui::Image>());
        }
        panel->CurrentStage = &RectOf(*NewUiObject("CurrentStage", &track->transform()));
        panel->PointerBox = &RectOf(*NewUiObject("PointerBox", &track->transform()));
        panel->PointerBoss = &RectOf(*NewUiObject("PointerBoss", &track->transform()));
        panel->TxtCurrentStage =
            NewUiObject("TxtCurrentStage", &track->transform())->AddComponent<platform::ui::Text>();
        panel->IconPassed = passed;
        panel->IconNext = next;
        // The button, its badge and the count are not assigned to the panel's fields, so the panel
        // has to find them by these names and this nesting.
        GameObject* upgrade = NewUiObject("btnUpgrade", &root->transform());
        upgrade->AddComponent<platform::ui::Button>();
        GameObject* badge = NewUiObject("icNotify", &upgrade->transform());
        NewUiObject("txtCount", &badge->transform())->AddComponent<platform::ui::Text>();
        root->SetActive(true);
        world.StepFrames(2);  // Start loads the track
    }

    float X(const platform::ui::RectTransform* r) const { return r->AnchoredPosition().x; }

    // Makes `id` ready for its next step with gold to spare by `goldMargin`; returns the price.
    int MakeReady(ItemIdentifier id, int ticketMargin, int goldMargin, int level = 0) {
        // A copy of the stored item: the changes below reach the profile only through
        // SaveItemData().
        ItemModel item = data().Item(id);
        item.IsUnlocked = true;
        // The level is set before the requirements are asked for, since the price and the
        // fragments needed are those of the step after it.
        item.Level = level;
        const auto& props = data().Weapon(id);
        // A margin of 0 gives exactly the fragments needed, -1 leaves the item one short.
        item.Ticket = item.RequireTicket(props) + ticketMargin;
        data().SaveItemData(item);
        const int price = item.RequireGold(props);
        // Adds to the gold already held instead of replacing it, so readying two items with margin
        // 0 leaves the sum of both prices. A margin of -1 is one coin short only when the profile
        // had no gold before.
        data().SetGold(data().Gold() + price + goldMargin);
        return price;
    }

    platform::render::SpritePtr passed, next;
    GameObject* root = nullptr;
    PanelHome* panel = nullptr;
};

// `stage` counts from 0 over the whole game; `level`, `box` and `boss` are icon indexes on the
// track.
struct TrackCase {
    const char* name;
    int stage;
    int level, box, boss;
    // When false the box pointer must be hidden, and `box` is then not compared.
    bool boxShown;
};

void PrintTo(const TrackCase& c, std::ostream* os) {
    *os << c.name;
}

class StageTrack : public PanelHomeTest, public ::testing::WithParamInterface<TrackCase> {};

TEST_P(StageTrack, MarksTheCurrentStageAndPinsTheComingBoxAndBoss) {
    const TrackCase& c = GetParam();
    // Reaches the stage one enemy at a time. The assertion after it stops the case if enemies and
    // stages no longer advance together, before the track gives a misleading failure.
    for (int i = 0; i < c.stage; ++i) data().SetIndexEnemy(data().IndexEnemy() + 1);
    ASSERT_EQ(data().IndexStage(), c.stage);
    Build();
    // The label counts from 1: stage 7 reads "8" although its marker is back on icon 0.
    EXPECT_EQ(panel->TxtCurrentStage->text(), std::to_string(c.stage + 1));
    EXPECT_FLOAT_EQ(X(panel->CurrentStage), kSpacing * static_cast<float>(c.level));
    EXPECT_EQ(panel->PointerBox->gameObject().ActiveSelf(), c.boxShown);
    if (c.boxShown) {
        EXPECT_FLOAT_EQ(X(panel->PointerBox), kSpacing * static_cast<float>(c.box));
    }
    EXPECT_FLOAT_EQ(X(panel->PointerBoss), kSpacing * static_cast<float>(c.boss));
    for (int i = 0; i < 7; ++i) {
        // The current icon still counts as ahead. For stage 10 the level is 3, so icons 0 to 2 are
        // passed and 3 to 6 are next.
        EXPECT_EQ(panel->StageIcons[static_cast<std::size_t>(i)]->sprite(),
                  i < c.level ? passed : next)
            << "icon " << i;
    }
}

// The first phase covers stages 0 to 6. Stage 7 starts the next one at icon 0, with the box at 3
// and the boss at 5, so stage 10 is icon 10 - 7 = 3, the box stage. The box stays marked while the
// player is on it and goes away one stage later.
INSTANTIATE_TEST_SUITE_P(Home, StageTrack,
                         ::testing::Values(TrackCase{"FirstStage", 0, 0, 4, 6, true},
                                           TrackCase{"BeforeTheBox", 3, 3, 4, 6, true},
                                           TrackCase{"OnTheBoxStage", 4, 4, 4, 6, true},
                                           TrackCase{"BoxBehind", 5, 5, 4, 6, false},
                                           TrackCase{"OnTheBoss", 6, 6, 4, 6, false},
                                           TrackCase{"NextPhaseBringsTheBoxBack", 7, 0, 3, 5, true},
                                           TrackCase{"SecondPhaseBoxStage", 10, 3, 3, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The margins are relative to the exact need of the next step: 0 and 0 is the lowest state that
// still counts.
struct BadgeCase {
    const char* name;
    int ticketMargin;
    int goldMargin;
    bool atMaxLevel;
    int expected;
};

void PrintTo(const BadgeCase& c, std::ostream* os) {
    *os << c.name;
}

class UpgradeBadge : public PanelHomeTest, public ::testing::WithParamInterface<BadgeCase> {};

TEST_P(UpgradeBadge, CountsItemsWhoseFragmentsAndGoldCoverTheNextStep) {
    const BadgeCase& c = GetParam();
    // The synthetic items reach level 5 at most (3 + 2).
    MakeReady(ItemIdentifier::Sword002, c.ticketMargin, c.goldMargin, c.atMaxLevel ? 5 : 1);
    // The counting function works on the profile alone, so no panel is built here.
    EXPECT_EQ(CountUpgradableItems(data()), c.expected);
}

// Being one short of either fragments or gold is enough to drop the item, however much there is of
// the other, and at the last level no surplus counts.
INSTANTIATE_TEST_SUITE_P(Home, UpgradeBadge,
                         ::testing::Values(BadgeCase{"ExactlyEnough", 0, 0, false, 1},
                                           BadgeCase{"PlentyOfBoth", 5, 1000, false, 1},
                                           BadgeCase{"OneFragmentShort", -1, 1000, false, 0},
                                           BadgeCase{"OneGoldShort", 5, -1, false, 0},
                                           BadgeCase{"AtTheLastLevel", 5, 1000, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelHomeTest, BadgeShowsTheCountAndHidesAtZero) {
    Build();
    EXPECT_FALSE(panel->NotifyBadge()->ActiveSelf());
    MakeReady(ItemIdentifier::Sword001, 0, 0);
    MakeReady(ItemIdentifier::Gun003, 0, 0);
    // The items became ready after the panel had opened, so the count is taken again by hand.
    panel->LoadNotify();
    ASSERT_TRUE(panel->NotifyBadge()->ActiveSelf());
    EXPECT_EQ(panel->NotifyCount()->text(), "2");
    // UpdateNotify() shows the number it is given without counting: both items are still ready,
    // yet 0 hides the badge.
    panel->UpdateNotify(0);
    EXPECT_FALSE(panel->NotifyBadge()->ActiveSelf());
}

TEST_F(PanelHomeTest, BadgeIsCountedAgainEachTimeThePanelOpens) {
    Build();
    root->SetActive(false);
    // Done while the panel is closed, with no LoadNotify() after it: the activation alone must
    // bring the new count.
    MakeReady(ItemIdentifier::Sword001, 0, 0);
    root->SetActive(true);
    EXPECT_TRUE(panel->NotifyBadge()->ActiveSelf());
    EXPECT_EQ(panel->NotifyCount()->text(), "1");
}

TEST_F(PanelHomeTest, ButtonsSlideInToTheirPlaces) {
    Build();
    GameObject* upgrade = &panel->UpgradeButton()->gameObject();
    // Longer than the slide, so the exact comparisons below see the final positions and touches
    // are on again.
    world.StepSeconds(1.0f);
    EXPECT_EQ(RectOf(*upgrade).AnchoredPosition(), glm::vec2(-6, -300));
    EXPECT_EQ(panel->StageProcess->AnchoredPosition(), glm::vec2(0, -300));
    EXPECT_TRUE(panel->TakesTouches());
}

}  // namespace
}  // namespace qf::test
