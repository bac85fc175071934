#pragma once
// Triangles for the 2-D pass in framebuffer pixels (origin bottom-left), batched by texture and
// clip rectangle, with the 3-D models that sit in the UI drawn at their place in that order. The
// UI fills it each frame; the GPU renderer draws it, the null renderer drops it.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

namespace platform::render {

struct DrawVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;  // premultiplied
};

struct ClipRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool enabled = false;
};

class Camera;
class MeshRenderer;

struct DrawCommand {
    const Texture* texture = nullptr;  // nullptr: plain colour
    ClipRect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    // Set instead of triangles: a mesh renderer drawn lit, through `camera`, over what came
    // before and under what follows. A run of these shares one depth buffer.
    const MeshRenderer* mesh = nullptr;
    const Camera* camera = nullptr;
};

class DrawList {
  public:
    void Clear();
    void SetClip(const ClipRect& clip) { clip_ = clip; }
    const ClipRect& Clip() const { return clip_; }

    // Corners in order bottom-left, bottom-right, top-right, top-left; uv likewise.
    void AddQuad(const Texture* texture, const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4],
                 const Color& color);
    void AddRect(const Texture* texture, glm::vec4 rect, glm::vec4 uvRect, const Color& color);
    // A fan around the first vertex.
    void AddFan(const Texture* texture, const std::vector<glm::vec2>& points,
                const std::vector<glm::vec2>& uvs, const Color& color);
    // A 3-D model at this point of the order, seen through `camera`, under the current clip.
    void AddMesh(const MeshRenderer& mesh, const Camera& camera);
    // Whether the list draws this mesh renderer.
    bool DrawsMesh(const MeshRenderer& mesh) const;

    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<DrawCommand>& Commands() const { return commands_; }

  private:
    DrawCommand& CommandFor(const Texture* texture);

    std::vector<DrawVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawCommand> commands_;
    ClipRect clip_;
};

glm::vec4 Premultiply(const Color& c);

}  // namespace platform::render
