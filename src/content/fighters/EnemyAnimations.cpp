/*
 * Builds the enemy's clips from key poses and wires them into two animator controllers, one for
 * melee and one for ranged enemies. Most clips copy the guard pose, change some joints, and list
 * poses and events by time in seconds; Make puts them on the shared skeleton layout. Clips start
 * from the guard, or its mirror image, and all but Die return to it, so states can follow one
 * another smoothly. Events sit at fixed times beside the keys, so retiming a pose means checking
 * its events too. EnemyControllerDefinition gives each clip a state and its ways out, and
 * EnemyController keeps the finished pair.
 */
#include "content/fighters/EnemyAnimations.h"

#include <string>
#include <vector>

#include "content/fighters/EnemySkeleton.h"

namespace QuorvaneFighter::Content::Fighters {
namespace {

using namespace platform::anim;
using namespace EnemySkeleton;

// The base from which most clips measure their hip height. Poses that assign position[0] use it as
// an absolute height, while those that adjust y stay relative to the guard.
constexpr float kHip = kHipHeight - 0.03f;

// Clips play once unless `loop` is set, which only Idle does.
Clip Make(std::string name, std::vector<PoseKey> keys, std::vector<ClipEvent> events = {},
          bool loop = false) {
    return PoseClip(Layout(), std::move(name), std::move(keys), loop, std::move(events));
}

Clip Idle() {
    // Small offsets from the guard rather than fixed angles, so the breathing follows any change
    // to that pose. The last key equals the first, which hides the seam of the loop.
    RigPose low = Guard();
    low.position[0].y -= 0.04f;
    low.rotation[Spine].x += 3;
    low.rotation[ShoulderL].x -= 4;
    low.rotation[ShoulderR].x -= 6;
    low.rotation[KneeL].x += 6;
    low.rotation[KneeR].x += 6;
    return Make("Idle", {{0, Guard()}, {0.7f, low}, {1.4f, Guard()}}, {}, true);
}

Clip Intro() {
    // A taunt: the right fist punched at the sky twice, then back into the guard.
    RigPose up = Guard();
    up.rotation[ShoulderR] = {-165, 0, 10};
    up.rotation[ElbowR] = {-20, 0, 0};
    up.rotation[Chest] = {-8, -10, 0};
    up.rotation[Neck] = {-15, 0, 0};
    // The shoulder stays raised and only the elbow folds while the body dips, so going back to
    // `up` reads as a thrust.
    RigPose pump = up;
    pump.rotation[ElbowR] = {-70, 0, 0};
    pump.position[0].y -= 0.05f;
    return Make(
        "Intro",
        {{0, Guard()}, {0.35f, up}, {0.6f, pump}, {0.85f, up}, {1.1f, pump}, {1.6f, Guard()}});
}

// A straight right; the left one is its mirror.
Clip Punch(const std::string& name, bool left, bool ranged) {
    // `wind` draws back and `strike` lands the blow. Both are written for the right arm.
    RigPose wind = Guard();
    RigPose strike = Guard();
    if (ranged) {
        // Raise the gun arm, aim, and fire with a kick of recoil.
        // A little above level: the shot goes to the player's eyes.
        wind.rotation[ShoulderR] = {-95, 0, 4};
        wind.rotation[ElbowR] = {-3, 0, 0};
        wind.rotation[Spine] = {2, -18, 0};
        // Starting from `wind` keeps the twist of the body through the shot, so only the arm and
        // the hips show the recoil.
        strike = wind;
        strike.rotation[ShoulderR] = {-104, 0, 4};
        strike.rotation[ElbowR] = {-12, 0, 0};
        strike.position[0].z = -0.08f;
    } else {
        wind.rotation[Spine] = {8, 28, 0};
        wind.rotation[ShoulderR] = {-25, 0, 38};
        wind.rotation[ElbowR] = {-125, 0, 0};
        wind.position[0] = {0.04f, kHip - 0.06f, -0.08f};
        strike.rotation[Spine] = {10, -32, 0};
        strike.rotation[ShoulderR] = {-92, 0, 4};
        strike.rotation[ElbowR] = {-6, 0, 0};
        // The hips go from 0.08 behind to 0.22 in front, which puts a step of 0.3 behind the blow.
        strike.position[0] = {-0.04f, kHip - 0.04f, 0.22f};
    }
    // Repeating a pose holds it: the wind-up from 0.45 to 0.55 s, the strike from 0.68 to 0.85 s.
    // The blow itself takes only 0.13 s.
    std::vector<PoseKey> keys{{0, Guard()},    {0.45f, wind},   {0.55f, wind},
                              {0.68f, strike}, {0.85f, strike}, {1.25f, Guard()}};
    if (left) {
        // The guard keys at both ends are mirrored too, so the whole clip changes side while its
        // times stay the same.
        for (PoseKey& k : keys) k.pose = Mirror(k.pose);
    }
    // "WeakestMoment" comes during the wind-up, and the damage or shot 0.02 s before the arm is
    // fully out. "RollbackNone" comes 0.1 s before the clip ends, so it is reached before the exit
    // to Idle. The last number of the middle event is the blow's weight: 1 here, 2 in Skill.
    return Make(name, std::move(keys),
                {{0.3f, "WeakestMoment", 0},
                 {0.66f, ranged ? "MakeShot" : "MakeDamage", 1.0f},
                 {1.15f, "RollbackNone", 0}});
}

Clip Skill(bool ranged) {
    // A long charge with the aura burning, a lunge (the root moves forward, the aura follows it)
    // and a blow worth two; the enemy is open while it recovers.
    RigPose charge = Guard();
    charge.position[0] = {0, kHip - 0.18f, -0.1f};
    charge.rotation[Spine] = {22, 0, 0};
    charge.rotation[ShoulderL] = {35, 0, -30};
    charge.rotation[ShoulderR] = {35, 0, 30};
    charge.rotation[ElbowL] = {-60, 0, 0};
    charge.rotation[ElbowR] = {-60, 0, 0};
    charge.rotation[HipL] = {-30, 0, -10};
    charge.rotation[HipR] = {-30, 0, 10};
    charge.rotation[KneeL] = {45, 0, 0};
    charge.rotation[KneeR] = {45, 0, 0};
    // Differs from `charge` only by a tilt of the chest and a small dip. Swapping the two every
    // 0.3 s makes the body tremble.
    RigPose shake = charge;
    shake.rotation[Chest] = {0, 0, 4};
    shake.position[0].y -= 0.03f;
    RigPose blow = Guard();
    // A melee enemy lunges a full unit to reach its target, while a shooter needs only a short
    // step.
    blow.position[0] = {0, kHip - 0.05f, ranged ? 0.35f : 1.0f};
    blow.rotation[Spine] = {18, 0, 0};
    blow.rotation[ShoulderL] = {-95, 0, 10};
    blow.rotation[ShoulderR] = {-95, 0, -10};
    blow.rotation[ElbowL] = {-5, 0, 0};
    blow.rotation[ElbowR] = {-5, 0, 0};
    blow.rotation[HipL] = {-50, 0, 0};
    blow.rotation[KneeL] = {40, 0, 0};
    blow.rotation[HipR] = {20, 0, 0};
    RigPose tired = Guard();
    // Already part of the way back, 0.6 of the 1.0 lunge, so the retreat is spread over the last
    // two moves instead of one slide.
    tired.position[0] = {0, kHip - 0.1f, ranged ? 0.2f : 0.6f};
    tired.rotation[Spine] = {28, 0, 0};
    tired.rotation[ShoulderL] = {-10, 0, -10};
    tired.rotation[ShoulderR] = {-10, 0, 10};
    tired.rotation[ElbowL] = {-20, 0, 0};
    tired.rotation[ElbowR] = {-20, 0, 0};
    // The charge lasts until 1.7 s and the blow lands at 2.0 s. Unlike in a punch, "WeakestMoment"
    // follows the blow, at 2.35 s, as the enemy sinks into `tired`.
    return Make("Skill",
                {{0, Guard()},
                 {0.5f, charge},
                 {0.8f, shake},
                 {1.1f, charge},
                 {1.4f, shake},
                 {1.7f, charge},
                 {2.0f, blow},
                 {2.3f, blow},
                 {2.7f, tired},
                 {3.4f, Guard()}},
                {{1.98f, ranged ? "MakeShot" : "MakeDamage", 2.0f},
                 {2.35f, "WeakestMoment", 0},
                 {3.3f, "RollbackNone", 0}});
}

Clip Hit(const std::string& name, bool left) {
    // Struck on its left: the head snaps back and the body twists away from the blow.
    RigPose hurt = Guard();
    hurt.position[0] = {0.08f, kHip - 0.04f, -0.16f};
    hurt.rotation[Spine] = {-14, -22, 10};
    hurt.rotation[Neck] = {-28, -15, 8};
    hurt.rotation[ShoulderL] = {-20, 0, -45};
    hurt.rotation[ElbowL] = {-70, 0, 0};
    hurt.rotation[ShoulderR] = {-30, 0, 30};
    // The pose is reached in 0.1 s but takes 0.3 s to leave, so the blow looks sudden and the
    // recovery slow.
    std::vector<PoseKey> keys{{0, Guard()}, {0.1f, hurt}, {0.25f, hurt}, {0.55f, Guard()}};
    // This pose is written for the left side, so here the right one is mirrored, the reverse of
    // Punch.
    if (!left) {
        for (PoseKey& k : keys) k.pose = Mirror(k.pose);
    }
    return Make(name, std::move(keys), {{0.5f, "RollbackNone", 0}});
}

Clip Dodge(const std::string& name, bool left) {
    // A hop to its own left (-x) with a lean: its hurt boxes leave the line of the strike.
    RigPose out = Guard();
    out.position[0] = {-0.8f, kHip - 0.12f, -0.05f};
    out.rotation[Spine] = {10, 10, -16};
    out.rotation[HipL] = {-30, 0, -14};
    out.rotation[KneeL] = {40, 0, 0};
    out.rotation[HipR] = {-4, 0, 18};
    // The body is fully aside from 0.2 to 0.65 s; before and after that it is still on its way, so
    // a strike has to fall within the hold to miss by the full 0.8.
    std::vector<PoseKey> keys{{0, Guard()}, {0.2f, out}, {0.65f, out}, {0.95f, Guard()}};
    if (!left) {
        for (PoseKey& k : keys) k.pose = Mirror(k.pose);
    }
    return Make(name, std::move(keys), {{0.9f, "RollbackNone", 0}});
}

Clip Defense() {
    RigPose block = Guard();
    block.rotation[ShoulderL] = {-75, 0, 14};
    block.rotation[ShoulderR] = {-75, 0, -14};
    block.rotation[ElbowL] = {-115, 0, 0};
    block.rotation[ElbowR] = {-115, 0, 0};
    block.rotation[Spine] = {14, 0, 0};
    block.position[0] = {0, kHip - 0.08f, -0.05f};
    // The arms are fully up from 0.15 to 0.7 s. The guard returns at 0.95 s, just after
    // "RollbackNone" at 0.9 s.
    return Make("Defense", {{0, Guard()}, {0.15f, block}, {0.7f, block}, {0.95f, Guard()}},
                {{0.9f, "RollbackNone", 0}});
}

Clip Stun() {
    // Dazed: arms hanging, the head rolling, swaying on the spot.
    RigPose slump = Guard();
    slump.position[0] = {0, kHip - 0.1f, -0.05f};
    slump.rotation[Spine] = {18, 0, 0};
    slump.rotation[ShoulderL] = {-5, 0, -8};
    slump.rotation[ShoulderR] = {-5, 0, 8};
    slump.rotation[ElbowL] = {-15, 0, 0};
    slump.rotation[ElbowR] = {-15, 0, 0};
    RigPose swayL = slump;
    swayL.rotation[Chest] = {0, 0, 10};
    swayL.rotation[Neck] = {20, 0, 18};
    swayL.position[0].x = 0.06f;
    // Mirroring the left sway keeps both swings equal, so a change to `swayL` carries over to the
    // other side.
    RigPose swayR = Mirror(swayL);
    // The sway changes side every 0.4 s. Longer or shorter dazes need the last key and the event
    // at 2.2 s moved together.
    return Make("Stun",
                {{0, Guard()},
                 {0.2f, slump},
                 {0.6f, swayL},
                 {1.0f, swayR},
                 {1.4f, swayL},
                 {1.8f, swayR},
                 {2.3f, Guard()}},
                {{2.2f, "RollbackNone", 0}});
}

Clip Die() {
    RigPose recoil = Guard();
    recoil.position[0] = {0, kHip, -0.2f};
    recoil.rotation[Spine] = {-20, 0, 0};
    recoil.rotation[Neck] = {-30, 0, 0};
    recoil.rotation[ShoulderL] = {-60, 0, -60};
    recoil.rotation[ShoulderR] = {-60, 0, 60};
    recoil.rotation[ElbowL] = {-30, 0, 0};
    recoil.rotation[ElbowR] = {-30, 0, 0};
    RigPose down = recoil;
    // The hips drop to 0.24 and the root tips back by 86 degrees, which lays the body on its back.
    // The spine's backward bend from `recoil` is cleared so that it lies flat.
    down.position[0] = {0, 0.24f, -0.85f};
    down.rotation[Root] = {-86, 0, 0};
    down.rotation[Spine] = {0, 0, 0};
    down.rotation[Neck] = {10, 20, 0};
    down.rotation[ShoulderL] = {-150, 0, -40};
    down.rotation[ShoulderR] = {-150, 0, 40};
    down.rotation[ElbowL] = {-10, 0, 0};
    down.rotation[ElbowR] = {-10, 0, 0};
    down.rotation[HipL] = {6, 0, -10};
    down.rotation[HipR] = {-4, 0, 12};
    down.rotation[KneeL] = {10, 0, 0};
    down.rotation[KneeR] = {20, 0, 0};
    RigPose bounce = down;
    bounce.position[0].y += 0.06f;
    // A small bounce at 1.05 s follows the fall. The last two keys are the same, so the clip ends
    // lying still, and it has no event and no return to the guard.
    return Make(
        "Die",
        {{0, Guard()}, {0.2f, recoil}, {0.9f, down}, {1.05f, bounce}, {1.2f, down}, {1.8f, down}});
}

}  // namespace

ControllerDefinition EnemyControllerDefinition(bool ranged) {
    Layer layer{.defaultState = "Idle"};
    // Each state's name doubles as the name of the trigger leading to it, so the two must be
    // spelled alike. Idle and Intro have no trigger: Idle is the default state and the target of
    // every exit.
    layer.states = {
        {.name = "Idle", .clip = Idle()},
        {.name = "Intro", .clip = Intro()},
        {.name = "AttackLeft", .clip = Punch("AttackLeft", true, ranged)},
        {.name = "AttackRight", .clip = Punch("AttackRight", false, ranged)},
        {.name = "Skill", .clip = Skill(ranged)},
        {.name = "Hit_Left", .clip = Hit("Hit_Left", true)},
        {.name = "Hit_Right", .clip = Hit("Hit_Right", false)},
        {.name = "DodgeLeft", .clip = Dodge("DodgeLeft", true)},
        {.name = "DodgeRight", .clip = Dodge("DodgeRight", false)},
        {.name = "Defense", .clip = Defense()},
        {.name = "Stun", .clip = Stun()},
        {.name = "Die", .clip = Die()},
    };
    // Death is the one way out of anywhere; the other triggers lead out of every state but
    // "Die", so a late dodge or hit never gets a dead enemy back on its feet. Earlier triggers
    // win when several are set in one frame.
    layer.anyState.push_back({.to = "Die", .trigger = "Die", .canTransitionToSelf = false});
    // Runs once the list of states is complete, so a state added above gets the same ways out.
    for (State& state : layer.states) {
        if (state.name == "Die") continue;
        // The order is the priority: Stun beats a hit, a hit beats a dodge, and attacks and
        // Defense come last. Each state also gets a transition to itself, as for a second Hit_Left
        // during the first.
        for (const char* t : {"Stun", "Hit_Left", "Hit_Right", "DodgeLeft", "DodgeRight", "Skill",
                              "AttackLeft", "AttackRight", "Defense"}) {
            state.transitions.push_back({.to = t, .trigger = t});
        }
        // At the end of its clip a state falls back to Idle. This is added after the triggers, so
        // they stand ahead of it in the list. Die is skipped above and so has no way back.
        if (state.name != "Idle") state.transitions.push_back({.to = "Idle", .exitTime = 1.0f});
    }
    return {.name = ranged ? "EnemyRanged" : "EnemyMelee",
            .triggers = {"AttackLeft", "AttackRight", "Skill", "Hit_Left", "Hit_Right", "DodgeLeft",
                         "DodgeRight", "Defense", "Stun", "Die"},
            .layers = {std::move(layer)}};
}

const std::shared_ptr<const AnimatorController>& EnemyController(bool ranged) {
    // Both controllers are built on the first call, whichever kind is asked for, and are then
    // shared as constants by all enemies of that kind.
    static const std::shared_ptr<const AnimatorController> melee =
        AnimatorController::Build(EnemyControllerDefinition(false));
    static const std::shared_ptr<const AnimatorController> shooter =
        AnimatorController::Build(EnemyControllerDefinition(true));
    return ranged ? shooter : melee;
}

}  // namespace QuorvaneFighter::Content::Fighters
