/*
 * Plays keyed clips on a small object tree and checks what reaches the transforms, materials and
 * active flags. Rig builds the tree and a controller with a single state around the channels it is
 * given, and its At method samples that state at a chosen time by playing it and stepping one
 * frame. The table covers one channel at a time; the later tests cover shared materials, targets
 * that are absent or destroyed, and a clip that switches off the object its animator sits on.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "AnimatorRig.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace platform::anim;
using platform::Color;
using platform::render::Material;
using platform::render::MeshRenderer;
using qf::test::HeadlessWorld;

// "Figure" with the children "Main/Arm" (a mesh renderer) and "Main/Flag".
struct Rig {
    // These members are initialised in the order they are declared, and each object needs its
    // parent's transform, so parents must stay above their children and objects above the
    // components added to them.
    platform::GameObject* figure = platform::GameObject::Create("Figure");
    platform::GameObject* main = platform::GameObject::Create("Main", &figure->transform());
    platform::GameObject* arm = platform::GameObject::Create("Arm", &main->transform());
    platform::GameObject* flag = platform::GameObject::Create("Flag", &main->transform());
    MeshRenderer* renderer = arm->AddComponent<MeshRenderer>();
    Animator* animator = figure->AddComponent<Animator>();

    explicit Rig(std::vector<Channel> channels) {
        // The clip is one second long, so a time in seconds and a fraction of the clip are the
        // same number in these tests.
        animator->SetController(AnimatorController::Build(
            {.name = "Keys",
             .layers = {
                 {.states = {{.name = "Keyed",
                              .clip = {.length = 1.0f, .channels = std::move(channels)}}}}}}));
        // With speed 0 the frame stepped in At does not move the clip on, so values are read at
        // exactly the requested time instead of one frame later.
        animator->SetSpeed(0.0f);
    }
    // Samples the clip at `seconds` through the animator.
    void At(HeadlessWorld& world, float seconds) {
        // Play only picks the state and its time; the frame stepped after it is what lets the
        // animator write the sampled values to the targets.
        animator->Play("Keyed", 0, seconds);
        world.StepFrames(1);
    }
};

struct PropertyCase {
    const char* name;
    Channel channel;
    float at;
    // Takes the rig as an argument because the case table exists before the rig that each test
    // builds for itself.
    std::function<std::array<float, 4>(Rig&)> read;
    std::array<float, 4> expected;
};

class KeyedPropertyTest : public testing::TestWithParam<PropertyCase> {};

TEST_P(KeyedPropertyTest, IsWrittenAsSampled) {
    const PropertyCase& c = GetParam();
    HeadlessWorld world;
    Rig rig({c.channel});
    rig.At(world, c.at);
    const auto got = c.read(rig);
    // All four components are compared, so readers of shorter values fill the rest with zeros, and
    // the expected arrays do the same. The index is printed to show which component failed.
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-4f) << i;
}

// Pads with 0 to match the fourth entry of the expected arrays.
std::array<float, 4> Vec(const glm::vec3& v) {
    return {v.x, v.y, v.z, 0};
}

// Expected values follow from the keys: a quarter of the way to (4, 8, -4) is (1, 2, -1). The turn
// of 360 degrees matters because its two ends are the same orientation: blending rotations would
// give no movement, while blending the angles first gives 0.75 * 360 = 270. The two Active cases
// sit on either side of the key at 0.5 s, since flags change at the key and are not blended.
INSTANTIATE_TEST_SUITE_P(
    Properties, KeyedPropertyTest,
    testing::Values(
        PropertyCase{"PositionLinear",
                     {.path = "Main/Arm",
                      .property = Property::LocalPosition,
                      .keys = {{0.0f, {0, 0, 0}}, {1.0f, {4, 8, -4}}}},
                     0.25f,
                     [](Rig& r) { return Vec(r.arm->transform().LocalPosition()); },
                     {1, 2, -1, 0}},
        PropertyCase{"PositionCurve",
                     {.path = "Main/Arm",
                      .property = Property::LocalPosition,
                      .keys = {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}},
                      .interpolation = Interpolation::Curve},
                     0.25f,
                     [](Rig& r) { return Vec(r.arm->transform().LocalPosition()); },
                     {0, 0.15625f, 0, 0}},
        PropertyCase{"RotationAboutY",
                     {.path = "Main/Arm",
                      .property = Property::LocalEulerAngles,
                      .keys = {{0.0f, {0, 0, 0}}, {1.0f, {0, 90, 0}}}},
                     0.5f,
                     [](Rig& r) { return Vec(r.arm->transform().LocalEulerAngles()); },
                     {0, 45, 0, 0}},
        PropertyCase{"RotationPastHalfATurn",
                     {.path = "Main/Arm",
                      .property = Property::LocalEulerAngles,
                      .keys = {{0.0f, {0, 0, 0}}, {1.0f, {0, 0, 360}}}},
                     0.75f,
                     [](Rig& r) { return Vec(r.arm->transform().LocalEulerAngles()); },
                     {0, 0, 270, 0}},
        PropertyCase{"ScaleOfTheObjectItself",
                     {.path = "",
                      .property = Property::LocalScale,
                      .keys = {{0.0f, {1, 1, 1}}, {1.0f, {3, 2, 1}}}},
                     0.5f,
                     [](Rig& r) { return Vec(r.figure->transform().LocalScale()); },
                     {2, 1.5f, 1, 0}},
        PropertyCase{"MaterialColour",
                     {.path = "Main/Arm",
                      .property = Property::MaterialColor,
                      .keys = {{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 0}}}},
                     0.5f,
                     [](Rig& r) {
                         // Rig assigns no material, so this relies on the renderer having one by
                         // the time the clip has been sampled.
                         const Color c = r.renderer->sharedMaterial()->color();
                         return std::array<float, 4>{c.r, c.g, c.b, c.a};
                     },
                     {0.5f, 0, 0.5f, 0.5f}},
        PropertyCase{"MaterialFloat",
                     {.path = "Main/Arm",
                      .property = Property::MaterialFloat,
                      .keys = {{0.0f, {0}}, {1.0f, {2}}},
                      .materialProperty = "_Glow"},
                     0.25f,
                     [](Rig& r) {
                         // The name must match the channel's materialProperty. A quarter of the
                         // way from 0 to 2 is 0.5.
                         return std::array<float, 4>{
                             r.renderer->sharedMaterial()->GetFloat("_Glow"), 0, 0, 0};
                     },
                     {0.5f, 0, 0, 0}},
        PropertyCase{
            "ActiveOffBeforeItsKey",
            {.path = "Main/Flag", .property = Property::Active, .keys = {{0.0f, {0}}, {0.5f, {1}}}},
            0.49f,
            [](Rig& r) { return std::array<float, 4>{r.flag->ActiveSelf() ? 1.f : 0.f}; },
            {0, 0, 0, 0}},
        PropertyCase{
            "ActiveOnFromItsKey",
            {.path = "Main/Flag", .property = Property::Active, .keys = {{0.0f, {0}}, {0.5f, {1}}}},
            0.5f,
            [](Rig& r) { return std::array<float, 4>{r.flag->ActiveSelf() ? 1.f : 0.f}; },
            {1, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PropertyBinding, AnimatingAMaterialLeavesOtherUsersOfItAlone) {
    HeadlessWorld world;
    auto shared = std::make_shared<Material>();
    Rig rig({{.path = "Main/Arm",
              .property = Property::MaterialColor,
              .keys = {{0.0f, {0, 1, 0, 1}}}}});
    // Both renderers must hold the same material before the clip is sampled, otherwise there would
    // be nothing shared to protect.
    rig.renderer->SetSharedMaterial(shared);
    auto* other = platform::GameObject::Create("Other")->AddComponent<MeshRenderer>();
    other->SetSharedMaterial(shared);
    rig.At(world, 0.0f);
    EXPECT_EQ(rig.renderer->sharedMaterial()->color(), Color(0, 1, 0, 1));
    // The write has to land on a material that belongs to the animated renderer alone. If it went
    // into the shared one, this renderer would turn green too instead of staying white.
    EXPECT_EQ(other->sharedMaterial()->color(), Color::White());
}

TEST(PropertyBinding, AMissingTargetIsLoggedAtBindAndTheOthersStillPlay) {
    HeadlessWorld world;
    // The first channel names an object that does not exist, the second an object without the
    // component it needs. The good channel comes last, so it plays only if the failures before it
    // do not end the binding.
    Rig rig({{.path = "Main/Leg", .property = Property::LocalPosition, .keys = {{0.0f, {9, 9, 9}}}},
             {.path = "Main/Flag", .property = Property::MaterialFloat, .keys = {{0.0f, {1}}}},
             {.path = "Main/Arm",
              .property = Property::LocalPosition,
              .keys = {{0.0f, {0, 0, 0}}, {1.0f, {2, 0, 0}}}}});
    // Sampled twice so that a message written on each sample would be counted twice and fail the
    // checks below.
    rig.At(world, 0.5f);
    rig.At(world, 1.0f);
    EXPECT_EQ(world.CountLogged("no object at 'Main/Leg'"), 1) << "resolved once, not per frame";
    EXPECT_EQ(world.CountLogged("'Main/Flag' has no mesh renderer"), 1);
    EXPECT_FLOAT_EQ(rig.arm->transform().LocalPosition().x, 2.0f);
}

TEST(PropertyBinding, ADestroyedTargetIsSkipped) {
    HeadlessWorld world;
    // The arm is reached in two ways, through its renderer's material and through its transform,
    // and both must cope with the object going away. The flag's channel stands after them to show
    // that the rest of the clip is still applied.
    Rig rig(
        {{.path = "Main/Arm", .property = Property::MaterialColor, .keys = {{0.0f, {0, 0, 0, 1}}}},
         {.path = "Main/Arm", .property = Property::LocalScale, .keys = {{0.0f, {2, 2, 2}}}},
         {.path = "Main/Flag",
          .property = Property::LocalPosition,
          .keys = {{0.0f, {0, 0, 0}}, {1.0f, {1, 0, 0}}}}});
    rig.At(world, 0.0f);
    platform::GameObject::Destroy(rig.arm);
    // Steps a frame with the clip still playing and the arm destroyed. From here on rig.arm and
    // rig.renderer must not be used.
    world.StepFrames(1);
    rig.At(world, 1.0f);
    EXPECT_FLOAT_EQ(rig.flag->transform().LocalPosition().x, 1.0f);
}

TEST(PropertyBinding, AClipThatHidesItsOwnObjectStopsTheAnimator) {
    HeadlessWorld world;
    // The empty path names the animator's own object, so the clip turns off the object that is
    // playing it. A second channel follows, so the clip still holds another target when that
    // happens.
    Rig rig(
        {{.path = "", .property = Property::Active, .keys = {{0.0f, {0}}}},
         {.path = "Main/Arm", .property = Property::LocalPosition, .keys = {{0.0f, {5, 0, 0}}}}});
    rig.At(world, 0.0f);
    EXPECT_FALSE(rig.figure->ActiveSelf());
    world.StepFrames(2);
    // The test never disables the component itself; it counts as inactive because its object is.
    // The extra frames show that it stays that way.
    EXPECT_FALSE(rig.animator->IsActiveAndEnabled());
}

}  // namespace
