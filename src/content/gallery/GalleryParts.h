#pragma once
// The two halves of the gallery scene.
#include "platform/core/Color.h"

namespace QuorvaneFighter::Content::Gallery {

// The camera, light, fog, primitives, particles and a sprite, with a post pass on the camera.
void BuildWorld();
// The canvas with every widget kind.
void BuildCanvas();

platform::Color FromHex(unsigned rgb, float alpha = 1.0f);

}  // namespace QuorvaneFighter::Content::Gallery
