// The trailing bar: it holds what a hit took for half a second after the last hit, then drains
// at half the bar a second; a refill does not send it back to full.
#include "screens/HealthBar.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using BaseFeatures::Utilities::UI::HealthBar;

class HealthBarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        world.BuildScene("Bars", [this] {
            // As a scene has it: the bar's range is set before it is first shown.
            platform::GameObject* o = platform::ui::NewUiObject("PlayerHealthBar", nullptr);
            o->SetActive(false);
            platform::GameObject* sub = platform::ui::NewUiObject("SubBar", &o->transform());
            sub->AddComponent<platform::ui::Image>()->SetType(platform::ui::Image::Type::Filled);
            bar = o->AddComponent<HealthBar>();
            bar->SetMaxValue(100);
            bar->SetValueWithoutNotify(100);
            o->SetActive(true);
        });
    }
    float Trail() const { return bar->SubBar()->fillAmount() * 100; }

    HeadlessWorld world;
    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, ANewBarStartsWithItsTrailFull) {
    EXPECT_FLOAT_EQ(bar->SubValue(), 100);
    EXPECT_FLOAT_EQ(Trail(), 100);
}

struct HitsCase {
    const char* name;
    std::vector<float> hitTimes;  // seconds; each hit takes 20
    float holdEnds;               // the trail stays put until then
};

void PrintTo(const HitsCase& c, std::ostream* os) {
    *os << c.name;
}

class TrailHold : public HealthBarTest, public ::testing::WithParamInterface<HitsCase> {};

TEST_P(TrailHold, HoldsUntilHalfASecondAfterTheLastHitThenDrains) {
    const HitsCase& c = GetParam();
    float t = 0;
    for (float hitAt : c.hitTimes) {
        world.StepSeconds(hitAt - t);
        t = hitAt;
        bar->SetValue(bar->value() - 20);
    }
    world.StepSeconds(c.holdEnds - t - 0.05f);
    EXPECT_FLOAT_EQ(bar->SubValue(), 100) << "still holding just before the end";
    world.StepSeconds(0.25f);
    EXPECT_LT(bar->SubValue(), 100) << "draining after the hold";
    EXPECT_GT(bar->SubValue(), bar->value());
    // Half the bar a second: 100 → the new value takes at most that long, and stops there.
    world.StepSeconds((100 - bar->value()) / 50.0f);
    EXPECT_LE(bar->SubValue(), bar->value());
    EXPECT_GT(bar->SubValue(), bar->value() - 1.0f) << "stops within one frame's step";
    EXPECT_NEAR(Trail(), bar->SubValue(), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Hits, TrailHold,
                         ::testing::Values(HitsCase{"OneHit", {0.2f}, 0.7f},
                                           HitsCase{
                                               "TwoHitsAThirdOfASecondApart", {0.2f, 0.5f}, 1.0f},
                                           HitsCase{"ThreeQuickHits", {0.1f, 0.3f, 0.5f}, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HealthBarTest, ARiseOfTheValueLeavesTheTrailWhereItIs) {
    bar->SetValue(40);
    world.StepSeconds(2.0f);
    ASSERT_NEAR(bar->SubValue(), 40, 1.0f);
    const float before = bar->SubValue();
    bar->SetValue(50);
    world.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(bar->SubValue(), before);
}

TEST_F(HealthBarTest, ARevivedBarShownAgainKeepsTheTrailTheFighterSet) {
    bar->SetValue(0);
    world.StepSeconds(3.0f);
    bar->gameObject().SetActive(false);
    bar->SetValue(50);
    bar->SetSubValue(50);
    bar->gameObject().SetActive(true);
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(bar->SubValue(), 50);
    EXPECT_FLOAT_EQ(Trail(), 50);
}

}  // namespace
}  // namespace qf::test
