#pragma once
// The toolkit's demo scene "Gallery": every widget kind over a lit 3-D backdrop, and a crate
// model standing on a UI anchor between two canvases. The render tests photograph it, so its
// colours and object names are fixed here.
#include <cstdint>

namespace platform {
class Engine;
}

namespace QuorvaneFighter::Content {

inline constexpr const char* kGalleryScene = "Gallery";

// Registers the scene "Gallery" with the engine.
void RegisterGallery(platform::Engine& engine);

namespace Gallery {

// Opaque colours the render tests look for, 0xRRGGBB.
inline constexpr std::uint32_t kTitleBarColor = 0x1b1f3b;
inline constexpr std::uint32_t kPressColor = 0x2ea043;
inline constexpr std::uint32_t kRadialColor = 0xf28c28;
inline constexpr std::uint32_t kTrackColor = 0x2a2f55;
inline constexpr std::uint32_t kBarColor = 0x27c3d6;
inline constexpr std::uint32_t kSliderFillColor = 0xe5c07b;
inline constexpr std::uint32_t kDropdownColor = 0x3b4a8c;
inline constexpr std::uint32_t kScrollColor = 0x141833;
inline constexpr std::uint32_t kHoleTargetColor = 0xf5d90a;
inline constexpr std::uint32_t kCratePanelColor = 0x3d2b6b;
inline constexpr std::uint32_t kBadgeColor = 0xe0245e;
inline constexpr float kOverlayAlpha = 0.8f;
inline constexpr int kScrollCells = 30;
inline constexpr float kRadialPeriod = 4.0f;  // seconds for one full turn of the fill
// The crate's canvas lies this far in front of the camera; its edge is this share of its
// anchor's height.
inline constexpr float kModelPlaneDistance = 6.0f;
inline constexpr float kCrateSizeOfAnchor = 0.6f;

// Builds the scene into the active scene (the scene builder; tests call it directly).
void Build();

}  // namespace Gallery
}  // namespace QuorvaneFighter::Content
