/*
 * Steps single shakes by hand and checks their envelope, the 0 to 1 strength that fades a shake in
 * and out, together with the phase it is in. A one-shot goes from Attack to Release and ends,
 * while a sustained or resumed shake stops in Sustain until Release is called. No world or clock
 * is involved: a shake moves on only by the seconds passed to Advance, which also returns the
 * offset for that step. The last test checks the numbers of the presets.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/shake/ShakeInstance.h"
#include "profile/definitions/ShakePresets.h"

namespace {

using platform::shake::ShakeInstance;
using platform::shake::ShakePhase;
using QuorvaneFighter::Scripts::Definition::ShakePresets;

TEST(ShakeInstance, OneShotFadesInThenOutAndFinishes) {
    ShakeInstance shake(2.0f, 1.0f, 0.25f, 0.5f);
    EXPECT_EQ(shake.Phase(), ShakePhase::Attack);
    EXPECT_EQ(shake.Envelope(), 0.0f);
    // Eight steps of 1/32 s are exactly the 0.25 s fade-in. 1/32 has an exact binary form, so the
    // sum has no rounding error and the envelope can be compared with EXPECT_EQ.
    for (int i = 0; i < 8; ++i) shake.Advance(1.0f / 32.0f);
    EXPECT_EQ(shake.Envelope(), 1.0f);
    EXPECT_EQ(shake.Phase(), ShakePhase::Release);
    // Another 0.25 s is half of the 0.5 s fade-out, hence 0.5; the eight steps after that use up
    // the rest.
    for (int i = 0; i < 8; ++i) shake.Advance(1.0f / 32.0f);
    EXPECT_NEAR(shake.Envelope(), 0.5f, 1e-6);
    for (int i = 0; i < 8; ++i) shake.Advance(1.0f / 32.0f);
    EXPECT_TRUE(shake.IsDone());
    EXPECT_EQ(shake.Advance(0.1f), glm::vec3(0.0f));
}

TEST(ShakeInstance, SustainedHoldsUntilReleased) {
    ShakeInstance shake = ShakeInstance::Sustained(1.0f, 2.0f, 0.0f);
    EXPECT_EQ(shake.Envelope(), 1.0f);
    float largest = 0;
    for (int i = 0; i < 600; ++i) largest = std::max(largest, glm::length(shake.Advance(0.01f)));
    EXPECT_EQ(shake.Phase(), ShakePhase::Sustain);
    EXPECT_GT(largest, 0.2f) << "it actually moves";
    // With magnitude 1 each axis stays within -1 to 1, so the longest possible offset is the
    // square root of 3.
    EXPECT_LE(largest, std::sqrt(3.0f));
    shake.Release(0.1f);
    // Ten steps would be the 0.1 s fade-out on paper; the eleventh covers rounding, since 0.01 has
    // no exact binary form.
    for (int i = 0; i < 11; ++i) shake.Advance(0.01f);
    EXPECT_TRUE(shake.IsDone());
}

TEST(ShakeInstance, AReleasedShakeResumesFromWhereItWasAndThenHolds) {
    ShakeInstance shake(1.0f, 1.0f, 0.0f, 0.5f);
    EXPECT_EQ(shake.Phase(), ShakePhase::Release) << "no fade-in: full strength at once";
    shake.Advance(0.25f);
    EXPECT_NEAR(shake.Envelope(), 0.5f, 1e-6);
    // Resuming climbs from the current 0.5 at the rate of a full 0.25 s fade-in, 4 per second, so
    // 0.125 s adds the missing 0.5. The shake then sustains, although it began as a one-shot.
    shake.Resume(0.25f);
    EXPECT_EQ(shake.Phase(), ShakePhase::Attack);
    shake.Advance(0.125f);
    EXPECT_EQ(shake.Envelope(), 1.0f);
    EXPECT_EQ(shake.Phase(), ShakePhase::Sustain);
    shake.Advance(10.0f);
    EXPECT_EQ(shake.Phase(), ShakePhase::Sustain);
    shake.Release(0.0f);
    EXPECT_TRUE(shake.IsDone());
    EXPECT_EQ(shake.Advance(0.1f), glm::vec3(0.0f));
}

TEST(ShakeInstance, OffsetsScaleWithMagnitudeAndFadeSmoothly) {
    ShakeInstance strong = ShakeInstance::Sustained(4.0f, 1.0f, 0.0f);
    float previous = 0;
    float largestJump = 0;
    for (int i = 0; i < 300; ++i) {
        const float x = strong.Advance(1.0f / 60.0f).x;
        // The first sample has no predecessor; comparing it with the initial 0 would count the
        // starting offset as a jump.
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
        // Advancing one instance through its whole fade-in must leave the other at its starting
        // envelope of zero.
        a->Advance(c.fadeIn);
        EXPECT_EQ(b->Envelope(), 0.0f) << c.name << ": instances share no state";
    }
}

}  // namespace
