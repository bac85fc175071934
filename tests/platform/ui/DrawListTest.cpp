// What the canvases put into the 2-D draw list: group alpha, clipping, order and fills.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/UiSystem.h"

namespace qf::test {
namespace {

using platform::ui::CanvasGroup;
using platform::ui::Image;

class DrawListTest : public UiFixture {
  protected:
    platform::render::DrawList& Build() {
        list.Clear();
        platform::ui::UiSystem::Instance().BuildDrawList(list);
        return list;
    }
    // Alpha of the first vertex drawn for an image (premultiplied, so its w).
    float AlphaOf(platform::GameObject* o) {
        Build();
        const platform::ui::Rect r = platform::ui::ScreenRect(platform::ui::RectOf(*o));
        for (const auto& v : list.Vertices()) {
            if (v.position == glm::vec2(r.x, r.y)) return v.color.w;
        }
        return 0.0f;
    }
    platform::render::DrawList list;
};

TEST_F(DrawListTest, GroupAlphasMultiplyDownTheTree) {
    platform::GameObject* outer = AddImage("Outer", nullptr, {0, 0}, {800, 800});
    platform::GameObject* inner = AddImage("Inner", &outer->transform(), {10, 10}, {100, 100});
    inner->GetComponent<Image>()->SetColor({1, 1, 1, 0.8f});
    outer->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    innerGroup->SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(AlphaOf(outer), 0.5f);
    EXPECT_FLOAT_EQ(AlphaOf(inner), 0.8f * 0.25f);
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(AlphaOf(inner), 0.8f * 0.5f);
    // A clear group hides its whole subtree.
    innerGroup->SetIgnoreParentGroups(false);
    outer->GetComponent<CanvasGroup>()->SetAlpha(0);
    EXPECT_TRUE(Build().Vertices().empty());
}

TEST_F(DrawListTest, AMaskClipsItsSubtreeToItsRectangle) {
    platform::GameObject* view = AddImage("View", nullptr, {100, 100}, {400, 300});
    view->AddComponent<platform::ui::RectMask2D>();
    AddImage("Card", &view->transform(), {0, 0}, {600, 600});
    AddImage("Outside", nullptr, {700, 700}, {100, 100});
    Build();
    // The view and its card share one clipped batch (the view lies inside its own rectangle
    // anyway); what comes after the view is not clipped.
    ASSERT_EQ(list.Commands().size(), 2u);
    const platform::render::ClipRect clip = list.Commands()[0].clip;
    EXPECT_TRUE(clip.enabled);
    EXPECT_EQ(glm::vec4(clip.x, clip.y, clip.width, clip.height), glm::vec4(50, 50, 200, 150));
    EXPECT_EQ(list.Commands()[0].indexCount, 12u);
    EXPECT_FALSE(list.Commands()[1].clip.enabled);
}

TEST_F(DrawListTest, HigherSortOrderCanvasesDrawLater) {
    AddImage("Low", nullptr, {0, 0}, {100, 100})->GetComponent<Image>()->SetColor({1, 0, 0, 1});
    platform::GameObject* popup = platform::ui::NewUiObject("Popup", nullptr);
    auto* popupCanvas = popup->AddComponent<platform::ui::Canvas>();
    AddImage("High", &popup->transform(), {0, 0}, {100, 100})
        ->GetComponent<Image>()
        ->SetColor({0, 0, 1, 1});
    popupCanvas->sortingOrder = -1;
    Build();
    EXPECT_EQ(list.Vertices().front().color, glm::vec4(0, 0, 1, 1));
    popupCanvas->sortingOrder = 1;
    Build();
    EXPECT_EQ(list.Vertices().front().color, glm::vec4(1, 0, 0, 1));
}

TEST_F(DrawListTest, ARadialFillDrawsItsShareOfTheRectangle) {
    platform::GameObject* o = AddImage("Dial", nullptr, {0, 0}, {400, 400});
    auto* image = o->GetComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    for (float amount : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        image->SetFillAmount(amount);
        Build();
        float area = 0;
        const auto& v = list.Vertices();
        const auto& idx = list.Indices();
        for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
            const glm::vec2 a = v[idx[i + 1]].position - v[idx[i]].position;
            const glm::vec2 b = v[idx[i + 2]].position - v[idx[i]].position;
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        // 400 canvas units are 200 screen pixels.
        EXPECT_NEAR(area, amount * 200 * 200, 1.0f) << amount;
    }
}

}  // namespace
}  // namespace qf::test
