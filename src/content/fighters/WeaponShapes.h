#pragma once
// The shapes of each hand item's model (see WeaponModels.h for the model space).
#include "content/fighters/WeaponModels.h"

namespace QuorvaneFighter::Content::Fighters {

platform::GameObject* BuildWeaponShape(const WeaponModel& model, platform::Transform* parent);

}  // namespace QuorvaneFighter::Content::Fighters
