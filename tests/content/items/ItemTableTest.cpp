// The designers' item table as the game loads it.
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "content/items/EnemyRoster.h"
#include "platform/assets/AssetCatalogue.h"
#include "profile/ItemModel.h"
#include "profile/ProfileBoot.h"
#include "profile/definitions/Const.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Enums::ItemClass;
using QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;
using QuorvaneFighter::Scripts::Definition::Enums::ItemRank;
using QuorvaneFighter::Scripts::Models::Data::ItemModel;
using QuorvaneFighter::Scripts::ScriptableObjs::WeaponProperties;

// Loads the whole table afresh for each test, from the source assets, and indexes it by
// identifier.
struct ItemTable : ::testing::Test {
    HeadlessWorld world;
    std::map<ItemIdentifier, std::shared_ptr<WeaponProperties>> items;

    // The order matters: old registrations are cleared, the root is pointed at the source assets,
    // the items are registered and only then requested by label. The callback fills the map as
    // assets arrive, and the two frames give the load time to finish before a test body reads it.
    void SetUp() override {
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.Clear();
        catalogue.SetRoot(QF_SOURCE_ASSET_DIR);
        QuorvaneFighter::Scripts::RegisterItemAssets();
        catalogue.LoadAssetsAsync<WeaponProperties>(
            "DataWeapon", [this](std::shared_ptr<WeaponProperties> p) {
                // Checked before the assignment, because operator[] would silently replace the
                // first asset and the duplicate would go unnoticed.
                EXPECT_FALSE(items.count(p->Id))
                    << "two assets for " << platform::EnumToString(p->Id);
                items[p->Id] = p;
            });
        world.StepFrames(2);
    }
    // The root belongs to the singleton and not to the fixture, so without this later tests in the
    // same process would go on reading the source assets.
    void TearDown() override {
        platform::assets::AssetCatalogue::Instance().Clear();
        platform::assets::AssetCatalogue::Instance().SetRoot(
            platform::assets::AssetCatalogue::DefaultRoot());
    }
    // at() throws for an identifier that was not loaded, where operator[] would insert a null
    // pointer and dereference it.
    const WeaponProperties& Item(ItemIdentifier id) { return *items.at(id); }
};

// remove() shifts the kept characters forward and erase() cuts the leftover tail, so "A B C"
// becomes "ABC".
std::string WithoutSpaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

TEST_F(ItemTable, HoldsEveryItemOnceWithoutErrors) {
    // The map holds one entry per identifier, so a size equal to the number of enumerators means
    // that none is absent.
    EXPECT_EQ(items.size(), platform::EnumTraits<ItemIdentifier>::members.size());
    EXPECT_FALSE(world.Logged("skipped"));
}

TEST_F(ItemTable, NamesAreUpperCaseAndNoHandItemNameHidesInAnother) {
    for (const auto& [id, p] : items) {
        EXPECT_FALSE(p->Name.empty());
        // The cast is needed because islower() is undefined for a negative char, which a non-ASCII
        // byte can be.
        for (char ch : p->Name)
            EXPECT_FALSE(std::islower(static_cast<unsigned char>(ch))) << p->Name;
        for (const auto& [other, q] : items) {
            // Relies on the order of ItemClass: the classes held in a hand come no later than GUN.
            const bool hands = p->Class <= ItemClass::GUN && q->Class <= ItemClass::GUN;
            // Each pair is visited in both orders, so a short name inside a longer one is found
            // whichever comes first. Two different items with equal names fail as well, since
            // find() then returns 0.
            if (id != other && hands) {
                EXPECT_EQ(WithoutSpaces(q->Name).find(WithoutSpaces(p->Name)), std::string::npos)
                    << p->Name << " is inside " << q->Name;
            }
        }
    }
}

TEST_F(ItemTable, ClassesFollowTheIdentifiersAndRanksStayWithinTheColourTable) {
    for (const auto& [id, p] : items) {
        const std::string name = platform::EnumToString(id);
        // rfind(prefix, 0) == 0 asks whether the name starts with the prefix, so Gun005 gives GUN.
        // Names that match no prefix are expected to be shields, which means a new kind of
        // identifier needs its own branch here.
        const ItemClass expected = id == ItemIdentifier::None         ? ItemClass::BARE_HAND
                                   : name.rfind("Sword", 0) == 0      ? ItemClass::SWORD
                                   : name.rfind("Gun", 0) == 0        ? ItemClass::GUN
                                   : name.rfind("Armor_Body", 0) == 0 ? ItemClass::ARMOR
                                   : name.rfind("Armor_Shoe", 0) == 0 ? ItemClass::SHOE
                                                                      : ItemClass::SHIELD;
        EXPECT_EQ(p->Class, expected) << name;
        for (const auto& h : p->Hierarchies.Entries) {
            EXPECT_TRUE(QuorvaneFighter::Scripts::Definition::Const::ColorTextRanks().count(h.key))
                << name;
        }
        // The bare hand is exempt from having a fragment price.
        if (id != ItemIdentifier::None) {
            EXPECT_GT(p->FragmentsToUnlock, 0) << name;
        }
    }
}

TEST_F(ItemTable, TheBareHandIsAtItsMaximumFromTheStart) {
    const ItemModel fist{ItemIdentifier::None, ItemRank::普通, 1, 0, true};
    EXPECT_TRUE(fist.IsMaxLevel(Item(ItemIdentifier::None)));
}

TEST_F(ItemTable, OnlyTheMachineGunFamilyFiresBursts) {
    // A burst gun carries two marks, a Combo above 1 and the IsMultiShot flag. Both are compared
    // with this list, so changing one without the other fails, and a new burst gun has to be added
    // here.
    const std::set<ItemIdentifier> bursts{ItemIdentifier::Gun005, ItemIdentifier::Gun009,
                                          ItemIdentifier::Gun012};
    for (const auto& [id, p] : items) {
        if (p->Class != ItemClass::GUN) continue;
        const int combo = p->Hierarchies[ItemRank::普通].Combo;
        EXPECT_EQ(combo > 1, bursts.count(id) == 1) << p->Name;
        EXPECT_EQ(p->IsMultiShot, bursts.count(id) == 1) << p->Name;
        EXPECT_GT(p->FireRate, 0.0f) << p->Name;
    }
}

// Weapons are compared by damage per second: damage times combo over cooldown. Damage 10 with
// combo 3 and cooldown 1.5 gives 20. Each weapon is walked from its first level to its maximum,
// and the rate must rise strictly at each step.
TEST_F(ItemTable, EveryWeaponBeatsTheFistAndGrowsWithEveryStep) {
    const auto& fist = Item(ItemIdentifier::None).Hierarchies[ItemRank::普通];
    const float fistRate = static_cast<float>(fist.Damage * fist.Combo) / fist.Cooldown;
    for (const auto& [id, p] : items) {
        if (id == ItemIdentifier::None || p->Class > ItemClass::GUN) continue;
        ItemModel item{id, ItemRank::普通, 1, 0, true};
        float previous = 0.0f;
        // Stops the walk if the maximum is never reached. The guard is raised only when IsMaxLevel
        // is false, so 50 upgrades pass, while a 51st attempt leaves it at 51 and fails the check
        // after the loop.
        int guard = 0;
        while (true) {
            const float rate =
                static_cast<float>(item.Damage(*p) * item.Combo(*p)) / item.Cooldown(*p);
            EXPECT_GT(rate, fistRate) << p->Name;
            EXPECT_GT(rate, previous) << p->Name << " level " << item.Level;
            EXPECT_GT(item.Cooldown(*p), 0.2f) << p->Name;
            previous = rate;
            if (item.IsMaxLevel(*p) || ++guard > 50) break;
            // Asked before the level goes up, so the answer is about the level just measured. An
            // evolution raises the rank as well as the level, and the cast needs the ranks to be
            // consecutive numbers.
            if (item.IsEvolution(*p))
                item.Rank = static_cast<ItemRank>(static_cast<int>(item.Rank) + 1);
            ++item.Level;
        }
        EXPECT_LE(guard, 50);
    }
}

TEST(EnemyRoster, HasTheTenEnemiesOfTheBattleScene) {
    EXPECT_EQ(QuorvaneFighter::Content::kEnemyRoster.size(), 10u);
    // The first and last names pin the ends of the roster, so a reordering that moves either one
    // is noticed even though the count stays the same.
    EXPECT_EQ(QuorvaneFighter::Content::kEnemyRoster.front(), "BRAWLER");
    EXPECT_EQ(QuorvaneFighter::Content::kEnemyRoster.back(), "OVERLORD");
}

}  // namespace
}  // namespace qf::test
