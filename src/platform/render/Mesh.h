#pragma once
// Triangle meshes, made procedurally. Faces are unwelded so every triangle carries its own
// normal: the game's look is flat-shaded low poly.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/assets/Asset.h"

namespace platform::render {

class Mesh : public assets::Asset {
  public:
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    std::vector<std::uint32_t> indices;

    // Unit-sized, centred at the origin (the plane lies in XZ, facing +Y).
    static std::shared_ptr<Mesh> Box();
    static std::shared_ptr<Mesh> Sphere(int segments = 16, int rings = 10);
    static std::shared_ptr<Mesh> Capsule(int segments = 12, int rings = 8);  // height 2, radius 0.5
    static std::shared_ptr<Mesh> Cylinder(int segments = 16);                // height 2, radius 0.5
    static std::shared_ptr<Mesh> Cone(int segments = 16);                    // height 1, radius 0.5
    static std::shared_ptr<Mesh> Plane();                                    // 10 × 10

    // Recomputes one normal per triangle after unwelding the vertices.
    void MakeFlat();

    unsigned gpuHandle = 0;      // slot in the GPU renderer that uploaded it
    std::uint64_t gpuOwner = 0;  // that renderer's generation
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform::render
