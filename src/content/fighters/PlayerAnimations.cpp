/*
 * Defines the clips and transitions of two animators that run side by side, one posing the two
 * hands and one swaying the view. Hand clips are lists of timed two-hand poses, which HandClip
 * mirrors if asked and PoseClip turns into channels. One-shot states are entered by a trigger of
 * the same name and fall back to Idle when their clip ends, except the body's Dead, which holds.
 * Both machines use kHoldTime and kStrikeTime for their strikes, so retiming one clip alone would
 * part the hands from the view. The controllers are built from the definitions once and then
 * shared.
 */
#include "content/fighters/PlayerAnimations.h"

#include <string>
#include <vector>

#include "content/fighters/PoseClip.h"

namespace QuorvaneFighter::Content::Fighters {
namespace {

using namespace platform::anim;

const RigLayout& HandLayout() {
    // Left comes before right in both lists. PoseClip matches values to paths by index, so ToRig
    // has to fill its vectors in this same order.
    static const RigLayout layout{{"HandLeft", "HandRight"}, {"HandLeft", "HandRight"}};
    return layout;
}

RigPose ToRig(const RigPoses& p) {
    // Rotations go first, as RigPose declares them, although HandPose holds the position first.
    return {{p.left.rotation, p.right.rotation}, {p.left.position, p.right.position}};
}

// Reflects a pose across the plane x = 0: the x offset changes sign, and so do the turns about y
// and z, while the pitch about x stays. The right rest pose at x 0.16 with turns 6, -12, -70
// becomes x -0.16 with 6, 12, 70, which is the left rest pose.
HandPose MirrorHand(const HandPose& h) {
    return {{-h.position.x, h.position.y, h.position.z},
            {h.rotation.x, -h.rotation.y, -h.rotation.z}};
}

RigPoses Mirror(const RigPoses& p) {
    // The hands swap as well as reflect, so what the right hand did the left one now does.
    return {MirrorHand(p.right), MirrorHand(p.left)};
}

struct Key {
    float time;
    RigPoses pose;
};

// Mirroring touches the poses only. Key times and events stay as given, so left and right versions
// of a move keep the same timing.
Clip HandClip(std::string name, const std::vector<Key>& keys, bool mirrored,
              std::vector<ClipEvent> events = {}, bool loop = false) {
    std::vector<PoseKey> k;
    for (const Key& key : keys)
        k.push_back({key.time, ToRig(mirrored ? Mirror(key.pose) : key.pose)});
    return PoseClip(HandLayout(), std::move(name), std::move(k), loop, std::move(events));
}

// The right hand's attacks; the left ones are their mirrors.
struct Swing {
    // Reached at kHoldTime, where a held attack waits, so it has to look right as a still.
    HandPose wind;
    // Reached at kStrikeTime and kept until 0.36 s.
    HandPose strike;
};

// The fist draws back from its rest depth of 0.72 to 0.52, then drives out to 1.12.
Swing PunchSwing() {
    // From the upright guard fist to a flat one at full reach.
    return {{{0.24f, -0.33f, 0.52f}, {12, -8, -75}}, {{0.06f, -0.16f, 1.12f}, {-4, -12, -8}}};
}
// Swings sideways rather than straight: x goes from 0.34 across the middle to -0.04 while the yaw
// turns from -45 to 35.
Swing HookSwing() {
    return {{{0.34f, -0.26f, 0.56f}, {0, -45, -80}}, {{-0.04f, -0.14f, 1.04f}, {0, 35, -88}}};
}
Swing SwordSwing() {
    // Raised over the shoulder, blade back; then a slash down and across.
    return {{{0.24f, -0.02f, 0.6f}, {-55, -10, -80}}, {{-0.08f, -0.36f, 0.96f}, {70, 20, -60}}};
}
// The strike pose here is the recoil, 0.08 back and pitched by -28, so the shot's event falls on
// the kick.
Swing FireSwing() {
    // Brought up to the line of sight, then the kick of the shot.
    return {{{0.11f, -0.19f, 0.86f}, {0, -4, -70}}, {{0.11f, -0.13f, 0.78f}, {-28, -4, -70}}};
}

// Only the right hand is posed and the other stays at rest. Since the rest pose is its own mirror
// image, the left version moves the left hand and leaves the right one exactly at rest.
Clip Attack(const std::string& name, const Swing& s, bool left) {
    RigPoses rest = HandRestPose();
    RigPoses wind = rest, strike = rest;
    wind.right = s.wind;
    strike.right = s.strike;
    return HandClip(
        name, {{0, rest}, {kHoldTime, wind}, {kStrikeTime, strike}, {0.36f, strike}, {0.6f, rest}},
        left, {{kHoldTime, "OnHoldingHand", 0}, {kStrikeTime - 0.01f, "MakeDamage", 0}});
}

// Moves both hands the same way, with no mirroring, so the pair travels as one. A roll of 12 takes
// the left hand from 70 to 82 and the right from -70 to -58.
RigPoses Shifted(RigPoses p, glm::vec3 by, glm::vec3 turn) {
    p.left.position += by;
    p.right.position += by;
    p.left.rotation += turn;
    p.right.rotation += turn;
    return p;
}

}  // namespace

// Clips start or end here, and the rig places its hands here too, so the hands don't jump when the
// animator takes over. Keep the two sides mirror images, since Attack relies on it.
RigPoses HandRestPose() {
    return {{{-0.16f, -0.27f, 0.72f}, {6, 12, 70}}, {{0.16f, -0.27f, 0.72f}, {6, -12, -70}}};
}

ControllerDefinition HandsDefinition() {
    const RigPoses rest = HandRestPose();
    // Lowers the hands from y -0.27 to -0.87, from where Intro lifts them slightly past rest
    // before they settle.
    const RigPoses hidden = Shifted(rest, {0, -0.6f, -0.2f}, {40, 0, 0});
    RigPoses guard = rest;
    // Fists up either side of the nose, a gap between them to watch the enemy through.
    guard.left = {{-0.1f, -0.12f, 0.62f}, {-15, 18, 75}};
    guard.right = MirrorHand(guard.left);
    RigPoses flinch = Shifted(rest, {0, -0.12f, -0.16f}, {25, 0, 0});

    // Two neighbouring keys with the same pose hold it: the guard from 0.12 to 0.7 s, a dodge from
    // 0.15 to 0.55. RollbackNone fires as that hold ends and the hands start back, so move the
    // event along with the key. In a dodge the hands shift against the body's lean, right for
    // DodgeLeft.
    std::vector<State> states{
        {.name = "Idle",
         .clip = HandClip(
             "Idle", {{0, rest}, {0.8f, Shifted(rest, {0, -0.015f, 0}, {2, 0, 0})}, {1.6f, rest}},
             false, {}, true)},
        {.name = "Intro",
         .clip = HandClip("Intro",
                          {{0, hidden}, {0.45f, Shifted(rest, {0, 0.03f, 0}, {})}, {0.6f, rest}},
                          false)},
        {.name = "Attack_Right", .clip = Attack("Attack_Right", PunchSwing(), false)},
        {.name = "Attack_Left", .clip = Attack("Attack_Left", PunchSwing(), true)},
        {.name = "Melee_Right", .clip = Attack("Melee_Right", HookSwing(), false)},
        {.name = "Melee_Left", .clip = Attack("Melee_Left", HookSwing(), true)},
        {.name = "Sword_Right", .clip = Attack("Sword_Right", SwordSwing(), false)},
        {.name = "Sword_Left", .clip = Attack("Sword_Left", SwordSwing(), true)},
        {.name = "Fire_Right", .clip = Attack("Fire_Right", FireSwing(), false)},
        {.name = "Fire_Left", .clip = Attack("Fire_Left", FireSwing(), true)},
        {.name = "Defense",
         .clip = HandClip("Defense", {{0, rest}, {0.12f, guard}, {0.7f, guard}, {0.95f, rest}},
                          false, {{0.7f, "RollbackNone", 0}})},
        {.name = "DodgeLeft",
         .clip = HandClip("DodgeLeft",
                          {{0, rest},
                           {0.15f, Shifted(rest, {0.12f, -0.04f, 0}, {0, 0, 12})},
                           {0.55f, Shifted(rest, {0.12f, -0.04f, 0}, {0, 0, 12})},
                           {0.8f, rest}},
                          false, {{0.05f, "OnDodged", 0}, {0.55f, "RollbackNone", 0}})},
        {.name = "DodgeRight",
         .clip = HandClip("DodgeRight",
                          {{0, rest},
                           {0.15f, Shifted(rest, {-0.12f, -0.04f, 0}, {0, 0, -12})},
                           {0.55f, Shifted(rest, {-0.12f, -0.04f, 0}, {0, 0, -12})},
                           {0.8f, rest}},
                          false, {{0.05f, "OnDodged", 0}, {0.55f, "RollbackNone", 0}})},
        {.name = "Hit",
         .clip = HandClip("Hit", {{0, rest}, {0.08f, flinch}, {0.45f, rest}}, false)},
    };
    for (State& s : states) {
        // Idle loops and needs no way out. The others play once and return at the end of their
        // clip.
        if (s.name != "Idle") s.transitions.push_back({.to = "Idle", .exitTime = 1.0f});
    }
    Layer layer{.defaultState = "Idle", .states = std::move(states)};
    // Any-state transitions let a flinch or dodge cut into a swing; if that happens before 0.26 s,
    // the swing's MakeDamage is not reached. Each name serves as both trigger and state, so a new
    // move needs an entry in the states, here and in the triggers below.
    for (const char* t :
         {"Hit", "Intro", "Defense", "DodgeLeft", "DodgeRight", "Attack_Right", "Attack_Left",
          "Melee_Right", "Melee_Left", "Sword_Right", "Sword_Left", "Fire_Right", "Fire_Left"}) {
        layer.anyState.push_back({.to = t, .trigger = t});
    }
    return {.name = "Hands",
            .triggers = {"Intro", "Attack_Right", "Attack_Left", "Fire_Right", "Fire_Left",
                         "Defense", "DodgeLeft", "DodgeRight", "Hit", "Melee_Right", "Melee_Left",
                         "Sword_Right", "Sword_Left"},
            .layers = {std::move(layer)}};
}

ControllerDefinition BodyDefinition() {
    // One object is animated, and both the camera and the hands hang under it. The hands' own
    // clips therefore play on top of this sway.
    static const RigLayout layout{{"ContainCamera/Body"}, {"ContainCamera/Body"}};
    const auto pose = [](glm::vec3 position, glm::vec3 rotation) {
        return RigPose{{rotation}, {position}};
    };
    const RigPose rest = pose(glm::vec3(0), glm::vec3(0));
    const auto clip = [&](std::string name, std::vector<PoseKey> keys,
                          std::vector<ClipEvent> events = {}, bool loop = false) {
        return PoseClip(layout, std::move(name), std::move(keys), loop, std::move(events));
    };
    // Negative x is the player's left, so DodgeLeft slides the view 0.45 that way and rolls it by
    // 12.
    const RigPose leanL = pose({-0.45f, -0.06f, 0}, {0, 0, 12});
    const RigPose leanR = pose({0.45f, -0.06f, 0}, {0, 0, -12});
    std::vector<State> states{
        {.name = "Idle",
         .clip =
             clip("Idle", {{0, rest}, {1.0f, pose({0, -0.012f, 0}, {0.6f, 0, 0})}, {2.0f, rest}},
                  {}, true)},
        {.name = "Attack",
         .clip = clip("Attack", {{0, rest},
                                 {kHoldTime, pose({0, 0, -0.03f}, {0, 0, 0})},
                                 {kStrikeTime, pose({0, -0.02f, 0.08f}, {2, 0, 0})},
                                 {0.6f, rest}})},
        {.name = "Fire",
         .clip = clip("Fire", {{0, rest},
                               {kHoldTime, rest},
                               {kStrikeTime, pose({0, 0, -0.04f}, {-3, 0, 0})},
                               {0.6f, rest}})},
        {.name = "Defense",
         .clip = clip("Defense", {{0, rest},
                                  {0.12f, pose({0, -0.08f, -0.04f}, {4, 0, 0})},
                                  {0.7f, pose({0, -0.08f, -0.04f}, {4, 0, 0})},
                                  {0.95f, rest}})},
        {.name = "DodgeLeft",
         .clip = clip("DodgeLeft", {{0, rest}, {0.15f, leanL}, {0.55f, leanL}, {0.8f, rest}})},
        {.name = "DodgeRight",
         .clip = clip("DodgeRight", {{0, rest}, {0.15f, leanR}, {0.55f, leanR}, {0.8f, rest}})},
        // The view tips to the floor; the fight's game over follows its end.
        {.name = "Dead",
         .clip = clip("Dead",
                      {{0, rest},
                       {0.3f, pose({0, -0.15f, -0.1f}, {-10, 0, 8})},
                       {1.3f, pose({0.1f, -1.15f, 0.1f}, {58, 0, 28})},
                       {1.6f, pose({0.1f, -1.15f, 0.1f}, {62, 0, 30})}},
                      {{1.6f, "OnDead", 0}})},
    };
    // Only death leads anywhere from "Dead": a revive plays "Idle" directly.
    for (State& s : states) {
        if (s.name == "Dead") continue;
        // Written state by state because any-state transitions would also lead out of Dead. Each
        // state gets a link to itself too, so a repeated Attack has a way to start over.
        for (const char* t : {"Defense", "DodgeLeft", "DodgeRight", "Attack", "Fire"}) {
            s.transitions.push_back({.to = t, .trigger = t});
        }
        if (s.name != "Idle") s.transitions.push_back({.to = "Idle", .exitTime = 1.0f});
    }
    Layer layer{.defaultState = "Idle", .states = std::move(states)};
    // A second Dead trigger during the fall must not restart the clip, which would put off OnDead
    // at 1.6 s.
    layer.anyState.push_back({.to = "Dead", .trigger = "Dead", .canTransitionToSelf = false});
    return {.name = "PlayerBody",
            .triggers = {"Attack", "Fire", "Defense", "DodgeLeft", "DodgeRight", "Dead"},
            .layers = {std::move(layer)}};
}

const std::shared_ptr<const AnimatorController>& HandsController() {
    // Built on the first call and kept for the rest of the run, so animators share one controller
    // and the returned reference stays valid.
    static const auto controller = AnimatorController::Build(HandsDefinition());
    return controller;
}

const std::shared_ptr<const AnimatorController>& BodyController() {
    static const auto controller = AnimatorController::Build(BodyDefinition());
    return controller;
}

}  // namespace QuorvaneFighter::Content::Fighters
