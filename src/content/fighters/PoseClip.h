#pragma once
// Clips written as a few key poses of a whole rig: every key sets every bone, so a clip entered
// without blending never inherits a limb from the clip before it.
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/anim/AnimationClip.h"

namespace QuorvaneFighter::Content::Fighters {

// The animated objects of a rig, as paths from the animator's object.
struct RigLayout {
    std::vector<std::string> rotationPaths;  // keyed as local Euler degrees
    std::vector<std::string> positionPaths;  // keyed as local positions
};

struct RigPose {
    std::vector<glm::vec3> rotation;  // one per rotation path
    std::vector<glm::vec3> position;  // one per position path
};

struct PoseKey {
    float time = 0;
    RigPose pose;
};

// A clip of `keys` (times ascending; the last one is the clip's length) and `events`.
platform::anim::Clip PoseClip(const RigLayout& layout, std::string name, std::vector<PoseKey> keys,
                              bool loop = false,
                              std::vector<platform::anim::ClipEvent> events = {});

}  // namespace QuorvaneFighter::Content::Fighters
