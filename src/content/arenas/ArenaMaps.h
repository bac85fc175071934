#pragma once
// One builder per arena (Arenas.cpp picks by index), and the start they share.
#include "content/arenas/Arenas.h"
#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Content::Arenas {

enum ArenaIndex : int { kRooftop = 0, kNeonStreet = 1, kTempleCourt = 2 };

platform::GameObject* BuildRooftop(platform::Transform* parent);
platform::GameObject* BuildNeonStreet(platform::Transform* parent);
platform::GameObject* BuildTempleCourt(platform::Transform* parent);

// Arena `index`'s "Map_" object under `parent` with its sky, key light and atmosphere.
platform::GameObject* NewArenaMap(ArenaIndex index, platform::Transform* parent);

}  // namespace QuorvaneFighter::Content::Arenas
