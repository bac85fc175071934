// The hurt effect's parameters over time.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/FastGlitch.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

// Checks how the hurt effect turns strengths and a time into material values, and how it takes and
// gives back the camera's post-process slot. The first tests call Apply or Evaluate with a chosen
// time, so the expected numbers can be worked out by hand. The later ones use a real camera, where
// enabling puts the effect's material in the slot and disabling clears it if it is still there.
TEST(FastGlitch, KindsAtZeroStrengthAreOff) {
    HeadlessWorld world;
    auto* glitch = platform::GameObject::Create("Camera")->AddComponent<FastGlitch>();
    glitch->material = std::make_shared<platform::render::Material>();
    // Both keywords start switched on, so the checks below prove that Apply turns them off and not
    // merely that it leaves them alone.
    glitch->material->EnableKeyword("FRAME");
    glitch->material->EnableKeyword("PIXEL");
    glitch->Apply(1.3f);
    EXPECT_EQ(glitch->material->GetFloat("_Amount"), 0.0f);
    EXPECT_FALSE(glitch->material->IsKeywordEnabled("FRAME"));
    EXPECT_FALSE(glitch->material->IsKeywordEnabled("PIXEL"));
}

TEST(FastGlitch, FollowsItsFormulasAtAGivenTime) {
    HeadlessWorld world;
    auto* glitch = platform::GameObject::Create("Camera")->AddComponent<FastGlitch>();
    glitch->material = std::make_shared<platform::render::Material>();
    glitch->ChromaticGlitch = 2.0f;
    glitch->FrameGlitch = 1.5f;
    glitch->PixelGlitch = 3.0f;
    const float t = 0.2f;
    glitch->Apply(t);

    // The test repeats the formula: one slow wave times three faster ones, then cubed, halved and
    // scaled by the strength of 2.
    const float a = (std::sin(6 * t) + 1) * (0.25f * std::sin(16 * t) + 0.5f) *
                    (0.25f * std::sin(19 * t) + 0.5f) * (0.25f * std::sin(27 * t) + 0.5f);
    EXPECT_FLOAT_EQ(glitch->material->GetFloat("_Amount"), 2.0f * a * a * a * 0.5f);
    EXPECT_FLOAT_EQ(glitch->material->GetFloat("_Frame"), (std::cos(80 * t) + 1) * 0.02f * 1.5f);
    EXPECT_TRUE(glitch->material->IsKeywordEnabled("FRAME"));

    const float n = 2.0f;  // floor(12 × 0.2)
    const float b = std::sin(127.1f * 5 * n + 311.7f * 1 * n) * 43758.547f;
    const float c = std::sin(127.1f * 31 * n + 311.7f * 1 * n) * 43758.547f;
    const glm::vec4 pixel = glitch->material->GetVector("_Pixel");
    // Subtracting the floor keeps the fraction, from 0 up to 1, so with strength 3 the offset lies
    // between 0 and 0.3.
    EXPECT_FLOAT_EQ(pixel.x, 3.0f * (b - std::floor(b)) * 0.1f);
    EXPECT_FLOAT_EQ(pixel.y, 3.0f * (c - std::floor(c)) * 0.1f);
    EXPECT_TRUE(glitch->material->IsKeywordEnabled("PIXEL"));
}

TEST(FastGlitch, ThePixelPatternChangesTwelveTimesASecond) {
    // Evaluate needs neither a game object nor a material, so a bare component will do.
    FastGlitch glitch;
    glitch.PixelGlitch = 1.0f;
    const glm::vec4 first = glitch.Evaluate(1.0f).pixel;
    // The pattern depends on floor(12 * t): 12 * 1.08 = 12.96 still gives 12, while 12 * 1.09 =
    // 13.08 gives 13.
    EXPECT_EQ(glitch.Evaluate(1.08f).pixel, first) << "same twelfth of a second";
    EXPECT_NE(glitch.Evaluate(1.09f).pixel, first);
}

// Members are built in the order they are declared, so the world must stay first: the camera is
// created in it, and the effect is added to that camera.
class FastGlitchOnCamera : public testing::Test {
  protected:
    HeadlessWorld world;
    platform::render::Camera* camera =
        platform::GameObject::Create("Camera")->AddComponent<platform::render::Camera>();
    FastGlitch* glitch = FastGlitch::AddTo(*camera);
};

TEST_F(FastGlitchOnCamera, StartsSwitchedOffSoTheCameraDrawsStraightToTheScreen) {
    world.StepFrames(2);
    EXPECT_FALSE(glitch->Enabled());
    EXPECT_EQ(camera->postMaterial, nullptr);
    ASSERT_NE(glitch->material, nullptr);
    EXPECT_EQ(glitch->material->Shader(), platform::render::ShaderKind::PostProcess);
}

TEST_F(FastGlitchOnCamera, RoutesTheCameraThroughItsMaterialOnlyWhileEnabled) {
    glitch->SetEnabled(true);
    EXPECT_EQ(camera->postMaterial, glitch->material);
    // No frame has been stepped since SetEnabled, so enabling must write the values itself;
    // otherwise the first picture would use a material without them.
    EXPECT_TRUE(glitch->material->IsKeywordEnabled("FRAME")) << "its values are in at once";
    world.StepFrames(3);
    EXPECT_EQ(camera->postMaterial, glitch->material);
    glitch->SetEnabled(false);
    EXPECT_EQ(camera->postMaterial, nullptr);
}

TEST_F(FastGlitchOnCamera, SwitchingOffLeavesAnotherEffectOnTheCamera) {
    glitch->SetEnabled(true);
    auto grade =
        std::make_shared<platform::render::Material>(platform::render::ShaderKind::PostProcess);
    // Stands for another effect that took the slot while the glitch was on. Disabling may clear
    // the slot only if it still holds the glitch's own material.
    camera->postMaterial = grade;
    glitch->SetEnabled(false);
    EXPECT_EQ(camera->postMaterial, grade);
}

TEST_F(FastGlitchOnCamera, AddingAgainKeepsTheOneThereAndItsStrengths) {
    // These differ from the strengths AddTo gives a new effect, so a second call that reset them
    // would show.
    glitch->PixelGlitch = 2.0f;
    glitch->ChromaticGlitch = 0.0f;
    glitch->FrameGlitch = 0.0f;
    const auto material = glitch->material;
    EXPECT_EQ(FastGlitch::AddTo(*camera), glitch);
    EXPECT_EQ(glitch->material, material);
    EXPECT_EQ(glitch->PixelGlitch, 2.0f);
    EXPECT_EQ(glitch->ChromaticGlitch, 0.0f) << "a kind the scene switched off stays off";
}

TEST(FastGlitch, WithoutACameraBesideItSaysSoAndShowsNothing) {
    HeadlessWorld world;
    auto* glitch = platform::GameObject::Create("Rig")->AddComponent<FastGlitch>();
    // Switched off while the material is set, so that the next SetEnabled is a real change from
    // off to on and has to look for the camera.
    glitch->SetEnabled(false);
    glitch->material = FastGlitch::NewMaterial();
    glitch->SetEnabled(true);
    EXPECT_EQ(world.CountLogged("no camera beside it"), 1);
}

}  // namespace
}  // namespace qf::test
