#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/shake/CameraShaker.h"
#include "profile/definitions/ShakePresets.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::GameObject;
using platform::shake::CameraShaker;
using QuorvaneFighter::Scripts::Definition::ShakePresets;

struct ShakeWorld {
    qf::test::HeadlessWorld world;
    GameObject* camera = GameObject::Create("Main Camera");
    CameraShaker* shaker = camera->AddComponent<CameraShaker>();
    ShakeWorld() {
        camera->transform().SetPosition({0, 1.6f, -3});
        world.StepFrames(1);
    }
};

TEST(CameraShaker, MovesTheCameraWhileShakingAndReturnsItToRest) {
    ShakeWorld w;
    EXPECT_EQ(CameraShaker::Instance(), w.shaker);
    const glm::vec3 rest = w.camera->transform().Position();
    const glm::quat restRotation = w.camera->transform().Rotation();
    w.shaker->Shake(ShakePresets::Hit());
    float largest = 0;
    for (int i = 0; i < 60; ++i) {
        w.world.StepFrames(1);
        largest = std::max(largest, glm::length(w.camera->transform().Position() - rest));
    }
    EXPECT_GT(largest, 0.005f);
    EXPECT_LT(largest, 0.5f);
    w.world.StepSeconds(2.5f);
    EXPECT_TRUE(w.shaker->ShakeInstances().empty()) << "finished shakes are removed";
    EXPECT_EQ(w.camera->transform().Position(), rest);
    EXPECT_EQ(w.camera->transform().Rotation(), restRotation);
}

TEST(CameraShaker, SumsRunningShakesAndKeepsPlacementsMadeByOthers) {
    ShakeWorld w;
    auto sustained = w.shaker->StartShake(1.0f, 2.0f, 0.0f);
    w.shaker->Shake(ShakePresets::MiniVibrate());
    w.world.StepFrames(2);
    EXPECT_EQ(w.shaker->ShakeInstances().size(), 2u);
    // A tween or a cut places the camera somewhere else mid-shake.
    w.camera->transform().SetPosition({5, 5, 5});
    w.world.StepSeconds(1.0f);
    EXPECT_EQ(w.shaker->ShakeInstances().size(), 1u);
    sustained->StartFadeOut(0.25f);
    w.world.StepSeconds(0.5f);
    EXPECT_TRUE(w.shaker->ShakeInstances().empty());
    const glm::vec3 p = w.camera->transform().Position();
    EXPECT_NEAR(p.x, 5, 1e-5);
    EXPECT_NEAR(p.y, 5, 1e-5);
    EXPECT_NEAR(p.z, 5, 1e-5);
}

TEST(CameraShaker, DisablingPutsTheCameraBack) {
    ShakeWorld w;
    const glm::vec3 rest = w.camera->transform().Position();
    w.shaker->StartShake(3.0f, 3.0f, 0.0f);
    w.world.StepFrames(10);
    EXPECT_NE(w.camera->transform().Position(), rest);
    w.shaker->SetEnabled(false);
    EXPECT_EQ(w.camera->transform().Position(), rest);
    EXPECT_EQ(CameraShaker::Instance(), nullptr);
}

}  // namespace
