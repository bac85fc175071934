// The GL renderer's 2-D pass: the UI's draw list over the scene, and the 3-D models that sit in
// the UI drawn at their place in its order.
#include <cmath>
#include <string>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/GlShaders.h"

namespace platform::render {

void GlRenderer::BeginOverlay(const Viewport& vp) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    overlayProjection_ = glm::ortho(0.0f, static_cast<float>(vp.width), 0.0f,
                                    static_cast<float>(vp.height), -1.0f, 1.0f);
    overlayProgram_ = nullptr;
    glBindVertexArray(overlayVao_);
}

void GlRenderer::UseOverlayProgram(bool textured) {
    // Plain colour skips the sampling: over a screen-wide dim that is most of its cost.
    if (!textured && spritePlain_.id == 0) {
        spritePlain_ =
            Build(shaders::kSpriteVertex,
                  shaders::WithDefines(shaders::kSpriteFragment, "#define UNTEXTURED\n").c_str());
    }
    Program& p = textured ? sprite_ : spritePlain_;
    if (overlayProgram_ == &p) return;
    overlayProgram_ = &p;
    glUseProgram(p.id);
    glUniformMatrix4fv(p.U("uViewProjection"), 1, GL_FALSE, glm::value_ptr(overlayProjection_));
    glUniform1i(p.U("uTexture"), 0);
}

void GlRenderer::ApplyClip(const Viewport& vp, const ClipRect& clip) {
    if (!clip.enabled) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(vp.x + static_cast<int>(std::floor(clip.x)),
              vp.y + static_cast<int>(std::floor(clip.y)), static_cast<int>(std::ceil(clip.width)),
              static_cast<int>(std::ceil(clip.height)));
}

void GlRenderer::DrawOverlay(const Viewport& vp, const DrawList& overlay) {
    if (overlay.Commands().empty()) return;
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // Upload the whole list once, then one draw per command.
    UploadDynamic(overlayVao_, overlay.Vertices().data(),
                  overlay.Vertices().size() * sizeof(DrawVertex), overlay.Indices().data(),
                  overlay.Indices().size());
    BeginOverlay(vp);
    const Camera* litWith = nullptr;
    for (const DrawCommand& cmd : overlay.Commands()) {
        if (cmd.mesh) {
            if (!litWith) {
                // A fresh depth buffer for each run of models: depth sorts a model against
                // itself, while the scene behind and the 2-D under it cannot hide it.
                glEnable(GL_SCISSOR_TEST);
                glScissor(vp.x, vp.y, vp.width, vp.height);
                glClear(GL_DEPTH_BUFFER_BIT);
            }
            if (litWith != cmd.camera) UseLit(*cmd.camera, vp);
            litWith = cmd.camera;
            ApplyClip(vp, cmd.clip);
            DrawWithMaterials(*cmd.mesh);
            continue;
        }
        if (litWith) {
            litWith = nullptr;
            BeginOverlay(vp);
        }
        ApplyClip(vp, cmd.clip);
        UseOverlayProgram(cmd.texture != nullptr);
        if (cmd.texture) BindTexture(cmd.texture, white_.get());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(cmd.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(cmd.firstIndex * sizeof(std::uint32_t)));
        ++drawCalls_;
        Submitted(static_cast<int>(cmd.indexCount / 3));
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

}  // namespace platform::render
