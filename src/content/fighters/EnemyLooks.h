#pragma once
// How each of the ten enemies looks and fights, in the order of the battle scene's list.
#include <array>
#include <string_view>

namespace QuorvaneFighter::Content::Fighters {

enum class EnemyAttack { Melee = 0, LightBullets = 1, HeavyBullets = 2 };

enum class Headwear { Bald = 0, Mask, Horns, Hat, Helmet, Visor, Topknot, HornedHelm, Crown };

struct EnemyLook {
    std::string_view name;
    EnemyAttack attack = EnemyAttack::Melee;
    float scale = 1.0f;  // of the whole figure
    float girth = 1.0f;  // of the torso and limbs across
    unsigned skin = 0xe0a878;
    unsigned top = 0xd33a3a;     // shirt, armour or robe
    unsigned bottom = 0x2a3f7a;  // trousers
    unsigned accent = 0xffc83d;  // belt, trims, eyes
    unsigned gloves = 0x2b2b33;
    Headwear head = Headwear::Bald;
    bool robe = false;  // a skirt of cloth from the waist
    bool cape = false;
};

const std::array<EnemyLook, 10>& EnemyLooks();

inline bool IsRanged(const EnemyLook& look) {
    return look.attack != EnemyAttack::Melee;
}

}  // namespace QuorvaneFighter::Content::Fighters
