/*
 * Plays animations built from key nodes, pairs of a time within the cycle and a value, and reads
 * the results back from a transform or a sprite renderer. The first node is written at Play, the
 * delay then passes without writes, and the cycle moves from node to node. Loop counts work as for
 * plain tweens, but an endless loop never calls back here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "framework/tweens/TweenWorld.h"
#include "framework/tweens/advanced/AdvancedScale.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::KeyNode;
using BaseFeatures::PresetCurves;
using platform::GameObject;

// One pulse per cycle: up to 1.2 in the first quarter, back to 1 by the half, then at rest until
// the end.
std::vector<KeyNode<glm::vec3>> CounterPulse() {
    return {{0, glm::vec3(1)}, {0.25f, glm::vec3(1.2f)}, {0.5f, glm::vec3(1)}, {1, glm::vec3(1)}};
}

TEST(AdvancedAnimation, KeyedScalePeaksAQuarterThrough) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    auto a = AnimationExtensions::DOScale(o->transform(), CounterPulse());
    a->SetCurve(PresetCurves::Linear()).SetDuration(1);
    a->Play();
    float peak = 0;
    int peakFrame = 0;
    for (int frame = 1; frame <= 64; ++frame) {
        world.StepFrames(1);
        // The strict comparison keeps the first frame that reaches the peak. A cycle of 64 frames
        // passes the node at 0.25 on frame 16.
        if (o->transform().LocalScale().x > peak) {
            peak = o->transform().LocalScale().x;
            peakFrame = frame;
        }
    }
    EXPECT_NEAR(peak, 1.2f, 1e-5);
    EXPECT_EQ(peakFrame, 16);
    world.StepFrames(16);
    EXPECT_NEAR(o->transform().LocalScale().x, 1.0f, 1e-5);
}

TEST(AdvancedAnimation, LoopFiveRunsSixCyclesAndCallsBackOnceAtTheEnd) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    int callbacks = 0;
    auto a = AnimationExtensions::DOScale(o->transform(), CounterPulse());
    a->SetLoop(5).SetDelay(0).SetDuration(0.25f).OnComplete([&] { ++callbacks; });
    a->Play();
    int peaks = 0;
    bool rising = false;
    float last = 1;
    // Six cycles of 16 frames, with one more each to restart or complete, plus 5 spare frames in
    // which a seventh pulse or a second callback would show.
    for (int frame = 0; frame < 6 * 17 + 5; ++frame) {
        world.StepFrames(1);
        const float s = o->transform().LocalScale().x;
        // A peak is counted on the first falling frame after a rising one. The flat second half of
        // the pulse neither rises nor falls, so a cycle counts once.
        if (rising && s < last) ++peaks;
        rising = s > last;
        last = s;
    }
    EXPECT_EQ(peaks, 6);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(a->IsPlaying());
}

TEST(AdvancedAnimation, TakesTheFirstNodeAtPlayAndWritesNothingDuringTheDelay) {
    qf::test::TweenWorld world;
    GameObject* o = GameObject::Create("o");
    auto a = AnimationExtensions::DOMove(o->transform(),
                                         {{0, glm::vec3(5, 0, 0)}, {1, glm::vec3(9, 0, 0)}});
    a->SetDelay(0.5f).SetSpeed(100).SetCurve(PresetCurves::Linear());
    a->Play();
    EXPECT_EQ(o->transform().Position(), glm::vec3(5, 0, 0));
    // Moved away by hand, so that a write during the delay would show by pulling the object back
    // to x = 5.
    o->transform().SetPosition({-1, -1, -1});
    // One frame short of the half-second delay. Had the speed of 100 counted, the delay would have
    // been over long before.
    world.StepFrames(31);
    EXPECT_EQ(o->transform().Position(), glm::vec3(-1, -1, -1)) << "speed is not applied either";
    world.StepFrames(65);
    EXPECT_NEAR(o->transform().Position().x, 9.0f, 1e-5);
}

TEST(AdvancedAnimation, ALoopingOneDoesNotCallBackPerCycle) {
    qf::test::TweenWorld world;
    auto* renderer = GameObject::Create("o")->AddComponent<platform::render::SpriteRenderer>();
    int callbacks = 0;
    auto a = AnimationExtensions::DOColorSprite(
        *renderer, {{0, platform::Color::Black()}, {1, platform::Color::White()}});
    a->SetLoop(-1).SetDuration(0.25f).SetCurve(PresetCurves::Linear()).OnComplete([&] {
        ++callbacks;
    });
    a->Play();
    EXPECT_EQ(renderer->color, platform::Color::Black());
    // 8 of the 16 frames, so the colour is halfway from black to white.
    world.StepFrames(8);
    EXPECT_NEAR(renderer->color.r, 0.5f, 1e-5);
    // Three seconds hold more than ten cycles, so a callback per cycle could not be missed.
    world.StepSeconds(3);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(a->IsPlaying());
}

TEST(AdvancedAnimation, DegenerateNodeListsHoldValuesInsteadOfBreaking) {
    struct Case {
        std::vector<KeyNode<glm::vec3>> keys;
        glm::vec3 end;
    };
    const Case cases[] = {
        {{{0, glm::vec3(3)}}, glm::vec3(3)},                        // a single node
        {{{0.5f, glm::vec3(2)}, {1, glm::vec3(4)}}, glm::vec3(4)},  // first node after 0
        {{{0, glm::vec3(1)}, {0, glm::vec3(6)}, {1, glm::vec3(6)}}, glm::vec3(6)},  // equal times
    };
    for (const Case& c : cases) {
        qf::test::TweenWorld world;
        GameObject* o = GameObject::Create("o");
        auto a = AnimationExtensions::DORotate(o->transform(), c.keys);
        auto s = AnimationExtensions::DOScale(o->transform(), c.keys);
        a->SetDuration(0.25f);
        s->SetDuration(0.25f);
        a->Play();
        s->Play();
        // 16 frames are the whole quarter second, so the value read is the one at the end of the
        // cycle.
        world.StepFrames(16);
        const glm::vec3 scale = o->transform().LocalScale();
        // Two nodes with equal times enclose a span of length zero, and dividing zero by that
        // length would give NaN.
        EXPECT_FALSE(std::isnan(scale.x));
        EXPECT_NEAR(scale.x, c.end.x, 1e-4);
    }
}

}  // namespace
