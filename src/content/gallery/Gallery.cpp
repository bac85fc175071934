#include "content/gallery/Gallery.h"

#include "content/gallery/GalleryParts.h"
#include "platform/core/Engine.h"

namespace QuorvaneFighter::Content {

namespace Gallery {

platform::Color FromHex(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

void Build() {
    BuildWorld();
    BuildCanvas();
}

}  // namespace Gallery

void RegisterGallery(platform::Engine& engine) {
    engine.RegisterScene(kGalleryScene, [] { Gallery::Build(); });
}

}  // namespace QuorvaneFighter::Content
