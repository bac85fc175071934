#pragma once
// The fighter who stands on the home screen: a chunky low-poly figure whose parts carry the names
// the screen controller dresses (armour, shoulder plates, shoes) and whose hands hold one model
// of every hand item, all hidden until one is equipped.
#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Content {

inline constexpr const char* kHomeCharacterName = "PlayerOnUI";

// Builds the figure as a root object with its feet at its origin, facing +z.
platform::GameObject* BuildHomeCharacter();

}  // namespace QuorvaneFighter::Content
