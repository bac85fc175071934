/*
 * Describes the motion of a treasure box as three clips over the same five channels and joins them
 * into one controller, built on first use and then shared. The small key helpers turn one or two
 * numbers into a vector, and Pose fits the finished key lists to their paths. Intro and opening
 * both end on the values idle starts from, so the fall back to idle has no jump; a change to
 * idle's first keys has to be made in their last keys too.
 */
#include "content/treasure/TreasureAnimation.h"

#include <utility>
#include <vector>

#include "platform/anim/ControllerDefinition.h"

namespace QuorvaneFighter::Content {

namespace {

using namespace platform::anim;

Key Uniform(float time, float s) {
    return {time, {s, s, s}};
}
// Squash keeps the volume roughly: wider and lower, or narrower and taller.
Key Squash(float time, float wide, float tall) {
    // Depth follows width. The volume is only roughly kept: 1.2 wide and 0.78 tall gives 1.2 *
    // 0.78 * 1.2, about 1.12.
    return {time, {wide, tall, wide}};
}
Key Glow(float time, float width) {
    return {time, {width, kGlowHeight, width}};
}
Key Height(float time, float y) {
    return {time, {0, y, 0}};
}
Key Turn(float time, float degrees) {
    return {time, {0, degrees, 0}};
}
Key Lid(float time, float degrees) {
    return {time, {degrees, 0, 0}};
}

Channel Curve(const char* path, Property property, std::vector<Key> keys) {
    return {.path = path,
            .property = property,
            .keys = std::move(keys),
            .interpolation = Interpolation::Curve};
}

// Every clip keys every channel, so a state entered without blending never keeps a pose of the
// one before.
Clip Pose(const char* name, float length, bool loop, std::vector<Key> position,
          std::vector<Key> turn, std::vector<Key> scale, std::vector<Key> lid,
          std::vector<Key> glow) {
    // The lid is a child of the pivot and so inherits its hops, turns and squashes; the glow is
    // not, and needs its own scale keys.
    return {.name = name,
            .length = length,
            .loop = loop,
            .channels = {Curve("Pivot", Property::LocalPosition, std::move(position)),
                         Curve("Pivot", Property::LocalEulerAngles, std::move(turn)),
                         Curve("Pivot", Property::LocalScale, std::move(scale)),
                         Curve("Pivot/Lid", Property::LocalEulerAngles, std::move(lid)),
                         Curve("Glow", Property::LocalScale, std::move(glow))}};
}

// With 0.7 s the drop from 1.4 ends at 0.21 s, the same moment as the widest squash, so the two
// read as a landing. The spin runs on until 0.385 s, while the glow grows from nothing to its
// resting width.
Clip Intro() {
    const float t = kTreasureIntroSeconds;
    return Pose("intro", t, false, {Height(0, 1.4f), Height(0.3f * t, 0), Height(t, 0)},
                {Turn(0, -200), Turn(0.55f * t, 0), Turn(t, 0)},
                {Uniform(0, 0.2f), Squash(0.3f * t, 1.2f, 0.78f), Squash(0.5f * t, 0.92f, 1.1f),
                 Squash(0.7f * t, 1.04f, 0.97f), Uniform(t, 1)},
                {Lid(0, 0), Lid(t, 0)},
                {Glow(0, 0), Glow(0.3f * t, 0.4f * kGlowWidth), Glow(t, kGlowWidth)});
}

// Each channel ends on its first value because the clip loops. The box is highest at 1 s, and the
// turn swings to 4 degrees at 0.5 s and to -4 at 1.5 s.
Clip Idle() {
    const float t = kTreasureIdleSeconds;
    return Pose("idle", t, true, {Height(0, 0), Height(0.5f * t, 0.05f), Height(t, 0)},
                {Turn(0, 0), Turn(0.25f * t, 4), Turn(0.75f * t, -4), Turn(t, 0)},
                {Uniform(0, 1), Squash(0.5f * t, 0.99f, 1.02f), Uniform(t, 1)},
                {Lid(0, 0), Lid(t, 0)},
                {Glow(0, kGlowWidth), Glow(0.5f * t, 1.08f * kGlowWidth), Glow(t, kGlowWidth)});
}

// The crouch at 0.15 s comes before the hop, whose top at 0.3 s coincides with the widest glow and
// the lid's overshoot to 117 degrees. The lid is back at 105 by 0.4 s and starts to close after
// 0.75 s.
Clip Opening() {
    const float t = kTreasureOpeningSeconds;
    return Pose("opening", t, false,
                {Height(0, 0), Height(0.15f * t, 0), Height(0.3f * t, 0.3f), Height(0.45f * t, 0),
                 Height(t, 0)},
                {Turn(0, 0), Turn(t, 0)},
                {Uniform(0, 1), Squash(0.15f * t, 1.18f, 0.8f), Squash(0.3f * t, 0.92f, 1.12f),
                 Uniform(0.45f * t, 1), Uniform(t, 1)},
                {Lid(0, 0), Lid(0.15f * t, 0), Lid(0.3f * t, kLidOpenDegrees + 12),
                 Lid(0.4f * t, kLidOpenDegrees), Lid(0.75f * t, kLidOpenDegrees), Lid(t, 0)},
                {Glow(0, kGlowWidth), Glow(0.3f * t, 1.6f * kGlowWidth), Glow(t, kGlowWidth)});
}

// No transition leads into intro or opening, so they have to be requested from outside; left
// alone, the machine rests in idle.
ControllerDefinition Definition() {
    return {.name = "Treasure",
            .layers = {{.defaultState = "idle",
                        .states = {{.name = "intro",
                                    .clip = Intro(),
                                    .transitions = {{.to = "idle", .exitTime = 1.0f}}},
                                   {.name = "idle", .clip = Idle()},
                                   {.name = "opening",
                                    .clip = Opening(),
                                    .transitions = {{.to = "idle", .exitTime = 1.0f}}}}}}};
}

}  // namespace

std::shared_ptr<const AnimatorController> TreasureController() {
    static const auto controller = AnimatorController::Build(Definition());
    return controller;
}

}  // namespace QuorvaneFighter::Content
