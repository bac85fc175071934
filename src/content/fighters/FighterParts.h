#pragma once
// The kit the fighters, weapons and arenas are built from: shared unit meshes, flat materials by
// colour, and small helpers that make a named node or a coloured primitive under a parent.
#include <memory>
#include <string>
#include <unordered_map>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace QuorvaneFighter::Content::Fighters {

enum class Shape { Box = 0, Sphere = 1, Capsule = 2, Cylinder = 3, Cone = 4 };

// One kit per build: the meshes are shared by every part it makes, and each colour gets one
// material, so a whole fighter costs a handful of GPU uploads.
class PartKit {
  public:
    // How round the curved shapes are: figures seen only from afar (the crowd) take fewer faces,
    // which the software rasterizer pays for per triangle.
    enum class Detail { Near, Far };
    explicit PartKit(Detail detail = Detail::Near) : detail_(detail) {}

    const platform::render::MeshPtr& Mesh(Shape shape);
    // Lit, flat-shaded; 0xRRGGBB.
    const platform::render::MaterialPtr& Lit(unsigned rgb);
    // Unlit: signs, lamps and eyes that glow.
    const platform::render::MaterialPtr& Glow(unsigned rgb);

  private:
    Detail detail_;
    std::unordered_map<int, platform::render::MeshPtr> meshes_;
    std::unordered_map<unsigned, platform::render::MaterialPtr> lit_;
    std::unordered_map<unsigned, platform::render::MaterialPtr> glow_;
};

// An empty node (a bone, a mount, a pivot).
platform::GameObject* Node(std::string name, platform::Transform* parent, glm::vec3 position,
                           glm::vec3 euler = glm::vec3(0));

// A primitive scaled to `size` (the full extent along each axis, whatever the shape's own unit).
platform::GameObject* Part(PartKit& kit, std::string name, platform::Transform* parent, Shape shape,
                           glm::vec3 position, glm::vec3 size, unsigned rgb,
                           glm::vec3 euler = glm::vec3(0));
// The same, unlit.
platform::GameObject* GlowPart(PartKit& kit, std::string name, platform::Transform* parent,
                               Shape shape, glm::vec3 position, glm::vec3 size, unsigned rgb,
                               glm::vec3 euler = glm::vec3(0));

}  // namespace QuorvaneFighter::Content::Fighters
