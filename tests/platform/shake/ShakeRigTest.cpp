/*
 * Checks that the rig on a camera adds the offsets of its running shakes while frames are stepped
 * and leaves the camera where it belongs afterwards. Tests start shakes through Play or
 * PlaySustained, step the world and compare the camera's transform with its resting place.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/shake/ShakeRig.h"
#include "profile/definitions/ShakePresets.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::GameObject;
using platform::shake::ShakeRig;
using QuorvaneFighter::Scripts::Definition::ShakePresets;

// Members are initialized in the order written: the world must exist before the camera is created
// in it, and the camera before the rig is added to it.
struct ShakeWorld {
    qf::test::HeadlessWorld world;
    GameObject* camera = GameObject::Create("Main Camera");
    ShakeRig* rig = camera->AddComponent<ShakeRig>();
    ShakeWorld() {
        camera->transform().SetPosition({0, 1.6f, -3});
        world.StepFrames(1);
    }
};

TEST(ShakeRig, MovesTheCameraWhileShakingAndReturnsItToRest) {
    ShakeWorld w;
    EXPECT_EQ(ShakeRig::Current(), w.rig);
    const glm::vec3 rest = w.camera->transform().Position();
    const glm::quat restRotation = w.camera->transform().Rotation();
    w.rig->Play(ShakePresets::Hit());
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        w.world.StepFrames(1);
        largest = std::max(largest, glm::length(w.camera->transform().Position() - rest));
    }
    EXPECT_GT(largest, 0.005f);
    EXPECT_LT(largest, 0.5f);
    // Hit fades in for 0.25 s and out for 2 s, so these 2.5 s alone outlast it.
    w.world.StepSeconds(2.5f);
    EXPECT_TRUE(w.rig->Running().empty()) << "finished shakes are removed";
    EXPECT_EQ(w.camera->transform().Position(), rest);
    EXPECT_EQ(w.camera->transform().Rotation(), restRotation);
}

TEST(ShakeRig, SumsRunningShakesAndKeepsPlacementsMadeByOthers) {
    ShakeWorld w;
    auto sustained = w.rig->PlaySustained(1.0f, 2.0f, 0.0f);
    w.rig->Play(ShakePresets::MiniVibrate());
    w.world.StepFrames(2);
    EXPECT_EQ(w.rig->Running().size(), 2u);
    // A tween or a cut places the camera somewhere else mid-shake.
    w.camera->transform().SetPosition({5, 5, 5});
    // MiniVibrate lasts 0.05 + 0.3 s and ends within this second; the sustained shake stays until
    // it is released.
    w.world.StepSeconds(1.0f);
    EXPECT_EQ(w.rig->Running().size(), 1u);
    sustained->Release(0.25f);
    w.world.StepSeconds(0.5f);
    EXPECT_TRUE(w.rig->Running().empty());
    const glm::vec3 p = w.camera->transform().Position();
    // Once the shakes are over the camera rests at the new placement, not at the position it had
    // when they began.
    EXPECT_NEAR(p.x, 5, 1e-5);
    EXPECT_NEAR(p.y, 5, 1e-5);
    EXPECT_NEAR(p.z, 5, 1e-5);
}

TEST(ShakeRig, DisablingPutsTheCameraBack) {
    ShakeWorld w;
    const glm::vec3 rest = w.camera->transform().Position();
    w.rig->PlaySustained(3.0f, 3.0f, 0.0f);
    w.world.StepFrames(10);
    EXPECT_NE(w.camera->transform().Position(), rest);
    // No frame is stepped before the next check, so disabling itself has to take the offset off,
    // and the rig also stops being the current one.
    w.rig->SetEnabled(false);
    EXPECT_EQ(w.camera->transform().Position(), rest);
    EXPECT_EQ(ShakeRig::Current(), nullptr);
}

}  // namespace
