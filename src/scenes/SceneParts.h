#pragma once
// Small helpers for building interface trees in code, in reference units (1080 × 1920).
#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace QuorvaneFighter::Scenes {

// A widget anchored at `anchor` of its parent (pivot defaults to the anchor).
platform::GameObject* Widget(const char* name, platform::Transform& parent, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size);
platform::GameObject* Widget(const char* name, platform::Transform& parent, glm::vec2 anchor,
                             glm::vec2 position, glm::vec2 size, glm::vec2 pivot);
// A widget spanning its whole parent.
platform::GameObject* Fill(const char* name, platform::Transform& parent);

platform::ui::Image* AddImage(platform::GameObject& o, platform::render::SpritePtr sprite,
                              bool sliced = false);
platform::ui::Image* AddColour(platform::GameObject& o, unsigned rgb, float alpha = 1.0f);
platform::ui::Text* AddText(
    platform::GameObject& parent, const char* name, std::string text, float size,
    unsigned rgb = 0xffffff,
    platform::ui::TextAnchor align = platform::ui::TextAnchor::MiddleCenter);
// The same text on `o` itself, for widgets found by name ("btnGold/Text").
platform::ui::Text* MakeText(
    platform::GameObject& o, std::string text, float size, unsigned rgb = 0xffffff,
    platform::ui::TextAnchor align = platform::ui::TextAnchor::MiddleCenter);
platform::ui::Button* AddButton(platform::GameObject& o, std::function<void()> onClick = nullptr);

// A sprite the art catalogue draws, or nothing (with no complaint) when it is not registered,
// as in tests that build the scene without the art.
platform::render::SpritePtr Art(const std::string& address);

// The dark outline colour of the house style; text sits on it for contrast.
inline constexpr unsigned kTextShadow = 0x0b0e22;

}  // namespace QuorvaneFighter::Scenes
