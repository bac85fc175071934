#pragma once
// The shapes the crate and loot box are built from. Every vertex of a part carries the texture
// coordinate of its swatch, so one palette material colours a whole model by role.
#include <glm/mat4x4.hpp>

#include "content/treasure/TreasureLooks.h"
#include "platform/render/Mesh.h"

namespace QuorvaneFighter::Content {

// A unit box whose every face shows one swatch; one mesh per swatch, shared.
platform::render::MeshPtr SwatchBox(Swatch swatch);

// Half of a unit cylinder lying along X (from -0.5 to 0.5), the curved side up, radius 0.5, the
// flat side at y = 0: the arched lid of a chest.
platform::render::MeshPtr Arch(int segments = 12);

// Builds one mesh out of placed shapes, so a body made of many pieces is one renderer.
class MeshBuilder {
  public:
    void Add(const platform::render::Mesh& shape, const glm::mat4& placement, Swatch swatch);
    // The merged mesh, flat-shaded. The builder is empty afterwards.
    platform::render::MeshPtr Finish();

  private:
    platform::render::MeshPtr mesh_ = std::make_shared<platform::render::Mesh>();
};

// Translation, then Euler degrees, then scale: a part placed as the scene would place it.
glm::mat4 Placement(glm::vec3 position, glm::vec3 size, glm::vec3 euler = glm::vec3(0));

}  // namespace QuorvaneFighter::Content
