/*
 * Resolves an item's template name to its table row, its finished model or, through the asset
 * catalogue, a prefab. The lookups scan one constant table, so a row decides both what can be
 * built and what gets registered. BuildWeaponShape puts the parts together; here a name is looked
 * up and a miss is logged.
 */
#include "content/fighters/WeaponModels.h"

#include <string>

#include "content/fighters/FighterContract.h"
#include "content/fighters/WeaponShapes.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"

namespace QuorvaneFighter::Content::Fighters {

const std::array<WeaponModel, 19>& WeaponModels() {
    using enum WeaponFamily;
    // Built on the first call and kept for the rest of the run, so pointers to rows stay good. The
    // size is part of the type: a row too many won't compile, while a row too few leaves an empty
    // one at the end.
    static const std::array<WeaponModel, 19> models{{
        {"None", "weapon_None", "FIST", Punch, false, "punch"},
        {"Sword001", "weapon_Sword001", "SHORT SWORD", Sword, false, "punch"},
        {"Sword002", "weapon_Sword002", "KATANA", Sword, false, "punch"},
        {"Sword003", "weapon_Sword003", "FLAME BLADE", Sword, false, "punch"},
        {"Sword004", "weapon_Sword004", "THUNDER EDGE", Sword, false, "punch"},
        {"Sword005", "weapon_Sword005", "VOID REAPER", Sword, false, "punch"},
        {"Gun001", "weapon_Gun001", "HANDGUN", Gun, false, "shot_laser"},
        {"Gun002", "weapon_Gun002", "LASER PISTOL", Gun, true, "shot_laser"},
        {"Gun003", "weapon_Gun003", "CANNON", Gun, false, "shot_cannon"},
        {"Gun004", "weapon_Gun004", "REVOLVER", Gun, false, "shot_laser"},
        {"Gun005", "weapon_Gun005", "SMG", MachineGun, false, "shot_laser"},
        {"Gun006", "weapon_Gun006", "SHOTGUN", Gun, false, "shot_cannon"},
        {"Gun007", "weapon_Gun007", "BLASTER", Gun, true, "shot_laser"},
        {"Gun008", "weapon_Gun008", "GOLDEN PISTOL", Gun, false, "shot_laser"},
        {"Gun009", "weapon_Gun009", "MINIGUN", MachineGun, false, "shot_laser"},
        {"Gun010", "weapon_Gun010", "RAILGUN", Gun, true, "shot_laser"},
        {"Gun011", "weapon_Gun011", "ROCKET LAUNCHER", Gun, false, "rocket_launch"},
        {"Gun012", "weapon_Gun012", "PLASMA RIFLE", MachineGun, true, "shot_laser"},
        {"Shield001", "weapon_Shield001", "BUCKLER", Shield, false, "shield"},
    }};
    return models;
}

const WeaponModel* FindWeaponModel(std::string_view templateName) {
    for (const WeaponModel& m : WeaponModels()) {
        // Points into the static table: the caller may keep it and must not free it.
        if (m.templateName == templateName) return &m;
    }
    return nullptr;
}

// Fists, swords and shields share the impact point. A new shooting family has to be added to this
// test, or it gets that point too.
std::string_view WeaponPointName(WeaponFamily family) {
    return family == WeaponFamily::Gun || family == WeaponFamily::MachineGun ? kFirePoint
                                                                             : kImpactPoint;
}

platform::GameObject* BuildWeaponModel(std::string_view templateName, platform::Transform* parent) {
    const WeaponModel* model = FindWeaponModel(templateName);
    if (!model) {
        platform::Debug::LogError("No weapon model is called '" + std::string(templateName) + "'");
        return nullptr;
    }
    return BuildWeaponShape(*model, parent);
}

void RegisterWeaponModels() {
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    for (const WeaponModel& m : WeaponModels()) {
        // The callback captures its own string, so it needs nothing from the loop when the
        // catalogue runs it later.
        const std::string address(m.templateName);
        catalogue.AddPrefab(
            address,
            [address](platform::Transform* parent) { return BuildWeaponModel(address, parent); },
            {"Weapons"});
    }
}

}  // namespace QuorvaneFighter::Content::Fighters
