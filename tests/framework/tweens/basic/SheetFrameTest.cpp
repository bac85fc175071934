/*
 * Checks that a sprite sheet animation turns its factor into an index and shows that sprite, on a
 * scene renderer and on a UI image alike. The first test feeds factors in by hand, the second
 * plays the sheet through the driver.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "framework/tweens/TweenWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::DOAnimations::Basic::SpriteSheet;
using platform::render::Sprite;

SpriteSheet FourSprites() {
    SpriteSheet sheet;
    // Each entry is an object of its own, so comparing the pointers later tells exactly which
    // slice was chosen.
    for (const char* name : {"a", "b", "c", "d"}) sheet.push_back(std::make_shared<Sprite>(name));
    return sheet;
}

TEST(SheetFrame, SplitsTheFactorIntoEqualSlicesAndKeepsTheLastAtTheEnd) {
    // The index is the factor times 4, rounded down and kept within 0 to 3. 0.7499 gives 2.9996
    // and so 2; 1.0 would give 4, one past the end, and must stay at 3; -0.6 must stay at 0.
    const struct {
        float factor;
        int index;
    } cases[] = {{0, 0},     {0.2499f, 0}, {0.25f, 1}, {0.5f, 2}, {0.7499f, 2},
                 {0.75f, 3}, {1.0f, 3},    {1.4f, 3},  {-0.6f, 0}};
    qf::test::TweenWorld world;
    const SpriteSheet sheet = FourSprites();
    auto* object = platform::GameObject::Create("o");
    auto* renderer = object->AddComponent<platform::render::SpriteRenderer>();
    auto* image = object->AddComponent<platform::ui::Image>();
    auto scene = AnimationExtensions::DOSpriteSheet(*renderer, sheet);
    auto ui = AnimationExtensions::DOImageSheet(*image, sheet);
    for (const auto& c : cases) {
        scene->SetCurve(BaseFeatures::PresetCurves::Linear()).UpdateManual(c.factor);
        ui->SetCurve(BaseFeatures::PresetCurves::Linear()).UpdateManual(c.factor);
        EXPECT_EQ(renderer->sprite, sheet[static_cast<std::size_t>(c.index)]) << c.factor;
        EXPECT_EQ(image->sprite(), sheet[static_cast<std::size_t>(c.index)]) << c.factor;
    }
}

TEST(SheetFrame, PlaysThroughTheSheetAndEndsOnTheLastSprite) {
    qf::test::TweenWorld world;
    const SpriteSheet sheet = FourSprites();
    auto* renderer =
        platform::GameObject::Create("o")->AddComponent<platform::render::SpriteRenderer>();
    auto a = AnimationExtensions::DOSpriteSheet(*renderer, sheet);
    a->SetCurve(BaseFeatures::PresetCurves::Linear()).SetDuration(0.25f);
    a->Play();
    EXPECT_EQ(renderer->sprite, sheet[0]);
    // 5 of 16 frames make 0.3125, times 4 is 1.25, so the second sprite shows.
    world.StepFrames(5);
    EXPECT_EQ(renderer->sprite, sheet[1]);
    // 25 frames in all, well past the 17 that a cycle needs to complete.
    world.StepFrames(20);
    EXPECT_EQ(renderer->sprite, sheet[3]);
    EXPECT_FALSE(a->IsPlaying());
}

}  // namespace
