#pragma once
// Flat-shaded primitives for procedural figures and props.
#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace QuorvaneFighter::Content {

struct PartPose {
    glm::vec3 position{0.0f};
    glm::vec3 scale{1.0f};
    glm::vec3 euler{0.0f};
};

platform::render::MaterialPtr LitColour(unsigned rgb);
// A lit part under `parent`; `skinned` gives it a skinned renderer, as worn body parts have.
platform::GameObject* MeshPart(const char* name, platform::Transform& parent,
                               platform::render::MeshPtr mesh, const PartPose& pose,
                               platform::render::MaterialPtr material, bool skinned = false);
// An empty object that places its children.
platform::GameObject* Joint(const char* name, platform::Transform& parent, glm::vec3 position,
                            glm::vec3 euler = glm::vec3(0.0f));

}  // namespace QuorvaneFighter::Content
