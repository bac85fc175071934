// The designers' item files against the rules the fight relies on: only machine guns fire
// bursts, a sword strikes once per attack, and the shield's guard has a cooldown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "profile/ItemModel.h"
#include "profile/WeaponProperties.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Enums::ItemClass;
using QuorvaneFighter::Scripts::Definition::Enums::ItemRank;
using QuorvaneFighter::Scripts::Models::Data::ItemModel;
using QuorvaneFighter::Scripts::ScriptableObjs::WeaponProperties;

// Reads the item files from the source assets and holds them to rules the fight depends on.
// ItemFiles parses each JSON file, and ForEveryLevel walks an item upwards, handing each level to
// a check. A broken file fails the test but the remaining files are still read.
std::vector<std::shared_ptr<WeaponProperties>> ItemFiles() {
    std::vector<std::shared_ptr<WeaponProperties>> out;
    for (const auto& entry : std::filesystem::directory_iterator(QF_SOURCE_ASSET_DIR "/items")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto p = QuorvaneFighter::Scripts::ScriptableObjs::ParseWeaponProperties(text.str(), error);
        EXPECT_TRUE(p) << entry.path() << ": " << error;
        if (p) out.push_back(p);
    }
    return out;
}

// Every level of every rank the item can reach.
template <typename F>
void ForEveryLevel(const WeaponProperties& p, F check) {
    ItemModel item{p.Id, ItemRank::普通, 1, 0, true};
    // Ends the walk after 100 steps even if an item's data never reaches its maximum level.
    for (int guard = 0; guard < 100; ++guard) {
        check(item);
        if (item.IsMaxLevel(p)) return;
        // The rank rises before the level does, so the next check sees the new level with the rank
        // it belongs to.
        if (item.IsEvolution(p)) item.Rank = static_cast<ItemRank>(static_cast<int>(item.Rank) + 1);
        ++item.Level;
    }
}

TEST(ItemCombatRules, OnlyMachineGunsHaveAComboAboveOne) {
    const auto items = ItemFiles();
    // Without a minimum count, an empty or wrong folder would let the loop pass with nothing
    // checked.
    ASSERT_GE(items.size(), 24u);
    for (const auto& p : items) {
        ForEveryLevel(*p, [&](const ItemModel& item) {
            // Combo depends on rank and level, so a file may start at 1 and break the rule only
            // after upgrades.
            if (item.Combo(*p) > 1) {
                EXPECT_TRUE(p->Class == ItemClass::GUN && p->IsMultiShot)
                    << p->Name << " fires bursts without being a machine gun";
            }
            if (p->Class == ItemClass::SWORD) {
                EXPECT_EQ(item.Combo(*p), 1) << p->Name;
            }
        });
    }
}

TEST(ItemCombatRules, TheShieldsGuardAlwaysHasACooldown) {
    for (const auto& p : ItemFiles()) {
        // The other classes have no guard, so their cooldown is not judged here.
        if (p->Class != ItemClass::SHIELD) continue;
        ForEveryLevel(*p, [&](const ItemModel& item) {
            EXPECT_GT(item.Cooldown(*p), 0.0f) << p->Name << " level " << item.Level;
        });
    }
}

}  // namespace
}  // namespace qf::test
