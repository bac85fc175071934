#pragma once
// The lucky spin: a half dial of gold multipliers and the needle that swings over it.
//
// Angles are those the needle reports about its forward axis: 0° points right, 90° straight up,
// 180° left (counter-clockwise on screen). The needle sprite points right from its pivot, which
// is set on the sprite at the hub; the dial's pivot is its centre, near the bottom edge. Shown
// at 1:1 on the 1080 × 1920 reference, with both pivots on the same point, the tip reaches the
// sectors' outer band.
#include <array>

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content {

struct SpinSector {
    float fromDeg, toDeg;
    int multiplier;
};

// The dial as the victory screen pays it out: 2 at both ends, 5 straight up.
inline constexpr std::array<SpinSector, 7> kSpinSectors{{
    {0.0f, 16.5f, 2},
    {16.5f, 42.0f, 3},
    {42.0f, 72.0f, 4},
    {72.0f, 108.0f, 5},
    {108.0f, 138.0f, 4},
    {138.0f, 163.5f, 3},
    {163.5f, 180.0f, 2},
}};

struct DialGeometry {
    int width, height;
    double centreX, centreY;  // texture pixels from the top-left
    double innerRadius, outerRadius;
};
inline constexpr DialGeometry kDial{960, 520, 480, 480, 130, 440};

inline constexpr const char* kSpinDialAddress = "Spin/Dial";
inline constexpr const char* kSpinNeedleAddress = "Spin/Needle";

platform::Color SpinSectorColor(int multiplier);
platform::render::SpritePtr DrawSpinDial();
platform::render::SpritePtr DrawSpinNeedle();

}  // namespace QuorvaneFighter::Content
