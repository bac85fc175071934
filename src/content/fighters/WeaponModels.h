#pragma once
// The models of the hand items, one per item file, found by the item's `WeaponTemplate`
// ("weapon_<Id>"). Melee models carry an "ImpactPoint" (where a hit's effect shows); guns a
// "FirePoint" at the muzzle with the muzzle flash on it (a ParticleSystem, not playing). The
// buckler carries an "ImpactPoint" on its face, where a blocked blow sparks.
//
// Model space: the grip at the origin; a blade points along +y, a barrel along +z, and a gun's
// top is +y. The hands' containers turn each class the right way in the fist.
#include <array>
#include <string_view>

#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Content::Fighters {

// Which weapon behaviour the fight puts on the model.
enum class WeaponFamily { Punch = 0, Sword = 1, Gun = 2, MachineGun = 3, Shield = 4 };

struct WeaponModel {
    std::string_view id;            // the item's identifier
    std::string_view templateName;  // its `WeaponTemplate`
    std::string_view name;          // the item's shown name
    WeaponFamily family = WeaponFamily::Punch;
    bool premuzzle = false;        // the muzzle glows through the wind-up
    std::string_view attackSound;  // a `MainCharacter` sound name
};

const std::array<WeaponModel, 19>& WeaponModels();
// Nullptr for a template no model has.
const WeaponModel* FindWeaponModel(std::string_view templateName);
// The point the family strikes or shoots from: "ImpactPoint" or "FirePoint".
std::string_view WeaponPointName(WeaponFamily family);

// Builds the model under `parent`; nullptr, with a log line, for an unknown template.
platform::GameObject* BuildWeaponModel(std::string_view templateName, platform::Transform* parent);

// Registers every model as a prefab in the asset catalogue under its template name, label
// "Weapons".
void RegisterWeaponModels();

}  // namespace QuorvaneFighter::Content::Fighters
