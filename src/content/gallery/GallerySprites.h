#pragma once
// The gallery's own plain shapes, drawn with Cairo: a rounded frame for sliced drawing, a disc and
// a star. The game's art supplies the icons.
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content::Gallery {

platform::render::SpritePtr RoundedFrame();  // 64 × 64, 20 px sliced borders
platform::render::SpritePtr Disc(const platform::Color& color);
platform::render::SpritePtr Star(const platform::Color& color);

}  // namespace QuorvaneFighter::Content::Gallery
