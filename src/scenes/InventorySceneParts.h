#pragma once
// Small builders the inventory's scene trees share: placed objects, images from the art
// catalogue, labels and buttons in the house style. Positions are reference units (1080 × 1920)
// from the parent's top-left corner.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace QuorvaneFighter::Scenes::Parts {

struct Box {
    float x, top, width, height;
};

// The drawn piece at `address`; nullptr (no log) when the art is not registered, as in tests.
platform::render::SpritePtr Art(const std::string& address);
platform::Color Hex(unsigned rgb, float alpha = 1.0f);

platform::GameObject* Element(const std::string& name, platform::Transform* parent, Box b);
// Anchored at the parent's top centre; `centre` is the object's centre from there, +y up.
platform::GameObject* Centred(const std::string& name, platform::Transform* parent,
                              glm::vec2 centre, glm::vec2 size);
platform::GameObject* FullScreen(const std::string& name, platform::Transform* parent);

platform::ui::Image* AddImage(platform::GameObject* o, const platform::render::SpritePtr& sprite,
                              platform::Color colour = platform::Color::White());
// Nine-sliced at the reference's pixel size.
platform::ui::Image* AddSliced(platform::GameObject* o, const std::string& address,
                               platform::Color colour = platform::Color::White());
platform::ui::Text* AddText(platform::GameObject* o, std::string text, float size,
                            platform::ui::TextAnchor align = platform::ui::TextAnchor::MiddleCenter,
                            unsigned rgb = 0xffffff, bool bold = true);
// A text child spanning its parent.
platform::ui::Text* AddLabel(
    platform::GameObject* parent, const std::string& name, std::string text, float size,
    platform::ui::TextAnchor align = platform::ui::TextAnchor::MiddleCenter,
    unsigned rgb = 0xffffff);
// A sliced button with a centred caption named "Text".
platform::ui::Button* AddButton(platform::GameObject* o, const std::string& spriteAddress,
                                std::string caption, float size = 46);
// A display-only bar: a dark track, a coloured fill; the player cannot drag it.
platform::ui::Slider* AddBar(platform::GameObject* o, unsigned fillRgb);
// The round red close button at the top-right corner of `parent`.
platform::ui::Button* AddCloseButton(platform::GameObject* parent, float inset = 24);

}  // namespace QuorvaneFighter::Scenes::Parts
