#pragma once
// Where a renderer's vertices lie in the world, for the batching tests: a merged mesh must put
// every part's vertex where the part itself would.
#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace qf::test {

inline std::vector<glm::vec3> WorldPoints(const platform::render::MeshRenderer& r) {
    std::vector<glm::vec3> out;
    for (const glm::vec3& p : r.mesh->positions)
        out.push_back(glm::vec3(r.transform().LocalToWorldMatrix() * glm::vec4(p, 1)));
    return out;
}

inline bool Contains(const std::vector<glm::vec3>& points, const glm::vec3& p) {
    return std::any_of(points.begin(), points.end(),
                       [&](const glm::vec3& q) { return glm::distance(p, q) < 1e-4f; });
}

}  // namespace qf::test
