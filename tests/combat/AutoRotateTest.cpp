// Decorative spinning about the object's own axes.
#include <gtest/gtest.h>

#include "combat/AutoRotate.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

TEST(AutoRotate, TurnsByItsSpeedTimesTheFrameTimeInItsOwnSpace) {
    HeadlessWorld world;
    auto* parent = platform::GameObject::Create("Stand");
    parent->transform().SetEulerAngles({0.0f, 90.0f, 0.0f});
    auto* o = platform::GameObject::Create("Coin", &parent->transform());
    o->AddComponent<QuorvaneFighter::Scripts::Gameplay::AutoRotate>()->RotateSpeed = {0.0f, 30.0f,
                                                                                      0.0f};
    world.StepFrames(61);  // 60 updates of 1/60 s after the first frame's start
    EXPECT_NEAR(o->transform().LocalEulerAngles().y, 30.0f, 0.6f);
    EXPECT_NEAR(o->transform().EulerAngles().y, 120.0f, 0.6f);
}

}  // namespace
}  // namespace qf::test
