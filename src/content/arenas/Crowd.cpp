/*
 * Builds stick figures from simple shapes, stands them on a stepped platform and animates them
 * with clips written as poses in code. Stickman makes the bones, Layout names them by path, and
 * the poses set them by index, so these three must agree. The figures share one animator
 * controller, but each has its own Animator with its own speed and starting point. BuildCrowd runs
 * the whole sequence and merges the parts once everything is in place.
 */
#include "content/arenas/Crowd.h"

#include <string>

#include "content/arenas/ArenaKit.h"
#include "content/arenas/MovingBatch.h"
#include "content/arenas/StaticBatch.h"
#include "content/arenas/StickmanController.h"
#include "content/fighters/PoseClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"

namespace QuorvaneFighter::Content::Arenas {
namespace {

using namespace platform;
using Fighters::GlowPart;
using Fighters::Node;
using Fighters::Part;
using Fighters::PoseKey;
using Fighters::RigLayout;
using Fighters::RigPose;

constexpr const char* kIdle = "StickmanIdle";
// Stickman picks from this list with i % 6, so the divisor has to follow the number of colours.
constexpr unsigned kShirts[] = {0xffc83d, 0x39d5ff, 0xa77bff, 0xff4d5e, 0x7cfc00, 0xffffff};

// The figure's origin is at its feet: the body node is 0.62 up and the shoe centres hang 0.6 below
// it, which leaves them 0.02 above the given point. The caller can therefore pass the top of a
// step as y. The eyes sit at +z, which makes that the figure's front.
GameObject* Stickman(PartKit& kit, Transform* crowd, int i, glm::vec3 at) {
    GameObject* f = Node("Stickman_" + std::to_string(i + 1), crowd, at);
    Transform* body = &Node("Body", &f->transform(), {0, 0.62f, 0})->transform();
    const unsigned shirt = kShirts[i % 6];
    const unsigned limbs = 0x1b1f3b;
    Part(kit, "Torso", body, Shape::Capsule, {0, 0.24f, 0}, {0.1f, 0.5f, 0.1f}, shirt);
    Transform* head = &Node("Head", body, {0, 0.56f, 0})->transform();
    Part(kit, "Skull", head, Shape::Sphere, {0, 0.1f, 0}, glm::vec3(0.24f), 0xf2f4ff);
    for (float x : {-0.05f, 0.05f}) {
        Part(kit, "Eye", head, Shape::Box, {x, 0.12f, 0.11f}, {0.03f, 0.05f, 0.02f}, 0x141833);
    }
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.07f : 0.07f;
        // Arm and leg nodes sit at the shoulder and hip with their shapes hanging below, so
        // rotating a node swings the whole limb from its joint.
        Transform* arm = &Node(side == 0 ? "ArmL" : "ArmR", body, {x, 0.44f, 0},
                               {0, 0, side == 0 ? -12.0f : 12.0f})
                              ->transform();
        Part(kit, "Arm", arm, Shape::Capsule, {0, -0.19f, 0}, {0.06f, 0.4f, 0.06f}, limbs);
        Part(kit, "Hand", arm, Shape::Sphere, {0, -0.4f, 0}, glm::vec3(0.08f), 0xf2f4ff);
        Transform* leg = &Node(side == 0 ? "LegL" : "LegR", body, {x * 0.8f, 0.0f, 0})->transform();
        Part(kit, "Leg", leg, Shape::Capsule, {0, -0.3f, 0}, {0.07f, 0.62f, 0.07f}, limbs);
        Part(kit, "Shoe", leg, Shape::Box, {0, -0.6f, 0.04f}, {0.09f, 0.05f, 0.16f}, shirt);
    }
    return f;
}

// The crowd's own stand: a two-step platform from the floor of any arena, between the ring and
// whatever the arena puts behind it, wide enough to keep clear of its lamps and walls. Its top is a
// hair above y = 0, so a street's asphalt never shows through.
constexpr float kStandHalfWidth = 4.3f;
// BuildCrowd uses the two step tops as the figures' foot heights, so a change here moves the
// figures along with the stand.
constexpr float kFrontStepTop = 0.01f;
constexpr float kBackStepTop = 0.36f;
constexpr float kStandBottom = -0.7f;

void CrowdStand(PartKit& kit, Transform* crowd) {
    // Crowd space: -z is away from the ring. Front step from 5.3 to 7.4 behind the ring's centre
    // line, back step to 9.1.
    const auto step = [&](const char* name, float near, float far, float top, unsigned rgb) {
        const float depth = far - near;
        // The box is centred halfway between its top and the common bottom. For the front step,
        // with a top of 0.01, the height is 0.71, the centre is at y = -0.345, the depth is 2.1
        // and the centre is at z = -6.35.
        Part(kit, name, crowd, Shape::Box, {0, (top + kStandBottom) * 0.5f, -(near + depth * 0.5f)},
             {2.0f * kStandHalfWidth, top - kStandBottom, depth}, rgb);
        // The trim is 0.08 deep and centred 0.04 behind the near edge, so its front is flush with
        // the step's. Centred on the top surface, it rises 0.015 above it.
        GlowPart(kit, "Trim", crowd, Shape::Box, {0, top, -(near + 0.04f)},
                 {2.0f * kStandHalfWidth, 0.03f, 0.08f}, 0xffc83d);
    };
    step("StandFront", 5.3f, 7.4f, kFrontStepTop, 0x2a2f55);
    step("StandBack", 7.4f, 9.1f, kBackStepTop, 0x1f2448);
}

// These paths are the node names Stickman creates, seen from the figure's root; renaming a node
// there means renaming it here. Their order fixes the bone numbers.
const RigLayout& Layout() {
    static const RigLayout layout{
        {"Body", "Body/Head", "Body/ArmL", "Body/ArmR", "Body/LegL", "Body/LegR"}, {"Body"}};
    return layout;
}

// Indices into RigPose::rotation, in the order of Layout's paths.
enum { kBody = 0, kHead, kArmL, kArmR, kLegL, kLegR };

// Repeats the body height of 0.62 and the arm angles of 12 degrees that Stickman gives its nodes,
// so the neutral pose matches the figure as built. Change them together.
RigPose Stand() {
    RigPose p;
    p.rotation = {glm::vec3(0), glm::vec3(0), {0, 0, -12}, {0, 0, 12}, glm::vec3(0), glm::vec3(0)};
    p.position = {{0, 0.62f, 0}};
    return p;
}

// Works on a copy, so a base pose can be reused. A listed rotation replaces the old one outright
// and unlisted bones keep theirs, while the body offset is added to the position already there.
// From the standing pose, an offset of -0.05 puts the body at 0.57.
RigPose With(RigPose p, std::initializer_list<std::pair<int, glm::vec3>> rotations,
             glm::vec3 bodyOffset = glm::vec3(0)) {
    for (auto [bone, r] : rotations) p.rotation[static_cast<std::size_t>(bone)] = r;
    p.position[0] += bodyOffset;
    return p;
}

platform::anim::Clip Loop(const char* name, std::vector<PoseKey> keys) {
    return PoseClip(Layout(), name, std::move(keys), true);
}

// A run cycle: arms and legs swinging against each other.
platform::anim::Clip Run(const char* name, float period, float swing, float lean, float bounce) {
    // Each arm swings with the opposite leg: the left arm and right leg take +swing while the
    // right arm and left leg take -swing. Pose b reverses all four signs for the other stride.
    const RigPose a = With(Stand(), {{kBody, {lean, 0, 0}},
                                     {kArmL, {swing, 0, -10}},
                                     {kArmR, {-swing, 0, 10}},
                                     {kLegL, {-swing, 0, 0}},
                                     {kLegR, {swing, 0, 0}}});
    // Between strides the limbs return to their standing angles while the body keeps its lean and
    // is lifted by bounce.
    const RigPose up = With(Stand(), {{kBody, {lean, 0, 0}}}, {0, bounce, 0});
    const RigPose b = With(Stand(), {{kBody, {lean, 0, 0}},
                                     {kArmL, {-swing, 0, -10}},
                                     {kArmR, {swing, 0, 10}},
                                     {kLegL, {swing, 0, 0}},
                                     {kLegR, {-swing, 0, 0}}});
    // One period holds two strides and two lifts. With a period of 0.6 the keys fall at 0, 0.15,
    // 0.3, 0.45 and 0.6, and the last repeats the first, so the loop closes without a jump.
    return Loop(
        name,
        {{0, a}, {period * 0.25f, up}, {period * 0.5f, b}, {period * 0.75f, up}, {period, a}});
}

}  // namespace

// Puts every move into one layer as a state named after its clip. No transitions are defined, so a
// state is entered by playing its name, and renaming a clip renames what callers must ask for.
platform::anim::ControllerDefinition StickmanDefinition() {
    using platform::anim::State;
    const RigPose stand = Stand();
    std::vector<State> states;
    const auto add = [&states](platform::anim::Clip clip) {
        // The name is copied before the clip is moved from, because a braced list initialises its
        // members in order.
        states.push_back({.name = clip.name, .clip = std::move(clip)});
    };
    // Cheering: one fist and then the other punched at the sky, bobbing on the toes.
    const RigPose cheerL = With(
        stand, {{kArmL, {-10, 0, -150}}, {kArmR, {0, 0, 30}}, {kHead, {-8, 0, 4}}}, {0, 0.05f, 0});
    const RigPose cheerR = With(
        stand, {{kArmL, {0, 0, -30}}, {kArmR, {-10, 0, 150}}, {kHead, {-8, 0, -4}}}, {0, 0.05f, 0});
    // Comes between the two fists: the body falls to 0.59 here and rises to 0.67 in either cheer,
    // which makes the bob.
    const RigPose dip = With(stand, {{kArmL, {0, 0, -70}}, {kArmR, {0, 0, 70}}}, {0, -0.03f, 0});
    add(Loop(kIdle, {{0, dip}, {0.3f, cheerL}, {0.6f, dip}, {0.9f, cheerR}, {1.2f, dip}}));
    // Hands over the head, knees knocking.
    const RigPose cower = With(stand,
                               {{kArmL, {0, 0, -160}},
                                {kArmR, {0, 0, 160}},
                                {kBody, {12, 0, 0}},
                                {kLegL, {-10, 0, 6}},
                                {kLegR, {-10, 0, -6}}},
                               {0, -0.05f, 0});
    // The offsets in the middle keys add to the one already in the cower pose, so the body drops
    // from 0.57 to 0.62 - 0.05 - 0.05 = 0.52 while it shifts 0.02 to either side.
    add(Loop("StickmanTerrified", {{0, cower},
                                   {0.08f, With(cower, {{kHead, {0, 0, 8}}}, {0.02f, -0.05f, 0})},
                                   {0.16f, With(cower, {{kHead, {0, 0, -8}}}, {-0.02f, -0.05f, 0})},
                                   {0.24f, cower}}));
    // Shaking a fist at the ring.
    const RigPose shout =
        With(stand, {{kArmR, {-170, 0, 10}}, {kArmL, {0, 0, -40}}, {kHead, {-10, 0, 0}}});
    // The middle key starts from the shout pose, so the left arm and the head hold still and only
    // the right arm and the body's height change.
    add(Loop("StickmanAngry", {{0, shout},
                               {0.25f, With(shout, {{kArmR, {-120, 0, 20}}}, {0, 0.06f, 0})},
                               {0.5f, shout}}));
    add(Run("StickmanRun", 0.6f, 40, 8, 0.04f));
    add(Run("StickmanFastRun", 0.36f, 65, 22, 0.06f));
    // Arms flailing overhead, wobbling from side to side.
    const RigPose goofyA = With(stand, {{kBody, {0, 0, 14}},
                                        {kArmL, {0, 0, -150}},
                                        {kArmR, {0, 0, 60}},
                                        {kLegL, {-50, 0, 0}},
                                        {kLegR, {20, 0, 0}}});
    const RigPose goofyB = With(stand,
                                {{kBody, {0, 0, -14}},
                                 {kArmL, {0, 0, -60}},
                                 {kArmR, {0, 0, 150}},
                                 {kLegL, {20, 0, 0}},
                                 {kLegR, {-50, 0, 0}}},
                                {0, 0.08f, 0});
    add(Loop("StickmanGoofyRun", {{0, goofyA}, {0.3f, goofyB}, {0.6f, goofyA}}));
    // Hips swaying, arms out and waving.
    const RigPose sambaA = With(
        stand,
        {{kBody, {0, 0, 10}}, {kArmL, {-30, 0, -80}}, {kArmR, {30, 0, 100}}, {kLegL, {-15, 0, 0}}},
        {0.08f, 0, 0});
    const RigPose sambaB = With(
        stand,
        {{kBody, {0, 0, -10}}, {kArmL, {30, 0, -100}}, {kArmR, {-30, 0, 80}}, {kLegR, {-15, 0, 0}}},
        {-0.08f, 0, 0});
    // The body shifts 0.08 to one side and then the other, with its lean and arm angles reversed
    // as well; returning to the first pose at 0.8 closes the loop.
    add(Loop("StickmanSambaDance", {{0, sambaA}, {0.4f, sambaB}, {0.8f, sambaA}}));
    // Jumping jacks.
    const RigPose jackOut = With(
        stand,
        {{kArmL, {0, 0, -165}}, {kArmR, {0, 0, 165}}, {kLegL, {0, 0, -25}}, {kLegR, {0, 0, 25}}},
        {0, 0.14f, 0});
    add(Loop("StickmanSillyDance1", {{0, stand}, {0.25f, jackOut}, {0.5f, stand}}));
    // Arms turning like windmills, the whole figure twisting.
    const RigPose mill0 =
        With(stand, {{kBody, {0, -30, 0}}, {kArmL, {0, 0, -90}}, {kArmR, {0, 0, 90}}});
    const RigPose mill1 = With(
        stand, {{kBody, {0, 0, 0}}, {kArmL, {-180, 0, -90}}, {kArmR, {180, 0, 90}}}, {0, 0.05f, 0});
    const RigPose mill2 =
        With(stand, {{kBody, {0, 30, 0}}, {kArmL, {-360, 0, -90}}, {kArmR, {360, 0, 90}}});
    add(Loop("StickmanSillyDance2", {{0, mill0}, {0.6f, mill1}, {1.2f, mill2}}));
    return {.name = "Stickman", .layers = {{.defaultState = kIdle, .states = std::move(states)}}};
}

// Built on the first call and then shared: the controller is const, so the figures can all play
// from it at once.
const std::shared_ptr<const platform::anim::AnimatorController>& StickmanAnimatorController() {
    static const auto controller = platform::anim::AnimatorController::Build(StickmanDefinition());
    return controller;
}

// The returned pointers do not own anything; the figures live in the tree under the parent and the
// entries are good only as long as they do.
std::vector<CrowdFigure> BuildCrowd(Transform* parent) {
    PartKit kit(PartKit::Detail::Far);
    // Turned to face the ring: the figures' own +z points at the fight.
    GameObject* crowd = Node("Crowd", parent, glm::vec3(0), {0, 180, 0});
    CrowdStand(kit, &crowd->transform());
    std::vector<CrowdFigure> figures;
    for (int i = 0; i < kCrowdSize; ++i) {
        // Two loose rows, the back one on the upper step.
        const int row = i % 2;
        // Spreads the figures over 8.2 of the stand's 8.6 width in twelve slots of about 0.68.
        // Figure 0 has its slot centre at -4.1 + 0.34 = -3.76, and a Noise value from 0 to 1 then
        // moves it by up to 0.15 either way. As rows alternate with i, back figures look through
        // the gaps in front.
        const float x =
            -kStandHalfWidth + 0.2f +
            (2.0f * kStandHalfWidth - 0.4f) * (static_cast<float>(i) + 0.5f) / kCrowdSize +
            0.3f * (Noise(71, i) - 0.5f);
        // For Noise from 0 to 1, the front row stands 6.6 to 7.1 back, on the step that ends at
        // 7.4, and the back row 7.9 to 8.4, on the step that ends at 9.1.
        const glm::vec3 at{x, row == 0 ? kFrontStepTop : kBackStepTop,
                           -(6.6f + row * 1.3f + 0.5f * Noise(72, i))};
        GameObject* f = Stickman(kit, &crowd->transform(), i, at);
        auto* animator = f->AddComponent<platform::anim::Animator>();
        animator->SetController(StickmanAnimatorController());
        // Each figure keeps its own beat, so the crowd never moves as one.
        animator->SetSpeed(0.85f + 0.3f * Noise(73, i));
        // The controller has to be set before this call, since the state is looked up by name.
        animator->Play(kIdle, 0, Noise(74, i));
        auto* controller = f->AddComponent<Scripts::Gameplay::StickmanController>();
        figures.push_back({f, animator, controller});
    }
    // The stand's steps and trims once; the figures, which move, every frame.
    MergeStaticParts(*crowd);
    crowd->AddComponent<MovingBatch>()->Gather();
    return figures;
}

}  // namespace QuorvaneFighter::Content::Arenas
