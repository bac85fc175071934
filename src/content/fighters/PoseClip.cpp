/*
 * Turns a list of whole-rig poses into a clip with one curve channel per animated path. Rotation
 * channels come first, then positions, and each takes its values from the poses by the path's
 * index in the layout.
 */
#include "content/fighters/PoseClip.h"

#include "platform/core/Log.h"

namespace QuorvaneFighter::Content::Fighters {

using namespace platform::anim;

Clip PoseClip(const RigLayout& layout, std::string name, std::vector<PoseKey> keys, bool loop,
              std::vector<ClipEvent> events) {
    Clip clip{.name = std::move(name), .loop = loop, .events = std::move(events)};
    // With no keys the clip keeps its default length and its channels stay empty.
    if (!keys.empty()) clip.length = keys.back().time;
    const auto channel = [&](const std::string& path, Property property, bool rotation,
                             std::size_t bone) {
        Channel c{.path = path, .property = property, .interpolation = Interpolation::Curve};
        for (const PoseKey& key : keys) {
            const std::vector<glm::vec3>& values = rotation ? key.pose.rotation : key.pose.position;
            // A pose with too few values logs an error and drops this path's channel entirely,
            // even if earlier keys were good. The return leaves only the lambda, so the other
            // paths are still built.
            if (bone >= values.size()) {
                platform::Debug::LogError("Clip '" + clip.name + "' has a pose without '" + path +
                                          "'");
                return;
            }
            const glm::vec3 v = values[bone];
            c.keys.push_back({key.time, {v.x, v.y, v.z, 0}});
        }
        clip.channels.push_back(std::move(c));
    };
    for (std::size_t i = 0; i < layout.rotationPaths.size(); ++i) {
        channel(layout.rotationPaths[i], Property::LocalEulerAngles, true, i);
    }
    for (std::size_t i = 0; i < layout.positionPaths.size(); ++i) {
        channel(layout.positionPaths[i], Property::LocalPosition, false, i);
    }
    return clip;
}

}  // namespace QuorvaneFighter::Content::Fighters
