#pragma once
// What a frame is drawn with. The GPU renderer draws the loaded scenes' cameras, meshes, sprites
// and particles, then the 2-D draw list on top; the null renderer draws nothing, for headless runs.
#include <memory>

#include "platform/render/DrawList.h"

namespace platform::render {

struct Viewport {
    int x = 0, y = 0, width = 540, height = 960;  // framebuffer pixels
};

class Renderer {
  public:
    virtual ~Renderer() = default;
    // Lists what the loaded scenes will draw, after the step and before the last frame is shown,
    // so that this work runs while a software rasterizer still draws that frame. RenderScene
    // lists the scenes itself when this did not run since the last RenderScene.
    virtual void PrepareScene() {}
    // Called first in a frame's drawing (or before its step), with the whole drawable and the
    // game's viewport in it: a renderer may start there what needs nothing more, the clear.
    virtual void BeginFrame(const Viewport& /*drawable*/, const Viewport& /*viewport*/) {}
    // The loaded scenes through the main camera, all but the models under an `OverlayRoot`.
    virtual void RenderScene(const Viewport& viewport) = 0;
    // The 2-D draw list over the scene. Between the two a software rasterizer may already be
    // drawing the scene, so the game builds its UI's list there.
    virtual void RenderOverlay(const Viewport& viewport, const DrawList& overlay) = 0;
    void RenderFrame(const Viewport& viewport, const DrawList& overlay) {
        RenderScene(viewport);
        RenderOverlay(viewport, overlay);
    }
};

class NullRenderer final : public Renderer {
  public:
    void RenderScene(const Viewport&) override {}
    void RenderOverlay(const Viewport&, const DrawList&) override {}
};

}  // namespace platform::render
