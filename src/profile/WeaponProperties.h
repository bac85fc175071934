#pragma once
// The designers' record of one item: identity, class, name, unlock threshold and the base values
// and growth of every rank it can reach.
#include <filesystem>
#include <memory>
#include <string>

#include "framework/collections/PseudoDictionary.h"
#include "platform/assets/Asset.h"
#include "platform/render/Sprite.h"
#include "profile/definitions/ItemEnums.h"

namespace QuorvaneFighter::Scripts::ScriptableObjs {

class WeaponProperties final : public platform::assets::Asset {
  public:
    struct HierarchyParams {
        int MaxLevel = 0;
        int Damage = 0;  // health for worn items
        float Cooldown = 0.0f;
        int Combo = 0;
        int UpgradePrice = 0;
        int RequireTicket = 0;
    };

    struct LevelParams {
        int AddedDamage = 0;
        float ReducedCooldown = 0.0f;
        int AddedCombo = 0;
        int AddedUpgradePrice = 0;
        int AddedRequireTicket = 0;
    };

    using Rank = Definition::Enums::ItemRank;

    Definition::Enums::ItemIdentifier Id = Definition::Enums::ItemIdentifier::None;
    Definition::Enums::ItemClass Class = Definition::Enums::ItemClass::BARE_HAND;
    std::string Name;
    int EnhanceLevel = 0;
    int FragmentsToUnlock = 0;
    bool IsMultiShot = false;
    float FireRate = 0.0f;
    // Art is made by the presentation side and found by these addresses; `Icon` is filled when
    // the catalogue has the sprite at load time.
    platform::render::SpritePtr Icon;
    std::string IconAddress;
    std::string WeaponTemplate;
    std::string Texture;
    BaseFeatures::PseudoDictionary<Rank, HierarchyParams> Hierarchies;
    BaseFeatures::PseudoDictionary<Rank, LevelParams> UpgradeParams;
};

using WeaponPropertiesPtr = std::shared_ptr<WeaponProperties>;

// The designer file form (JSON, enumerations by member name). Nothing, with `error` set, when
// the file breaks a rule the game relies on.
WeaponPropertiesPtr ParseWeaponProperties(const std::string& text, std::string& error);
// The catalogue loader for type "WeaponProperties": logs what was wrong with a bad file.
platform::assets::AssetPtr LoadWeaponProperties(const std::filesystem::path& file);

}  // namespace QuorvaneFighter::Scripts::ScriptableObjs
