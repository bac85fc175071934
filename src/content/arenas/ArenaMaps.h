#pragma once
// One builder per arena (Arenas.cpp picks by index).
#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Content::Arenas {

platform::GameObject* BuildRooftop(platform::Transform* parent);
platform::GameObject* BuildNeonStreet(platform::Transform* parent);
platform::GameObject* BuildTempleCourt(platform::Transform* parent);

}  // namespace QuorvaneFighter::Content::Arenas
