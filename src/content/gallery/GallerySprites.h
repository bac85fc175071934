#pragma once
// The gallery's own shapes, drawn with Cairo: a rounded frame for sliced drawing, a disc, a star
// and a diamond. Plain shapes, so the demo needs nothing from the game's art.
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content::Gallery {

platform::render::SpritePtr RoundedFrame();  // 64 × 64, 20 px sliced borders
platform::render::SpritePtr Disc(const platform::Color& color);
platform::render::SpritePtr Star(const platform::Color& color);
platform::render::SpritePtr Diamond(const platform::Color& color);

}  // namespace QuorvaneFighter::Content::Gallery
