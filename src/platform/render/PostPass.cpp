/*
 * Lets a scene be drawn into a texture, then copies that texture to the screen through the post
 * shader. Begin makes or resizes the target and leaves it bound for the scene; Finish binds the
 * default framebuffer again, sets the uniforms from the material and draws one triangle. Begin
 * must therefore come before Finish, with the scene's drawing between them. The uniform locations
 * are looked up once, in the constructor, and hold as long as the program is not relinked.
 */
#include "platform/render/PostPass.h"

#include <epoxy/gl.h>
#include <glm/vec4.hpp>

#include "platform/core/Log.h"
#include "platform/render/Material.h"

namespace platform::render {

PostPass::PostPass(unsigned program) : program_(program) {
    glGenVertexArrays(1, &vao_);
    at_.source = Uniform("uSource");
    at_.amount = Uniform("uAmount");
    at_.frame = Uniform("uFrame");
    at_.pixel = Uniform("uPixel");
    at_.tint = Uniform("uTint");
    at_.frameOn = Uniform("uFrameOn");
    at_.pixelOn = Uniform("uPixelOn");
}

PostPass::~PostPass() {
    glDeleteVertexArrays(1, &vao_);
    // The three names are generated together, so fbo_ stands for all of them; it is still 0 if
    // Begin never ran.
    if (fbo_) {
        glDeleteFramebuffers(1, &fbo_);
        glDeleteTextures(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }
}

int PostPass::Uniform(const char* name) const {
    return glGetUniformLocation(program_, name);
}

void PostPass::Begin(int width, int height) {
    if (!fbo_ || width != width_ || height != height_) MakeTarget(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
}

void PostPass::MakeTarget(int width, int height) {
    // A resize keeps the names and only replaces the storage behind them.
    if (!fbo_) {
        glGenFramebuffers(1, &fbo_);
        glGenTextures(1, &color_);
        glGenRenderbuffers(1, &depth_);
    }
    width_ = width;
    height_ = height;
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The pass reads the frame at pixel centres; nearest sampling is exact there and far cheaper
    // for a software rasterizer than filtering every pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Debug::LogError("The post-processing target could not be created");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void PostPass::Finish(const Material& m, const Viewport& vp) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(vp.x, vp.y, vp.width, vp.height);
    // The triangle must overwrite the viewport whatever depth test or blending the scene left on.
    // Both stay off afterwards, so later drawing has to enable what it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glUniform1i(at_.source, 0);
    glUniform1f(at_.amount, m.GetFloat("_Amount"));
    glUniform1f(at_.frame, m.GetFloat("_Frame"));
    const glm::vec4 pixel = m.GetVector("_Pixel");
    glUniform4f(at_.pixel, pixel.x, pixel.y, pixel.z, pixel.w);
    const glm::vec4 tint = m.HasProperty("_Tint") ? m.GetVector("_Tint") : glm::vec4(1, 1, 1, 0);
    glUniform4f(at_.tint, tint.x, tint.y, tint.z, tint.w);
    glUniform1i(at_.frameOn, m.IsKeywordEnabled("FRAME") ? 1 : 0);
    glUniform1i(at_.pixelOn, m.IsKeywordEnabled("PIXEL") ? 1 : 0);
    // No vertex attributes are set up, so the vertex shader has to make the three corners from the
    // vertex index. A core profile still demands a bound vertex array.
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform::render
