#pragma once
// The OpenGL 3.3 core renderer. Shaders stay inside what GLSL ES 3.0 can express, so the same
// sources serve the phone build. Needs a current GL context for its whole life.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace platform {
class GameObject;
}

namespace platform::render {

class Camera;
class Material;
class Mesh;
class MeshRenderer;
class SpriteRenderer;
class ParticleSystem;
class PostPass;

class GlRenderer final : public Renderer {
  public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void PrepareScene() override;
    // Clears the frame, so that a software rasterizer clears while the scene is submitted.
    void BeginFrame(const Viewport& drawable, const Viewport& viewport) override;
    void RenderScene(const Viewport& viewport) override;
    void RenderOverlay(const Viewport& viewport, const DrawList& overlay) override;
    // Draw calls of the last frame.
    int DrawCalls() const { return drawCalls_; }
    // Meshes whose buffers this renderer holds, and how often it filled mesh buffers in all.
    int ResidentMeshes() const { return residentMeshes_; }
    std::int64_t MeshUploads() const { return meshUploads_; }

  private:
    struct GpuMesh {
        unsigned vao = 0, vbo = 0, ebo = 0;
        int indexCount = 0;
        bool coloured = false;  // whether its vertices carry a colour (a wider layout)
    };
    struct Program {
        unsigned id = 0;
        std::unordered_map<std::string, int> uniforms;
        std::uint64_t pass = 0;  // the lit pass whose frame uniforms it holds
        int U(const char* name);
    };
    struct SceneLists {
        std::vector<MeshRenderer*> meshes;
        std::vector<SpriteRenderer*> sprites;
        std::vector<ParticleSystem*> particles;
    };

    // `inUi`: under an OverlayRoot, whose models are the 2-D pass's.
    void Collect(const GameObject& object, SceneLists& lists, bool inUi) const;
    // Draws the scene's models; see the definition for the order.
    void DrawModels(const std::vector<MeshRenderer*>& meshes);
    // Whether any of the model may show through the lit pass's camera.
    bool InView(const MeshRenderer& renderer) const;
    // `cleared`: the viewport already holds the camera's background and a cleared depth.
    void DrawScene(Camera& camera, const Viewport& viewport, const SceneLists& lists, bool cleared);
    // The lit program with the scene's light, ambient and fog, seen through `camera`.
    void UseLit(const Camera& camera, const Viewport& viewport);
    void DrawWithMaterials(const MeshRenderer& renderer);
    void DrawMesh(const MeshRenderer& renderer, const Material& material);
    // The model program for a material, with or without a texture of its own, lit or unlit,
    // for a mesh with or without vertex colours, and fogged as the scene is, made current.
    Program& UseLitFor(bool textured, bool lit, bool coloured);
    void BeginBillboards();
    void EndBillboards();
    void DrawSprites(const SceneLists& lists);
    void DrawParticles(const SceneLists& lists, Camera& camera);
    void DrawOverlay(const Viewport& viewport, const DrawList& overlay);
    void BeginOverlay(const Viewport& viewport);
    // The 2-D program for a command with or without a texture, made current.
    void UseOverlayProgram(bool textured);
    static void ApplyClip(const Viewport& viewport, const ClipRect& clip);
    void BindTexture(const Texture* texture, const Texture* fallback);
    void FlushQuads(const Texture* texture);
    // Fills the streaming buffers and binds them for drawing through `vao`, the layout of
    // `vertices`: the quads' (position, uv, colour) or the overlay's draw vertices.
    void UploadDynamic(unsigned vao, const void* vertices, std::size_t vertexBytes,
                       const std::uint32_t* indices, std::size_t indexCount);
    GpuMesh& Upload(Mesh& mesh);
    unsigned NewMeshSlot();
    void FreeMeshSlot(unsigned slot);
    static void DeleteGpuMesh(const GpuMesh& mesh);
    static Program Build(const char* vertex, const char* fragment);
    PostPass& PostPassOnFirstUse();
    // Counts triangles handed to GL and, under a software rasterizer, flushes every so many.
    void Submitted(int triangles);
    void KickRasterizer();

    // Tells this renderer's uploads from an earlier one's; never 0, the "not uploaded" mark.
    const std::uint64_t generation_ = NextGeneration();
    static std::uint64_t NextGeneration();

    // The model programs by variant (see GlShaders.cpp), built when first drawn with.
    enum LitVariant : unsigned {
        kTextured = 1,
        kLit = 2,
        kFogged = 4,
        kColoured = 8,
        kLitVariants = 16
    };
    std::array<Program, kLitVariants> lit_;
    Program sprite_, spritePlain_, post_;
    Program* overlayProgram_ = nullptr;
    glm::mat4 overlayProjection_{1.0f};
    Program* litInUse_ = nullptr;
    std::uint64_t litPass_ = 0;
    bool fogged_ = false;  // whether the lit pass under way fogs
    // Slots of dead meshes are reused; their buffers are gone (all names 0).
    std::vector<GpuMesh> meshes_;
    std::vector<unsigned> freeMeshSlots_;
    int residentMeshes_ = 0;
    std::int64_t meshUploads_ = 0;
    unsigned dynamicVao_ = 0, overlayVao_ = 0, dynamicVbo_ = 0, dynamicEbo_ = 0;
    std::unique_ptr<PostPass> postPass_;
    SceneLists lists_;
    // PrepareScene listed this frame's scenes into lists_.
    bool prepared_ = false;
    std::unique_ptr<Texture> white_, dot_;
    glm::mat4 viewProjection_{1.0f};
    std::array<glm::vec4, 6> frustum_{};
    glm::vec3 cameraPosition_{0.0f};
    glm::vec3 cameraForward_{0.0f, 0.0f, 1.0f};
    std::vector<float> scratch_;
    std::vector<std::uint32_t> scratchIndices_;
    int drawCalls_ = 0;
    // A software rasterizer draws nothing until a flush, then draws while we go on submitting.
    const bool kicksRasterizer_;
    int trianglesUnflushed_ = 0;
    // What BeginFrame cleared. When the main camera's scene fills the drawable: the target it
    // draws into (the drawable, or the post pass's frame, which then covers the drawable whole),
    // in its background. Otherwise the drawable in black, for the bars around the viewport.
    enum class EarlyTarget { None, Drawable, PostPass };
    struct EarlyClear {
        bool done = false;
        EarlyTarget scene = EarlyTarget::None;
        Color colour;
        Viewport viewport;
    };
    EarlyClear early_;
};

}  // namespace platform::render
