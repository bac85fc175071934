#pragma once
// A camera's full-screen pass: the scene is drawn into an offscreen target the size of the
// viewport, which is then copied to the screen through the camera's post material (the glitch's
// "_Amount", "_Frame", "_Pixel" and keywords "FRAME", "PIXEL"; a grade by "_Tint"). A camera
// without a post material never touches it, so a plain frame costs nothing extra. Needs a current
// GL context for its whole life.
#include "platform/render/Renderer.h"

namespace platform::render {

class Material;

class PostPass {
  public:
    // `program` is the linked post shader; the pass uses it but does not own it.
    explicit PostPass(unsigned program);
    ~PostPass();
    PostPass(const PostPass&) = delete;
    PostPass& operator=(const PostPass&) = delete;

    // Binds the offscreen target, made or resized to width × height; the scene draws into it at
    // the origin. The target's depth is its own.
    void Begin(int width, int height);
    // Copies the target onto the default framebuffer's `viewport` through `material`.
    void Finish(const Material& material, const Viewport& viewport);

    // The target's size, 0 × 0 before the first Begin.
    int TargetWidth() const { return width_; }
    int TargetHeight() const { return height_; }

  private:
    void MakeTarget(int width, int height);
    int Uniform(const char* name) const;

    unsigned program_ = 0;
    unsigned vao_ = 0;
    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    struct Locations {
        int source = -1, amount = -1, frame = -1, pixel = -1, tint = -1, frameOn = -1, pixelOn = -1;
    } at_;
};

}  // namespace platform::render
