#pragma once
// Triangle meshes, made procedurally. Faces are unwelded so every triangle carries its own
// normal: the game's look is flat-shaded low poly. Like textures, the GPU renderer uploads a mesh
// again when its revision changes and frees its buffers when it dies.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/assets/Asset.h"

namespace platform::render {

class Mesh : public assets::Asset {
  public:
    Mesh() = default;
    ~Mesh() override;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec2> uvs;
    // Straight RGBA per vertex, multiplying the material's colour; none reads as white. Cheaper
    // than a texture for a smooth gradient: the software rasterizer's sampling is its dearest
    // per-fragment work.
    std::vector<glm::vec4> colors;
    std::vector<std::uint32_t> indices;

    // Unit-sized, centred at the origin (the plane lies in XZ, facing +Y).
    static std::shared_ptr<Mesh> Box();
    static std::shared_ptr<Mesh> Sphere(int segments = 16, int rings = 10);
    static std::shared_ptr<Mesh> Capsule(int segments = 12, int rings = 8);  // height 2, radius 0.5
    static std::shared_ptr<Mesh> Cylinder(int segments = 16);                // height 2, radius 0.5
    static std::shared_ptr<Mesh> Cone(int segments = 16);                    // height 1, radius 0.5
    static std::shared_ptr<Mesh> Plane();                                    // 10 × 10

    // Recomputes one normal per triangle after unwelding the vertices (and marks the change).
    void MakeFlat();

    // Call after editing the arrays of a mesh that may have been drawn, so the GPU copy follows.
    void MarkChanged() { ++revision_; }
    std::uint64_t Revision() const { return revision_; }

    // A sphere holding every vertex, in the mesh's own space: what a renderer tests against the
    // view before drawing. Worked out again after a change.
    struct Bounds {
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
    };
    const Bounds& LocalBounds() const;

    // GPU side: a slot in the renderer that uploaded it (`gpuOwner`, its generation) and the
    // revision that went up; another renderer, in another context, uploads it afresh.
    unsigned gpuHandle = 0;
    std::uint64_t gpuRevision = 0;
    std::uint64_t gpuOwner = 0;
    // Set by the GPU renderer so dying meshes free their buffers; it frees only its own.
    static std::function<void(unsigned handle, std::uint64_t owner)>& GpuDeleter();

  private:
    std::uint64_t revision_ = 1;
    mutable Bounds bounds_;
    mutable std::uint64_t boundsRevision_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform::render
