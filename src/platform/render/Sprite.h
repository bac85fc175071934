#pragma once
// A rectangle of a texture, drawn by images and sprite renderers. The presentation layer owns the
// texture side; game code only passes sprites around and compares them.
#include <memory>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/assets/Asset.h"

namespace platform::render {

class Texture;

class Sprite : public assets::Asset {
  public:
    Sprite() = default;
    explicit Sprite(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0, 0, 0, 0};    // x, y, width, height in texture pixels
    glm::vec2 pivot{0.5f, 0.5f};   // normalized
    glm::vec4 border{0, 0, 0, 0};  // left, bottom, right, top, for sliced drawing
    float pixelsPerUnit = 100.0f;

  private:
    std::string name_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace platform::render
