#pragma once
// Images that text shows inline with <sprite=N>, by index.
#include <memory>
#include <vector>

#include "platform/render/Sprite.h"

namespace platform::ui {

class SpriteSet : public assets::Asset {
  public:
    std::vector<render::SpritePtr> sprites;
    const render::SpritePtr* At(int index) const {
        return index >= 0 && index < static_cast<int>(sprites.size()) ? &sprites[index] : nullptr;
    }
};

using SpriteSetPtr = std::shared_ptr<SpriteSet>;

}  // namespace platform::ui
