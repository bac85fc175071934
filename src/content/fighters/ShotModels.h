#pragma once
// What flies and what flashes: the look of each gun's shot, the enemies' light and heavy bullets
// and the spark of a hit. Models only, pointing along +z; the fight puts its projectile, body and
// collider on them (or on their copies in its pools).
#include <string_view>

#include "content/fighters/EnemyLooks.h"
#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Content::Fighters {

// The shot of the gun whose template this is ("weapon_Gun011" a rocket, …); nullptr, logged, for
// a template that does not shoot.
platform::GameObject* BuildShotModel(std::string_view weaponTemplate, platform::Transform* parent);

// An enemy's bullet: a small bright orb (light) or a big burning one (heavy).
platform::GameObject* BuildEnemyBullet(EnemyAttack kind, platform::Transform* parent);

// A burst of sparks that plays once when enabled and disables its object when it is over, so a
// pool can take it back.
platform::GameObject* BuildHitSpark(platform::Transform* parent, unsigned rgb = 0xffd36e);

}  // namespace QuorvaneFighter::Content::Fighters
