/*
 * Checks how keyed channels are compiled and then sampled at a time. A channel is built from raw
 * keys, CompileChannel turns it into a CompiledChannel that carries the given binding number, and
 * Sample reads a four-component value from that. The table of cases looks at the first component
 * only, under each interpolation, at the ends, on keys and between them. The two separate tests
 * cover the other components and on/off channels.
 */
#include <gtest/gtest.h>

#include "AnimatorRig.h"

#include "platform/anim/CompiledClip.h"

namespace {

using namespace platform::anim;

// LocalPosition is used because its channels keep the interpolation passed in, while Active
// channels are stepped whatever they ask for.
Channel Keys(Interpolation interpolation, std::vector<Key> keys) {
    return {.path = "",
            .property = Property::LocalPosition,
            .keys = std::move(keys),
            .interpolation = interpolation};
}

struct SampleCase {
    const char* name;
    Interpolation interpolation;
    std::vector<Key> keys;
    float time;
    float expected;  // first component
};

class SampleTest : public testing::TestWithParam<SampleCase> {};

TEST_P(SampleTest, GivesTheValueBetweenTheKeys) {
    const SampleCase& c = GetParam();
    const CompiledChannel channel = CompileChannel(Keys(c.interpolation, c.keys), 0);
    EXPECT_NEAR(Sample(channel, c.time)[0], c.expected, 1e-5f);
}

// Rises by 10 a second, then falls at the same rate, so linear sampling gives 2.5 at 0.25 s and 5
// at 1.5 s. Both ends are 0, which is what times outside the keys must return.
const std::vector<Key> kRamp = {{0.0f, {0}}, {1.0f, {10}}, {2.0f, {0}}};

INSTANTIATE_TEST_SUITE_P(
    Channels, SampleTest,
    testing::Values(
        SampleCase{"LinearBeforeTheFirstKey", Interpolation::Linear, kRamp, -1.0f, 0.0f},
        SampleCase{"LinearAfterTheLastKey", Interpolation::Linear, kRamp, 5.0f, 0.0f},
        SampleCase{"LinearQuarterWay", Interpolation::Linear, kRamp, 0.25f, 2.5f},
        SampleCase{"LinearOnTheWayDown", Interpolation::Linear, kRamp, 1.5f, 5.0f},
        SampleCase{"LinearOnAKey", Interpolation::Linear, kRamp, 1.0f, 10.0f},
        SampleCase{"StepHoldsTheEarlierKey", Interpolation::Step, kRamp, 0.99f, 0.0f},
        SampleCase{"StepTakesTheKeyAtItsTime", Interpolation::Step, kRamp, 1.0f, 10.0f},
        // Two keys with flat ends make a smoothstep: 3s² - 2s³ at s = 0.25.
        SampleCase{"CurveEasesOutOfTheFirstKey",
                   Interpolation::Curve,
                   {{0.0f, {0}}, {1.0f, {1}}},
                   0.25f,
                   0.15625f},
        SampleCase{
            "CurveMidwayIsTheMean", Interpolation::Curve, {{0.0f, {0}}, {1.0f, {1}}}, 0.5f, 0.5f},
        SampleCase{"CurvePassesThroughInnerKeys", Interpolation::Curve, kRamp, 1.0f, 10.0f},
        // Inner key on a straight line: its tangent is the line's slope, so the curve is the line.
        SampleCase{"CurveKeepsAStraightRunStraight",
                   Interpolation::Curve,
                   {{0.0f, {0}}, {1.0f, {1}}, {2.0f, {2}}, {3.0f, {3}}},
                   1.5f,
                   1.5f},
        SampleCase{"KeysGivenOutOfOrderAreSorted",
                   Interpolation::Linear,
                   {{2.0f, {0}}, {0.0f, {0}}, {1.0f, {10}}},
                   0.5f,
                   5.0f},
        SampleCase{"TwoKeysAtOneTimeJump",
                   Interpolation::Linear,
                   {{0.0f, {0}}, {1.0f, {0}}, {1.0f, {5}}, {2.0f, {5}}},
                   1.5f,
                   5.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CompiledClip, InterpolatesEveryComponent) {
    const CompiledChannel channel =
        CompileChannel({.property = Property::MaterialColor,
                        .keys = {{0.0f, {0, 1, 0, 1}}, {1.0f, {1, 0, 0.5f, 0}}}},
                       3);
    // Halfway between the keys each component is the mean of its own pair: the third goes from 0
    // to 0.5 and gives 0.25, the others give 0.5.
    const Value v = Sample(channel, 0.5f);
    EXPECT_EQ(channel.binding, 3);
    EXPECT_FLOAT_EQ(v[0], 0.5f);
    EXPECT_FLOAT_EQ(v[1], 0.5f);
    EXPECT_FLOAT_EQ(v[2], 0.25f);
    EXPECT_FLOAT_EQ(v[3], 0.5f);
}

TEST(CompiledClip, ActiveFlagsAreAlwaysStepped) {
    const CompiledChannel channel = CompileChannel({.property = Property::Active,
                                                    .keys = {{0.0f, {0}}, {1.0f, {1}}},
                                                    .interpolation = Interpolation::Curve},
                                                   0);
    // A curve through these keys would give 3 * 0.81 - 2 * 0.729 = 0.972 here, so an exact 0 shows
    // that the requested Curve was overridden.
    EXPECT_EQ(Sample(channel, 0.9f)[0], 0.0f);
    EXPECT_EQ(Sample(channel, 1.0f)[0], 1.0f);
}

}  // namespace
