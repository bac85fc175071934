#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GlShaders.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OverlayRoot.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PostPass.h"
#include "platform/render/SpriteMath.h"
#include "platform/render/SpriteRenderer.h"

namespace platform::render {
namespace {

unsigned Compile(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError(std::string("Shader did not compile: ") + log);
    }
    return shader;
}

std::unique_ptr<Texture> MakeDot() {
    auto t = std::make_unique<Texture>(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float dx = (x + 0.5f) / 16.0f - 1.0f, dy = (y + 0.5f) / 16.0f - 1.0f;
            const float a = std::clamp(1.0f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            const auto v = static_cast<std::uint32_t>(a * a * 255.0f);
            t->Pixels()[y * 32 + x] = (v << 24) | (v << 16) | (v << 8) | v;
        }
    }
    return t;
}

// Interleaved float attributes at locations 0, 1, ... of the bound vertex array and buffer.
void FloatAttributes(std::initializer_list<int> sizes) {
    int total = 0;
    for (int n : sizes) total += n;
    const GLsizei stride = static_cast<GLsizei>(total * sizeof(float));
    GLuint location = 0;
    std::size_t offset = 0;
    for (int n : sizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, n, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offset * sizeof(float)));
        offset += static_cast<std::size_t>(n);
    }
}

bool IsBlended(const Material& material) {
    return material.color().a < 0.999f || material.IsKeywordEnabled("_ALPHABLEND_ON");
}

bool IsOpaque(const MeshRenderer& renderer) {
    if (renderer.sharedMaterial() && IsBlended(*renderer.sharedMaterial())) return false;
    for (const MaterialPtr& extra : renderer.extraMaterials()) {
        if (extra && IsBlended(*extra)) return false;
    }
    return true;
}

// A skinned mesh is placed by its root bone when it has one.
const glm::mat4& ModelMatrix(const MeshRenderer& renderer) {
    if (const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
        if (const Transform* root = skinned->rootBone.Get()) return root->LocalToWorldMatrix();
    }
    return renderer.transform().LocalToWorldMatrix();
}

// Mesa's software drivers rasterize on their own threads, but only what a flush hands them.
bool IsSoftwareRasterizer() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) return false;
    const std::string renderer = name;
    return renderer.find("llvmpipe") != std::string::npos ||
           renderer.find("softpipe") != std::string::npos;
}

// Small enough that the rasterizer starts early, large enough that a flush's fixed cost (a
// walk over every tile) stays small.
constexpr int kTrianglesPerKick = 1500;

}  // namespace

int GlRenderer::Program::U(const char* name) {
    auto it = uniforms.find(name);
    if (it != uniforms.end()) return it->second;
    const int location = glGetUniformLocation(id, name);
    uniforms.emplace(name, location);
    return location;
}

GlRenderer::Program GlRenderer::Build(const char* vertex, const char* fragment) {
    Program p;
    p.id = glCreateProgram();
    const unsigned vs = Compile(GL_VERTEX_SHADER, vertex);
    const unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment);
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    int ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
        Debug::LogError(std::string("Shader program did not link: ") + log);
    }
    glDeleteShader(vs);
    glDeleteShader(fs);
    return p;
}

std::uint64_t GlRenderer::NextGeneration() {
    static std::uint64_t last = 0;
    return ++last;
}

GlRenderer::GlRenderer() : kicksRasterizer_(IsSoftwareRasterizer()) {
    // The lit programs are made when a model first draws: the loading scene draws none.
    sprite_ = Build(shaders::kSpriteVertex, shaders::kSpriteFragment);
    white_ = std::make_unique<Texture>(1, 1);
    // Filtered like the images it stands in for: a 1 × 1 texture reads the same either way, and
    // the software rasterizer then builds one sprite shader for both instead of one each.
    white_->Pixels()[0] = 0xffffffffu;
    dot_ = MakeDot();
    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVbo_);
    glGenBuffers(1, &dynamicEbo_);
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicEbo_);
    FloatAttributes({3, 2, 4});  // position, uv, colour
    // The overlay's vertices go up as the draw list holds them, over the same buffers; the
    // shader's missing z reads 0.
    static_assert(sizeof(DrawVertex) == 8 * sizeof(float));
    glGenVertexArrays(1, &overlayVao_);
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicEbo_);
    FloatAttributes({2, 2, 4});
    glBindVertexArray(0);
    Texture::GpuDeleter() = [generation = generation_](unsigned handle, std::uint64_t owner) {
        if (owner == generation) glDeleteTextures(1, &handle);
    };
    Mesh::GpuDeleter() = [this](unsigned slot, std::uint64_t owner) {
        if (owner == generation_) FreeMeshSlot(slot);
    };
}

// Only a camera with a post material needs the pass: the start of the game has none.
PostPass& GlRenderer::PostPassOnFirstUse() {
    if (!postPass_) {
        post_ = Build(shaders::kPostVertex, shaders::kPostFragment);
        postPass_ = std::make_unique<PostPass>(post_.id);
    }
    return *postPass_;
}

GlRenderer::~GlRenderer() {
    Texture::GpuDeleter() = nullptr;
    Mesh::GpuDeleter() = nullptr;
    for (const GpuMesh& m : meshes_) {
        if (m.vao != 0) DeleteGpuMesh(m);
    }
    glDeleteVertexArrays(1, &dynamicVao_);
    glDeleteVertexArrays(1, &overlayVao_);
    glDeleteBuffers(1, &dynamicVbo_);
    glDeleteBuffers(1, &dynamicEbo_);
    postPass_.reset();
    for (const Program& p : lit_) {
        if (p.id) glDeleteProgram(p.id);
    }
    glDeleteProgram(sprite_.id);
    if (spritePlain_.id) glDeleteProgram(spritePlain_.id);
    if (post_.id) glDeleteProgram(post_.id);
    if (white_->gpuHandle) glDeleteTextures(1, &white_->gpuHandle), white_->gpuHandle = 0;
    if (dot_->gpuHandle) glDeleteTextures(1, &dot_->gpuHandle), dot_->gpuHandle = 0;
}

void GlRenderer::Collect(const GameObject& object, SceneLists& lists, bool inUi) const {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& c : object.Components()) {
        if (inUi) break;
        inUi = dynamic_cast<const OverlayRoot*>(c.get()) != nullptr;
    }
    for (const auto& c : object.Components()) {
        if (!c->IsActiveAndEnabled()) continue;
        if (auto* m = dynamic_cast<MeshRenderer*>(c.get())) {
            // The UI's models draw in its order or not at all.
            if (inUi) continue;
            m->WillDraw();
            lists.meshes.push_back(m);
        } else if (auto* s = dynamic_cast<SpriteRenderer*>(c.get()))
            lists.sprites.push_back(s);
        else if (auto* p = dynamic_cast<ParticleSystem*>(c.get()))
            lists.particles.push_back(p);
    }
    for (const auto& child : object.Children()) Collect(*child, lists, inUi);
}

namespace {
bool SameViewport(const Viewport& a, const Viewport& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
// Colour and depth of the bound target, within the scissor if it is on.
void Clear(const Color& colour) {
    glClearColor(colour.r, colour.g, colour.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
void ClearAll(const Color& colour) {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(colour);
}
}  // namespace

// Clearing a full drawable costs llvmpipe about a millisecond on its own, whatever the colour:
// handed to its threads first, it is done while the scene is submitted. A caller that begins the
// frame before its step may still change the camera there; the frame then clears again.
void GlRenderer::BeginFrame(const Viewport& drawable, const Viewport& viewport) {
    const Camera* camera = Engine::HasCurrent() ? Camera::Main() : nullptr;
    const bool fills = SameViewport(viewport, {0, 0, drawable.width, drawable.height});
    early_ = {};
    early_.done = true;
    early_.viewport = viewport;
    if (camera && fills && !camera->postMaterial) {
        early_.scene = EarlyTarget::Drawable;
        early_.colour = camera->backgroundColor;
        ClearAll(early_.colour);
    } else if (camera && fills) {
        early_.scene = EarlyTarget::PostPass;
        early_.colour = camera->backgroundColor;
        glDisable(GL_SCISSOR_TEST);
        PostPassOnFirstUse().Begin(viewport.width, viewport.height);
        Clear(early_.colour);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    } else {
        ClearAll(Color::Black());
    }
    if (kicksRasterizer_) glFlush();
}

void GlRenderer::PrepareScene() {
    // Kept from frame to frame, so listing the scenes allocates nothing once warm.
    lists_.meshes.clear();
    lists_.sprites.clear();
    lists_.particles.clear();
    prepared_ = true;
    // Without a camera nothing of the scenes draws, and a batch need not merge.
    if (!Engine::HasCurrent() || !Camera::Main()) return;
    for (const auto& root : Engine::Current().ActiveScene().RootObjects())
        Collect(*root, lists_, false);
    for (const auto& root : Engine::Current().SurvivorScene().RootObjects())
        Collect(*root, lists_, false);
}

void GlRenderer::RenderScene(const Viewport& viewport) {
    drawCalls_ = 0;
    const EarlyClear early = std::exchange(early_, {});
    Camera* camera = Engine::HasCurrent() ? Camera::Main() : nullptr;
    const bool post = camera && camera->postMaterial;
    const bool sameViewport = SameViewport(early.viewport, viewport);
    const bool sceneCleared = camera && sameViewport && early.colour == camera->backgroundColor &&
                              early.scene == (post ? EarlyTarget::PostPass : EarlyTarget::Drawable);
    // The post pass writes every pixel of its viewport, which filled the drawable.
    const bool postCovers = post && sameViewport;
    if (!early.done || (early.scene == EarlyTarget::Drawable && !sceneCleared) ||
        (early.scene == EarlyTarget::PostPass && !postCovers)) {
        ClearAll(Color::Black());
    }

    if (camera && !prepared_) PrepareScene();
    prepared_ = false;
    if (camera) {
        const SceneLists& lists = lists_;
        if (camera->postMaterial) {
            PostPassOnFirstUse().Begin(viewport.width, viewport.height);
            DrawScene(*camera, Viewport{0, 0, viewport.width, viewport.height}, lists,
                      sceneCleared);
            postPass_->Finish(*camera->postMaterial, viewport);
            ++drawCalls_;
        } else {
            DrawScene(*camera, viewport, lists, sceneCleared);
        }
    }
    // The scene rasterizes while the UI is submitted.
    KickRasterizer();
}

void GlRenderer::RenderOverlay(const Viewport& viewport, const DrawList& overlay) {
    DrawOverlay(viewport, overlay);
    glBindVertexArray(0);
    // The next frame steps and lists while this one is drawn.
    KickRasterizer();
}

void GlRenderer::Submitted(int triangles) {
    trianglesUnflushed_ += triangles;
    if (trianglesUnflushed_ >= kTrianglesPerKick) KickRasterizer();
}

void GlRenderer::KickRasterizer() {
    if (!kicksRasterizer_ || trianglesUnflushed_ == 0) return;
    glFlush();
    trianglesUnflushed_ = 0;
}

void GlRenderer::BindTexture(const Texture* texture, const Texture* fallback) {
    Texture* t = const_cast<Texture*>(texture ? texture : fallback);
    glActiveTexture(GL_TEXTURE0);
    if (t->gpuOwner != generation_) {
        // Uploaded by an earlier renderer, whose context took the copy with it.
        glGenTextures(1, &t->gpuHandle);
        t->gpuOwner = generation_;
        t->gpuRevision = 0;
    }
    glBindTexture(GL_TEXTURE_2D, t->gpuHandle);
    if (t->gpuRevision != t->Revision()) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t->Width(), t->Height(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, t->Pixels());
        const GLint filter = t->linearFilter ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        t->gpuRevision = t->Revision();
    }
}

GlRenderer::GpuMesh& GlRenderer::Upload(Mesh& mesh) {
    // Slots are 1-based; a mesh uploaded by an earlier renderer is uploaded again.
    if (mesh.gpuOwner != generation_) {
        mesh.gpuHandle = NewMeshSlot();
        mesh.gpuOwner = generation_;
        mesh.gpuRevision = 0;
    }
    GpuMesh& g = meshes_[mesh.gpuHandle - 1];
    if (mesh.gpuRevision == mesh.Revision()) return g;
    // Interleaved in place: the moving batches upload every frame.
    std::vector<float>& data = scratch_;
    const std::size_t count = mesh.positions.size();
    const std::size_t withNormals = std::min(count, mesh.normals.size());
    const std::size_t withUvs = std::min(count, mesh.uvs.size());
    const std::size_t withColours = std::min(count, mesh.colors.size());
    const bool coloured = withColours > 0;
    const std::size_t stride = coloured ? 12 : 8;
    data.resize(count * stride);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = data.data() + i * stride;
        const glm::vec3& p = mesh.positions[i];
        const glm::vec3 n = i < withNormals ? mesh.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < withUvs ? mesh.uvs[i] : glm::vec2(0);
        v[0] = p.x, v[1] = p.y, v[2] = p.z;
        v[3] = n.x, v[4] = n.y, v[5] = n.z;
        v[6] = uv.x, v[7] = uv.y;
        if (!coloured) continue;
        const glm::vec4 c = i < withColours ? mesh.colors[i] : glm::vec4(1.0f);
        v[8] = c.r, v[9] = c.g, v[10] = c.b, v[11] = c.a;
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    if (coloured != g.coloured) {
        if (coloured) {
            FloatAttributes({3, 3, 2, 4});  // position, normal, uv, colour
        } else {
            FloatAttributes({3, 3, 2});
            glDisableVertexAttribArray(3);
        }
        g.coloured = coloured;
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    data.clear();
    g.indexCount = static_cast<int>(mesh.indices.size());
    mesh.gpuRevision = mesh.Revision();
    ++meshUploads_;
    return g;
}

unsigned GlRenderer::NewMeshSlot() {
    GpuMesh g;
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ebo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    FloatAttributes({3, 3, 2});  // position, normal, uv
    glBindVertexArray(0);
    ++residentMeshes_;
    if (!freeMeshSlots_.empty()) {
        const unsigned slot = freeMeshSlots_.back();
        freeMeshSlots_.pop_back();
        meshes_[slot - 1] = g;
        return slot;
    }
    meshes_.push_back(g);
    return static_cast<unsigned>(meshes_.size());
}

void GlRenderer::FreeMeshSlot(unsigned slot) {
    if (slot == 0 || slot > meshes_.size() || meshes_[slot - 1].vao == 0) return;
    DeleteGpuMesh(meshes_[slot - 1]);
    meshes_[slot - 1] = {};
    freeMeshSlots_.push_back(slot);
    --residentMeshes_;
}

void GlRenderer::DeleteGpuMesh(const GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ebo);
}

void GlRenderer::DrawScene(Camera& camera, const Viewport& vp, const SceneLists& lists,
                           bool cleared) {
    glViewport(vp.x, vp.y, vp.width, vp.height);
    if (!cleared) {
        glScissor(vp.x, vp.y, vp.width, vp.height);
        glEnable(GL_SCISSOR_TEST);
        Clear(camera.backgroundColor);
        glDisable(GL_SCISSOR_TEST);
    }
    UseLit(camera, vp);
    DrawModels(lists.meshes);
    glDisable(GL_CULL_FACE);
    DrawSprites(lists);
    DrawParticles(lists, camera);
    glDisable(GL_DEPTH_TEST);
}

// Scenes are built back to front (ground, then what stands on it), so the opaque models that
// lead the list are drawn in reverse, passing depth ties: the nearest fragment still wins and a
// tie still goes to the model (or material) first in scene order, so the picture is the same,
// while the depth test now rejects most hidden fragments before they are shaded. What follows
// the first blended model keeps its order, since ties with what came before would flip.
void GlRenderer::DrawModels(const std::vector<MeshRenderer*>& meshes) {
    std::size_t opaque = 0;
    while (opaque < meshes.size() && IsOpaque(*meshes[opaque])) ++opaque;
    glDepthFunc(GL_LEQUAL);
    for (std::size_t i = opaque; i-- > 0;) {
        const MeshRenderer& m = *meshes[i];
        if (!m.mesh || !m.sharedMaterial() || !InView(m)) continue;
        const auto& extras = m.extraMaterials();
        for (std::size_t e = extras.size(); e-- > 0;) {
            if (extras[e]) DrawMesh(m, *extras[e]);
        }
        DrawMesh(m, *m.sharedMaterial());
    }
    glDepthFunc(GL_LESS);
    for (std::size_t i = opaque; i < meshes.size(); ++i) {
        if (meshes[i]->mesh && InView(*meshes[i])) DrawWithMaterials(*meshes[i]);
    }
}

// The software rasterizer shades every vertex and sets up every triangle it is given, seen or
// not: a model wholly outside the view is left out before it costs that.
bool GlRenderer::InView(const MeshRenderer& renderer) const {
    // A merged mesh whose parts are all gone has nothing to show.
    if (renderer.mesh->indices.empty()) return false;
    const Mesh::Bounds& local = renderer.mesh->LocalBounds();
    const glm::mat4& model = ModelMatrix(renderer);
    const glm::vec3 centre = glm::vec3(model * glm::vec4(local.centre, 1.0f));
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    const float radius = local.radius * scale;
    for (const glm::vec4& plane : frustum_) {
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}

void GlRenderer::UseLit(const Camera& camera, const Viewport& vp) {
    const float aspect = static_cast<float>(vp.width) / static_cast<float>(std::max(vp.height, 1));
    viewProjection_ = camera.ProjectionMatrix(aspect) * camera.ViewMatrix();
    // The clip volume's six sides as world planes, normals inward, unit length.
    const glm::mat4 t = glm::transpose(viewProjection_);
    frustum_ = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
    for (glm::vec4& plane : frustum_) plane /= glm::length(glm::vec3(plane));
    cameraPosition_ = camera.transform().Position();
    cameraForward_ = camera.transform().Forward();

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Our meshes wind counter-clockwise seen from outside in a left-handed world; the Z flip
    // of the view matrix mirrors that.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // Each lit program takes these when a model first draws with it under this camera.
    litInUse_ = nullptr;
    ++litPass_;
    fogged_ = RenderSettings::Current().fog;
}

GlRenderer::Program& GlRenderer::UseLitFor(bool textured, bool lit, bool coloured) {
    const unsigned variant = (textured ? kTextured : 0u) | (lit ? kLit : 0u) |
                             (fogged_ ? kFogged : 0u) | (coloured ? kColoured : 0u);
    Program& p = lit_[variant];
    if (p.id == 0) {
        std::string defines;
        if (variant & kTextured) defines += "#define TEXTURED\n";
        if (variant & kLit) defines += "#define LIT\n";
        if (variant & kFogged) defines += "#define FOG\n";
        if (variant & kColoured) defines += "#define COLOURED\n";
        p = Build(shaders::WithDefines(shaders::kLitVertex, defines).c_str(),
                  shaders::WithDefines(shaders::kLitFragment, defines).c_str());
    }
    if (litInUse_ == &p) return p;
    litInUse_ = &p;
    glUseProgram(p.id);
    if (p.pass == litPass_) return p;
    p.pass = litPass_;
    const RenderSettings& settings = RenderSettings::Current();
    glUniformMatrix4fv(p.U("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
    const Light* light = Light::Directional();
    const glm::vec3 dir = light ? light->transform().Forward() : glm::vec3(0, -1, 0);
    const Color lc = light ? light->color : Color::Black();
    const float li = light ? light->intensity : 0.0f;
    glUniform3f(p.U("uLightDirection"), dir.x, dir.y, dir.z);
    glUniform3f(p.U("uLightColor"), lc.r * li, lc.g * li, lc.b * li);
    glUniform3f(p.U("uAmbient"), settings.ambientLight.r, settings.ambientLight.g,
                settings.ambientLight.b);
    glUniform3f(p.U("uCamera"), cameraPosition_.x, cameraPosition_.y, cameraPosition_.z);
    glUniform3f(p.U("uFogColor"), settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
    // Fog by depth along the view, which is linear across a triangle, unlike the distance.
    const float range = std::max(settings.fogEndDistance - settings.fogStartDistance, 0.001f);
    const glm::vec3 plane = cameraForward_ / range;
    glUniform4f(p.U("uFogPlane"), plane.x, plane.y, plane.z,
                -(glm::dot(cameraForward_, cameraPosition_) + settings.fogStartDistance) / range);
    glUniform1i(p.U("uTexture"), 0);
    return p;
}

void GlRenderer::DrawWithMaterials(const MeshRenderer& renderer) {
    if (!renderer.mesh || !renderer.sharedMaterial()) return;
    DrawMesh(renderer, *renderer.sharedMaterial());
    for (const MaterialPtr& extra : renderer.extraMaterials()) {
        if (extra) DrawMesh(renderer, *extra);
    }
}

void GlRenderer::DrawMesh(const MeshRenderer& renderer, const Material& material) {
    const Color c = material.color();
    const bool blended = IsBlended(material);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    }
    const TexturePtr tex = material.mainTexture();
    // Uploaded first: the layout picks the program.
    GpuMesh& g = Upload(*renderer.mesh);
    Program& lit = UseLitFor(tex != nullptr, material.Shader() == ShaderKind::Lit, g.coloured);
    const glm::mat4& model = ModelMatrix(renderer);
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix4fv(lit.U("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(lit.U("uNormalMatrix"), 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform4f(lit.U("uColor"), c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    if (tex) BindTexture(tex.get(), white_.get());
    glBindVertexArray(g.vao);
    glDrawElements(GL_TRIANGLES, g.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCalls_;
    Submitted(g.indexCount / 3);
    if (blended) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

void GlRenderer::UploadDynamic(unsigned vao, const void* vertices, std::size_t vertexBytes,
                               const std::uint32_t* indices, std::size_t indexCount) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicEbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indexCount * sizeof(std::uint32_t)), indices,
                 GL_STREAM_DRAW);
}

void GlRenderer::FlushQuads(const Texture* texture) {
    if (scratchIndices_.empty()) return;
    BindTexture(texture, white_.get());
    UploadDynamic(dynamicVao_, scratch_.data(), scratch_.size() * sizeof(float),
                  scratchIndices_.data(), scratchIndices_.size());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(scratchIndices_.size()), GL_UNSIGNED_INT,
                   nullptr);
    ++drawCalls_;
    Submitted(static_cast<int>(scratchIndices_.size() / 3));
    scratch_.clear();
    scratchIndices_.clear();
}

namespace {
void PushQuad(std::vector<float>& v, std::vector<std::uint32_t>& idx, const glm::vec3 (&p)[4],
              const glm::vec2 (&uv)[4], const glm::vec4& c) {
    const auto base = static_cast<unsigned>(v.size() / 9);
    for (int i = 0; i < 4; ++i) {
        v.insert(v.end(), {p[i].x, p[i].y, p[i].z, uv[i].x, uv[i].y, c.x, c.y, c.z, c.w});
    }
    for (unsigned i : {0u, 1u, 2u, 0u, 2u, 3u}) idx.push_back(base + i);
}
}  // namespace

// Sprites and particles: blended in the scene's depth, without writing it.
void GlRenderer::BeginBillboards() {
    glUseProgram(sprite_.id);
    glUniformMatrix4fv(sprite_.U("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
    glUniform1i(sprite_.U("uTexture"), 0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

void GlRenderer::EndBillboards() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlRenderer::DrawSprites(const SceneLists& lists) {
    if (lists.sprites.empty()) return;
    std::vector<SpriteRenderer*> sorted = lists.sprites;
    std::stable_sort(sorted.begin(), sorted.end(), [this](SpriteRenderer* a, SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        const glm::vec3 da = a->transform().Position() - cameraPosition_;
        const glm::vec3 db = b->transform().Position() - cameraPosition_;
        return glm::dot(da, da) > glm::dot(db, db);
    });
    BeginBillboards();
    for (SpriteRenderer* s : sorted) {
        if (!s->sprite || !s->sprite->texture) continue;
        const Sprite& sp = *s->sprite;
        const Texture& tex = *sp.texture;
        const float w = sp.rect.z / sp.pixelsPerUnit, h = sp.rect.w / sp.pixelsPerUnit;
        const float x0 = -sp.pivot.x * w, y0 = -sp.pivot.y * h;
        const glm::mat4& m = s->transform().LocalToWorldMatrix();
        auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
        const glm::vec3 p[4] = {at(x0, y0), at(x0 + w, y0), at(x0 + w, y0 + h), at(x0, y0 + h)};
        const glm::vec4 uvRect = SpriteUv(sp);
        float u0 = uvRect.x, v0 = uvRect.y, u1 = uvRect.z, v1 = uvRect.w;
        if (s->flipX) std::swap(u0, u1);
        if (s->flipY) std::swap(v0, v1);
        const glm::vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        PushQuad(scratch_, scratchIndices_, p, uv, Premultiply(s->color));
        FlushQuads(&tex);
    }
    EndBillboards();
}

void GlRenderer::DrawParticles(const SceneLists& lists, Camera& camera) {
    if (lists.particles.empty()) return;
    const glm::vec3 right = camera.transform().Right(), up = camera.transform().Up();
    BeginBillboards();
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (ParticleSystem* ps : lists.particles) {
        const glm::mat4& m = ps->transform().LocalToWorldMatrix();
        for (const Particle& p : ps->Particles()) {
            const float size = ps->SizeAt(p) * 0.5f;
            const Color c = ps->ColorAt(p);
            const glm::vec3 centre =
                ps->worldSpace ? p.position : glm::vec3(m * glm::vec4(p.position, 1));
            const glm::vec3 q[4] = {
                centre - right * size - up * size, centre + right * size - up * size,
                centre + right * size + up * size, centre - right * size + up * size};
            PushQuad(scratch_, scratchIndices_, q, uv, Premultiply(c));
        }
        FlushQuads(ps->texture ? ps->texture.get() : dot_.get());
    }
    EndBillboards();
}

}  // namespace platform::render
