#pragma once
// The four home camera framings as absolute poses of the camera rig. Each framing tweens the rig
// from wherever it is to its pose, so a framing applied twice, or one cut off by the next, still
// lands where it should.
#include <glm/vec3.hpp>

namespace platform {
class Transform;
}

namespace QuorvaneFighter::Scripts::UI {

enum class CameraFraming : int { Close = 0, Distant = 1, Right = 2, Center = 3 };

// World pose: the rig is a root object.
struct CameraPose {
    glm::vec3 position{0.0f};
    glm::vec3 euler{0.0f};  // degrees
};

// The rig's pose on the home screen: close on the character. Centre comes back to it from the
// side view, so both share it. The rig is the fighter's own (it stands 1.8 up, in the arena),
// and this is where the battle's intro starts turning it from: (0, -1.5, 4) from the fighter.
inline constexpr CameraPose kHomeCameraPose{{0.0f, 0.3f, 4.0f}, {0.0f, 180.0f, 0.0f}};

CameraPose PoseOf(CameraFraming framing);

// Euler target that turns from `from` to `to` the short way round on each axis.
glm::vec3 NearestEuler(const glm::vec3& from, const glm::vec3& to);

// Kills the rig's running framing and tweens it to the framing's pose over `duration` seconds
// (at once when the duration is not positive).
void ApplyFraming(platform::Transform& rig, CameraFraming framing, float duration);

}  // namespace QuorvaneFighter::Scripts::UI
