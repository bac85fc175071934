/*
 * Registers the demo scene with the engine and builds it in three steps: backdrop world, widget
 * canvas, then crate model.
 */
#include "content/gallery/Gallery.h"

#include "content/gallery/GalleryParts.h"
#include "platform/core/Engine.h"

namespace QuorvaneFighter::Content {

namespace Gallery {

void Build() {
    BuildWorld();
    BuildCanvas();
    BuildModel();
}

}  // namespace Gallery

void RegisterGallery(platform::Engine& engine) {
    engine.RegisterScene(kGalleryScene, [] { Gallery::Build(); });
}

}  // namespace QuorvaneFighter::Content
