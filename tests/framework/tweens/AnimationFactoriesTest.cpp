/*
 * Runs the animation factories against real target components and checks what they write. Each
 * table entry builds an animation through one factory, replaces its curve with one ending at 1.5,
 * applies it once by hand without playing, and then inspects the target, so both the interpolation
 * and the absence of clamping are covered. The other tests check that the raw factor reaches a
 * callback, and that an object lacking the needed component produces log messages instead of
 * writes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "framework/tweens/TweenWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::AnimationPtr;
using platform::Color;
using platform::GameObject;

using qf::test::Near;

// One object carrying every kind of target, so each factory finds its own.
struct Targets {
    // Must stay the first member: members are initialised in declaration order, and every
    // initialiser below dereferences this pointer.
    GameObject* object = GameObject::Create("targets");
    platform::ui::RectTransform* rect = object->ReplaceTransform<platform::ui::RectTransform>();
    platform::ui::Image* image = object->AddComponent<platform::ui::Image>();
    platform::ui::CanvasGroup* group = object->AddComponent<platform::ui::CanvasGroup>();
    platform::render::SpriteRenderer* renderer =
        object->AddComponent<platform::render::SpriteRenderer>();
};

TEST(AnimationFactories, EachKindWritesItsTargetUnclampedAndRegistersUnderTheObject) {
    struct Case {
        std::string name;
        std::function<AnimationPtr(Targets&)> make;
        std::function<bool(const Targets&)> check;  // after applying factor 1.5
    };
    // Every expected value is start + (end - start) * 1.5. For the cross alpha entry that is 1 +
    // (0.6 - 1) * 1.5 = 0.4, chosen to land inside the range the group accepts, so its own limit
    // does not hide the result.
    const Case cases[] = {
        {"DOMove",
         [](Targets& t) {
             return AnimationExtensions::DOMove(*t.image, {0, 0, 0}, {2, 4, 6});
         },
         [](const Targets& t) {
             return Near(t.object->transform().Position(), {3, 6, 9});
         }},
        {"DOScale",
         [](Targets& t) {
             return AnimationExtensions::DOScale(*t.renderer, {1, 1, 1}, {3, 3, 3});
         },
         [](const Targets& t) {
             // Starting from 1 rather than 0 shows that the start value is included: 1 + 2 * 1.5 =
             // 4, not 4.5.
             return Near(t.object->transform().LocalScale(), {4, 4, 4});
         }},
        {"DORotate",
         [](Targets& t) {
             return AnimationExtensions::DORotate(*t.rect, {0, 0, 0}, {0, 0, 60});
         },
         [](const Targets& t) {
             return Near(t.object->transform().EulerAngles(), {0, 0, 90});
         }},
        {"DOAnchoredMove ignores z",
         [](Targets& t) {
             return AnimationExtensions::DOAnchoredMove(*t.image, {0, 0, 50}, {10, 20, 99});
         },
         [](const Targets& t) {
             // The z inputs of 50 and 99 would interpolate to 123.5, so an untouched zero proves
             // that they are dropped.
             return t.rect->AnchoredPosition() == glm::vec2(15, 30) &&
                    t.object->transform().LocalPosition().z == 0.0f;
         }},
        {"DOColorImage",
         [](Targets& t) {
             return AnimationExtensions::DOColorImage(t.object->transform(), {0, 0, 0, 0},
                                                      {1, 0.5f, 0.2f, 0.4f});
         },
         [](const Targets& t) { return t.image->color() == Color(1.5f, 0.75f, 0.3f, 0.6f); }},
        {"DOColorSprite",
         [](Targets& t) {
             return AnimationExtensions::DOColorSprite(*t.renderer, {0, 0, 0, 1},
                                                       {0.2f, 0.4f, 0.6f, 0});
         },
         [](const Targets& t) {
             const Color c = t.renderer->color;
             // Alpha falls from 1 to 0 and overshoots to -0.5, which the renderer's colour keeps
             // as it is. The tolerance absorbs float rounding in the products.
             return std::abs(c.r - 0.3f) < 1e-6 && std::abs(c.g - 0.6f) < 1e-6 &&
                    std::abs(c.b - 0.9f) < 1e-6 && std::abs(c.a + 0.5f) < 1e-6;
         }},
        {"DOCrossAlpha (the group keeps alpha within 0..1)",
         [](Targets& t) { return AnimationExtensions::DOCrossAlpha(*t.image, 1.0f, 0.6f); },
         [](const Targets& t) { return std::abs(t.group->alpha() - 0.4f) < 1e-6; }},
    };
    for (const Case& c : cases) {
        // A fresh world and fresh targets for each entry keep the values written by one factory
        // from satisfying the check of another. The world comes first so that it exists before any
        // object is created.
        qf::test::TweenWorld world;
        Targets targets;
        AnimationPtr a = c.make(targets);
        // A curve that overshoots to 1.5 at the end.
        a->SetCurve(BaseFeatures::AnimationCurve::Linear(0, 0, 1, 1.5f)).UpdateManual(1);
        EXPECT_TRUE(c.check(targets)) << c.name;
        // The factories receive different components or the transform, yet all must register under
        // the owning object's id, since a kill by object relies on it.
        EXPECT_EQ(a->GetInstanceID(), targets.object->GetInstanceID()) << c.name;
        // UpdateManual writes the value directly and must not start playback.
        EXPECT_FALSE(a->IsPlaying()) << c.name;
    }
}

TEST(AnimationFactories, MakeUpdateHandsTheFactorItself) {
    qf::test::TweenWorld world;
    GameObject* object = GameObject::Create("o");
    std::vector<float> factors;
    auto a = AnimationExtensions::DOMakeUpdate(object->transform(),
                                               [&](float e) { factors.push_back(e); });
    // The preset has a key at 0.2 with the value -0.15, so the factor can be compared exactly, and
    // its sign shows that negative factors pass through too.
    a->SetCurve(BaseFeatures::PresetCurves::InOutBounce()).UpdateManual(0.2f);
    EXPECT_EQ(factors, std::vector<float>{-0.15f});
    EXPECT_EQ(a->GetInstanceID(), object->GetInstanceID());
}

TEST(AnimationFactories, AMissingTargetComponentIsLoggedAndWritesNothing) {
    qf::test::TweenWorld world;
    GameObject* bare = GameObject::Create("bare");
    for (AnimationPtr a :
         {AnimationExtensions::DOColorImage(bare->transform(), Color::Black(), Color::White()),
          AnimationExtensions::DOCrossAlpha(bare->transform(), 0, 1),
          AnimationExtensions::DOAnchoredMove(bare->transform(), {}, {1, 1, 1}),
          AnimationExtensions::DOSpriteSheet(bare->transform(), {})}) {
        // Playing must be harmless without a target; the fault is reported through the log and not
        // by a null animation from the factory.
        a->Play();
    }
    world.StepSeconds(1.5f);
    // The total is exact: 1.5 seconds are 96 frames, so a message repeated on every step would far
    // exceed four. The empty sprite list is reported in addition to the missing target.
    EXPECT_EQ(world.CountLogged("has no target"), 4);
    EXPECT_TRUE(world.Logged("DOSpriteSheet: no sprites"));
    EXPECT_EQ(bare->transform().Position(), glm::vec3(0));
}

}  // namespace
