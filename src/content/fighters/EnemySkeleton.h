#pragma once
// The enemies' skeleton: one layout for all ten, so one set of clips moves every one of them;
// size differences come from the enemy object's scale and the shapes hung on the bones.
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "content/fighters/PoseClip.h"

namespace QuorvaneFighter::Content::Fighters::EnemySkeleton {

enum Bone {
    Root = 0,
    Spine,
    Chest,
    Neck,
    ShoulderL,
    ElbowL,
    ShoulderR,
    ElbowR,
    HipL,
    KneeL,
    HipR,
    KneeR,
    kBoneCount,
};

// Paths from the enemy object (the one with the animator), and each bone's rest offset from its
// parent. The enemy faces +z; its left is -x.
const std::array<std::string, kBoneCount>& Paths();
const std::array<glm::vec3, kBoneCount>& RestOffsets();
const std::array<const char*, kBoneCount>& Names();
inline constexpr float kHipHeight = 0.95f;

// The rest pose: fists up in a guard.
RigPose Guard();
// Left and right swapped: the same move with the other side.
RigPose Mirror(const RigPose& pose);
const RigLayout& Layout();

}  // namespace QuorvaneFighter::Content::Fighters::EnemySkeleton
