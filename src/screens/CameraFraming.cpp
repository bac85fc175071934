/*
 * Turns a framing into a camera pose and moves the rig there, at once or by a pair of tweens.
 * ApplyFraming takes the pose from PoseOf and passes its angles through NearestEuler, so the
 * rotation starts at the rig's current angles and takes the shorter way.
 */
#include "screens/CameraFraming.h"

#include <cmath>

#include "framework/tweens/AnimationExtensions.h"
#include "platform/core/Transform.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {

// The other framings: pulled back, raised and tilted down for the inventory, which keeps the
// character in the upper half above its lists; swung round to the loot chest on the right.
constexpr glm::vec3 kDistantPosition{0.0f, 0.8f, 5.5f};
constexpr glm::vec3 kDistantTurn{13.0f, 0.0f, 0.0f};
constexpr glm::vec3 kRightPosition{-2.3f, 0.8f, 4.0f};
constexpr glm::vec3 kRightTurn{50.0f, 90.0f, 0.0f};

// Brings an angle into -180 up to but not including 180: 270 gives -90. fmod keeps the sign of its
// input, hence the added turn for negatives.
float WrapDegrees(float d) {
    d = std::fmod(d + 180.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

}  // namespace

CameraPose PoseOf(CameraFraming framing) {
    switch (framing) {
        case CameraFraming::Distant:
            return {kDistantPosition, kHomeCameraPose.euler + kDistantTurn};
        case CameraFraming::Right:
            return {kRightPosition, kHomeCameraPose.euler + kRightTurn};
        case CameraFraming::Close:
        case CameraFraming::Center:
            break;
    }
    return kHomeCameraPose;
}

// The result may leave 0 to 360: from 350 to 10 gives 370, a turn of 20 instead of -340.
glm::vec3 NearestEuler(const glm::vec3& from, const glm::vec3& to) {
    return {from.x + WrapDegrees(to.x - from.x), from.y + WrapDegrees(to.y - from.y),
            from.z + WrapDegrees(to.z - from.z)};
}

void ApplyFraming(platform::Transform& rig, CameraFraming framing, float duration) {
    using BaseFeatures::AnimationExtensions;
    // Comes before the instant path too, or a running tween would move the rig off the pose just
    // set.
    AnimationExtensions::DOKill(rig);
    const CameraPose pose = PoseOf(framing);
    if (duration <= 0) {
        rig.SetPosition(pose.position);
        rig.SetEulerAngles(pose.euler);
        return;
    }
    const glm::vec3 fromEuler = rig.EulerAngles();
    AnimationExtensions::DOMove(rig, rig.Position(), pose.position)->SetDuration(duration).Play();
    AnimationExtensions::DORotate(rig, fromEuler, NearestEuler(fromEuler, pose.euler))
        ->SetDuration(duration)
        .Play();
}

}  // namespace QuorvaneFighter::Scripts::UI
