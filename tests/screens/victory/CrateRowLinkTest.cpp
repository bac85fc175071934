// The home's crate row lent to the victory: the home canvas is away for the fight, so the row
// comes onto a canvas above the battle; the slot that takes the won crate shows empty until the
// crate lands in it.
#include "screens/victory/CrateRowLink.h"

#include <gtest/gtest.h>

#include "VictoryFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "scenes/CrateRow.h"
#include "scenes/GameplayHud.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::UI::PanelCrate;

// Runs the real crate row and the real victory popup together. SetUp builds the row under a home
// canvas that is already inactive and links it to the HUD panel; the test then opens the popup
// with one slot filled, taps collect and steps time to follow the crate into its slot and the row
// out of view. A slot counts as filled only when its Location exists and is active in the
// hierarchy, so the same check also fails while the row sits under the inactive home.
class CrateRowLinkTest : public HudProfileFixture {
  protected:
    void SetUp() override {
        HudProfileFixture::SetUp();
        home = platform::ui::NewUiObject("CanvasHome", nullptr);
        home->AddComponent<platform::ui::Canvas>();
        home->AddComponent<platform::ui::GraphicRaycaster>();
        home->SetActive(false);
        row = QuorvaneFighter::Scenes::BuildCrateRow(home->transform(), *home);
        ASSERT_NE(row, nullptr);
        QuorvaneFighter::Scenes::LinkCrateRow(*panel, *row);
    }
    bool SlotHoldsACrate(int index) const {
        const auto* slot = row->SlotCrates.at(static_cast<std::size_t>(index));
        return slot->Location && slot->Location->gameObject().ActiveInHierarchy();
    }

    platform::GameObject* home = nullptr;
    PanelCrate* row = nullptr;
};

TEST_F(CrateRowLinkTest, TheRowComesOverTheBattleAndTheWonCrateLandsInItsSlot) {
    // With slot 0 taken the won crate belongs in slot 1, which is why slot 1 is the one watched
    // below.
    Profile().DataCrates[0].Type = CrateType::RARE;
    ShowHud();
    panel->PopupVictory().Active();
    ASSERT_TRUE(row->gameObject().ActiveInHierarchy());
    const auto* canvas = platform::ui::Canvas::RootOf(row->gameObject());
    ASSERT_NE(canvas, nullptr);
    EXPECT_GT(canvas->sortingOrder,
              platform::ui::Canvas::RootOf(panel->gameObject())->sortingOrder);
    EXPECT_EQ(canvas->gameObject().GetComponent<platform::ui::GraphicRaycaster>(), nullptr)
        << "the row takes no taps during the victory";
    EXPECT_TRUE(SlotHoldsACrate(0));
    EXPECT_FALSE(SlotHoldsACrate(1)) << "the won crate has not landed yet";

    platform::Transform* collect = Find("PopupVictory/CrateContainer/btnCollect");
    ASSERT_NE(collect, nullptr);
    TapAt(CentreOf("PopupVictory/CrateContainer/btnCollect"));
    // The two steps bracket the landing: at 0.5 s the crate is still in flight, at 1.1 s it has
    // landed. A change to the flight time must keep the landing between them.
    world.StepSeconds(0.5f);
    EXPECT_FALSE(SlotHoldsACrate(1));
    world.StepSeconds(0.6f);
    EXPECT_TRUE(SlotHoldsACrate(1));
    EXPECT_FALSE(panel->CrateModel->gameObject().ActiveSelf());
    world.StepSeconds(1.1f);
    EXPECT_TRUE(Shown("PopupVictory/SpindleContainer"));
    EXPECT_NEAR(row->SlotContainer->AnchoredPosition().y, PanelCrate::kHidden.y, 1e-3f);
}

}  // namespace
}  // namespace qf::test
