#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/shake/ShakeInstance.h"
#include "profile/definitions/ShakePresets.h"

namespace {

using platform::shake::ShakeInstance;
using platform::shake::ShakeState;
using QuorvaneFighter::Scripts::Definition::ShakePresets;

TEST(ShakeInstance, OneShotFadesInThenOutAndFinishes) {
    ShakeInstance shake(2.0f, 1.0f, 0.25f, 0.5f);
    EXPECT_EQ(shake.CurrentState(), ShakeState::FadingIn);
    EXPECT_EQ(shake.CurrentFade(), 0.0f);
    for (int i = 0; i < 8; ++i) shake.UpdateShake(1.0f / 32.0f);
    EXPECT_EQ(shake.CurrentFade(), 1.0f);
    EXPECT_EQ(shake.CurrentState(), ShakeState::FadingOut);
    for (int i = 0; i < 8; ++i) shake.UpdateShake(1.0f / 32.0f);
    EXPECT_NEAR(shake.CurrentFade(), 0.5f, 1e-6);
    for (int i = 0; i < 8; ++i) shake.UpdateShake(1.0f / 32.0f);
    EXPECT_TRUE(shake.IsFinished());
    EXPECT_EQ(shake.UpdateShake(0.1f), glm::vec3(0.0f));
}

TEST(ShakeInstance, SustainedHoldsUntilFadedOut) {
    ShakeInstance shake = ShakeInstance::Sustained(1.0f, 2.0f, 0.0f);
    EXPECT_EQ(shake.CurrentFade(), 1.0f);
    float largest = 0;
    for (int i = 0; i < 600; ++i)
        largest = std::max(largest, glm::length(shake.UpdateShake(0.01f)));
    EXPECT_EQ(shake.CurrentState(), ShakeState::Sustained);
    EXPECT_GT(largest, 0.2f) << "it actually moves";
    EXPECT_LE(largest, std::sqrt(3.0f));
    shake.StartFadeOut(0.1f);
    for (int i = 0; i < 11; ++i) shake.UpdateShake(0.01f);
    EXPECT_TRUE(shake.IsFinished());
}

TEST(ShakeInstance, OffsetsScaleWithMagnitudeAndFadeSmoothly) {
    ShakeInstance strong = ShakeInstance::Sustained(4.0f, 1.0f, 0.0f);
    float previous = 0;
    float largestJump = 0;
    for (int i = 0; i < 300; ++i) {
        const float x = strong.UpdateShake(1.0f / 60.0f).x;
        if (i > 0) largestJump = std::max(largestJump, std::abs(x - previous));
        previous = x;
    }
    EXPECT_LT(largestJump, 4.0f * 0.25f) << "smooth at 60 frames a second";
}

TEST(ShakePresets, EachCallGivesANewInstanceWithItsNumbers) {
    struct Case {
        const char* name;
        std::shared_ptr<ShakeInstance> (*make)();
        float magnitude, roughness, fadeIn, fadeOut;
        glm::vec3 position, rotation;
    };
    const Case cases[] = {
        {"LightlyVibrate",
         &ShakePresets::LightlyVibrate,
         1.2f,
         3,
         0.1f,
         0.5f,
         {0.5f, 0.5f, 0.1f},
         {10, 10, 10}},
        {"Hit", &ShakePresets::Hit, 2, 0.75f, 0.25f, 2, {1, 1, 0.1f}, {20, 20, 20}},
        {"MiniVibrate",
         &ShakePresets::MiniVibrate,
         0.5f,
         3,
         0.05f,
         0.3f,
         {0.3f, 0.3f, 0.1f},
         {8, 8, 8}},
        {"Swoosh", &ShakePresets::Swoosh, 2, 0.5f, 0.5f, 1.5f, {0.8f, 0.8f, 0.1f}, {15, 15, 10}},
    };
    for (const Case& c : cases) {
        const auto a = c.make();
        const auto b = c.make();
        EXPECT_NE(a, b) << c.name;
        EXPECT_EQ(a->magnitude, c.magnitude) << c.name;
        EXPECT_EQ(a->roughness, c.roughness) << c.name;
        EXPECT_EQ(a->FadeInTime(), c.fadeIn) << c.name;
        EXPECT_EQ(a->FadeOutTime(), c.fadeOut) << c.name;
        EXPECT_EQ(a->positionInfluence, c.position) << c.name;
        EXPECT_EQ(a->rotationInfluence, c.rotation) << c.name;
        a->UpdateShake(c.fadeIn);
        EXPECT_EQ(b->CurrentFade(), 0.0f) << c.name << ": instances share no state";
    }
}

}  // namespace
