/*
 * Holds the skeleton as tables in Bone order, along with the guard pose and the mirroring of
 * poses. The names and offsets create the bones, while the paths feed the layout that ties a
 * pose's entries to them. Reordering or adding a bone means changing each table, Guard, Mirror and
 * the parent choice in BuildSkeleton together.
 */
#include "content/fighters/EnemySkeleton.h"

namespace QuorvaneFighter::Content::Fighters::EnemySkeleton {

const std::array<const char*, kBoneCount>& Names() {
    static const std::array<const char*, kBoneCount> names{
        "Root_M",     "Spine_M", "Chest_M", "Neck_M", "Shoulder_L", "Elbow_L",
        "Shoulder_R", "Elbow_R", "Hip_L",   "Knee_L", "Hip_R",      "Knee_R",
    };
    return names;
}

// The last part of each path must equal the entry of Names() at the same index, and the parts
// before it must follow the parents used in BuildSkeleton.
const std::array<std::string, kBoneCount>& Paths() {
    static const std::array<std::string, kBoneCount> paths = [] {
        const std::string root = "Main/Root_M";
        const std::string spine = root + "/Spine_M";
        const std::string chest = spine + "/Chest_M";
        return std::array<std::string, kBoneCount>{
            root,
            spine,
            chest,
            chest + "/Neck_M",
            chest + "/Shoulder_L",
            chest + "/Shoulder_L/Elbow_L",
            chest + "/Shoulder_R",
            chest + "/Shoulder_R/Elbow_R",
            root + "/Hip_L",
            root + "/Hip_L/Knee_L",
            root + "/Hip_R",
            root + "/Hip_R/Knee_R",
        };
    }();
    return paths;
}

const std::array<glm::vec3, kBoneCount>& RestOffsets() {
    static const std::array<glm::vec3, kBoneCount> offsets{
        glm::vec3(0, kHipHeight, 0), glm::vec3(0, 0.12f, 0),      glm::vec3(0, 0.33f, 0),
        glm::vec3(0, 0.3f, 0),       glm::vec3(-0.34f, 0.2f, 0),  glm::vec3(0, -0.32f, 0),
        glm::vec3(0.34f, 0.2f, 0),   glm::vec3(0, -0.32f, 0),     glm::vec3(-0.15f, -0.04f, 0),
        glm::vec3(0, -0.44f, 0),     glm::vec3(0.15f, -0.04f, 0), glm::vec3(0, -0.44f, 0),
    };
    return offsets;
}

const RigLayout& Layout() {
    static const RigLayout layout = [] {
        RigLayout l;
        for (const std::string& p : Paths()) l.rotationPaths.push_back(p);
        // Only the root can move, so a pose carries a single position, at index 0; the other bones
        // just rotate.
        l.positionPaths.push_back(Paths()[Root]);
        return l;
    }();
    return layout;
}

RigPose Guard() {
    RigPose p;
    // Zeroes every bone first; Root and Chest keep that zero.
    p.rotation.assign(kBoneCount, glm::vec3(0));
    p.rotation[Spine] = {6, 0, 0};
    p.rotation[Neck] = {-4, 0, 0};
    p.rotation[ShoulderL] = {-42, 0, -18};
    // Added to the shoulder's -42, this makes about -147 about x, which brings the fist up in
    // front of the body.
    p.rotation[ElbowL] = {-105, 0, 0};
    p.rotation[ShoulderR] = {-42, 0, 18};
    p.rotation[ElbowR] = {-105, 0, 0};
    p.rotation[HipL] = {-8, 0, -4};
    p.rotation[KneeL] = {12, 0, 0};
    p.rotation[HipR] = {-8, 0, 4};
    p.rotation[KneeR] = {12, 0, 0};
    p.position = {glm::vec3(0, kHipHeight - 0.03f, 0)};
    return p;
}

// Needs a pose with kBoneCount rotations and at least one position. Mirroring twice gives the pose
// back.
RigPose Mirror(const RigPose& pose) {
    RigPose m = pose;
    // A reflection across x = 0 keeps turns about x and reverses those about y and z.
    const auto flip = [](glm::vec3 e) { return glm::vec3(e.x, -e.y, -e.z); };
    for (int b : {Root, Spine, Chest, Neck}) m.rotation[b] = flip(pose.rotation[b]);
    const std::pair<int, int> pairs[] = {
        {ShoulderL, ShoulderR}, {ElbowL, ElbowR}, {HipL, HipR}, {KneeL, KneeR}};
    for (auto [l, r] : pairs) {
        // Both sides are read from `pose`, not from `m`, so the first write cannot spoil the
        // second. Guard's left shoulder {-42, 0, -18} becomes {-42, 0, 18} on the right.
        m.rotation[l] = flip(pose.rotation[r]);
        m.rotation[r] = flip(pose.rotation[l]);
    }
    m.position[0].x = -pose.position[0].x;
    return m;
}

}  // namespace QuorvaneFighter::Content::Fighters::EnemySkeleton
