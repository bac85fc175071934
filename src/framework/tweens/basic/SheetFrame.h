#pragma once
// Which sprite of a sheet a factor shows: equal slices of 0..1, the last slice also taking 1
// and anything past it. Factors below 0 show the first sprite instead of indexing before it.
#include <vector>

#include "platform/render/Sprite.h"

namespace BaseFeatures::DOAnimations::Basic {

inline int SheetFrame(float evaluate, float intervalPerFrame, std::size_t count) {
    const int last = static_cast<int>(count) - 1;
    if (!(evaluate > 0.0f)) return 0;
    const float slice = evaluate / intervalPerFrame;
    if (slice >= static_cast<float>(last)) return last;
    return static_cast<int>(slice);
}

using SpriteSheet = std::vector<platform::render::SpritePtr>;

}  // namespace BaseFeatures::DOAnimations::Basic
