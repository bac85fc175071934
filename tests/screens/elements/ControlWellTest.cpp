// The well under a fighting control draws only while its disc leaves some of it in view.
#include "screens/elements/ControlWell.h"

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "../../platform/ui/UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiSystem.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::UI::ControlWell;

// One way of changing the disc, with whether the well must then be drawn.
struct WellCase {
    const char* name;
    std::function<void(platform::ui::Image& disc)> change;
    bool wellDrawn;
};

void PrintTo(const WellCase& c, std::ostream* out) {
    *out << c.name;
}

// Builds a small control: a group with a well and a disc of the same place and size. The well is
// pure green, so a test can tell from the vertex colours of the draw list whether it was drawn.
class ControlWellTest : public UiFixture, public testing::WithParamInterface<WellCase> {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        group = platform::ui::NewUiObject("ControlButtons", &canvasObject->transform());
        platform::ui::Place(platform::ui::RectOf(*group), {0, 0}, {0, 0}, {540, 960}, {0, 0});
        // The UnderAFadingGroup case reaches this group through the disc's parent and lowers its
        // alpha.
        group->AddComponent<platform::ui::CanvasGroup>();
        platform::GameObject* w = platform::ui::NewUiObject("btnDefenseWell", &group->transform());
        platform::ui::Place(platform::ui::RectOf(*w), {0, 0}, {200, 300}, {110, 110}, {0, 0});
        well = w->AddComponent<ControlWell>();
        well->SetColor({0, 1, 0, 1});
        disc = AddImage("btnDefense", &group->transform(), {200, 300}, {110, 110})
                   ->GetComponent<platform::ui::Image>();
        // The fill amount acts on a filled image, and the cooldown cases depend on it.
        disc->SetType(platform::ui::Image::Type::Filled);
        well->disc = disc;
    }
    // Draws the canvas and tells whether the well's green shows in it.
    static bool WellDrawn() {
        platform::render::DrawList list;
        platform::ui::UiSystem::Instance().BuildDrawList(list);
        for (const platform::render::DrawVertex& v : list.Vertices()) {
            // Red must be exactly zero, which the well's {0, 1, 0} gives. The colours and tints
            // the cases put on the disc keep red at 1, so they don't count as the well.
            if (v.color.r == 0.0f && v.color.g > 0.0f) return true;  // at any group alpha
        }
        return false;
    }
    platform::GameObject* group = nullptr;
    ControlWell* well = nullptr;
    platform::ui::Image* disc = nullptr;
};

TEST_P(ControlWellTest, DrawsOnlyWhereTheDiscLeavesItInView) {
    GetParam().change(*disc);
    EXPECT_EQ(WellDrawn(), GetParam().wellDrawn);
    // The Hidden case switched the disc off. It comes back on here, so in every case the last
    // check is made on an active disc with an empty fill.
    disc->gameObject().SetActive(true);
    disc->SetFillAmount(0.0f);
    EXPECT_TRUE(WellDrawn()) << "a control starting its cooldown shows the well";
}

TEST_F(ControlWellTest, ACopiedControlsWellWatchesTheCopiedDisc) {
    platform::GameObject* copy =
        platform::GameObject::Instantiate(*group, &canvasObject->transform());
    auto* copiedWell = copy->transform().Find("btnDefenseWell")->GetComponent<ControlWell>();
    auto* copiedDisc = copy->transform().Find("btnDefense")->GetComponent<platform::ui::Image>();
    EXPECT_EQ(copiedWell->disc.Get(), copiedDisc);
    EXPECT_EQ(well->disc.Get(), disc) << "the original keeps its own";
}

INSTANTIATE_TEST_SUITE_P(
    Discs, ControlWellTest,
    testing::Values(
        WellCase{"FullAndOpaque", [](platform::ui::Image&) {}, false},
        WellCase{"CoolingDown", [](platform::ui::Image& d) { d.SetFillAmount(0.99f); }, true},
        WellCase{"SeeThrough",
                 [](platform::ui::Image& d) {
                     d.SetColor({1, 1, 1, 0.6f});
                 },
                 true},
        WellCase{"TintedSeeThrough",
                 [](platform::ui::Image& d) {
                     d.SetTint({1, 1, 1, 0.5f});
                 },
                 true},
        WellCase{"UnderAFadingGroup",
                 [](platform::ui::Image& d) {
                     // The disc's own colour stays opaque here; the see-through look comes from
                     // its parent alone.
                     d.gameObject().Parent()->GetComponent<platform::ui::CanvasGroup>()->SetAlpha(
                         0.5f);
                 },
                 true},
        WellCase{"Hidden", [](platform::ui::Image& d) { d.gameObject().SetActive(false); }, true},
        WellCase{"Shrunk",
                 [](platform::ui::Image& d) { d.transform().SetLocalScale(glm::vec3(0.9f)); },
                 true}),
    [](const testing::TestParamInfo<WellCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
