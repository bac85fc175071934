#pragma once
// A headless world with a fresh profile in its data folder and a small synthetic item table:
// every item needs `kUnlock` fragments and has two ranks of 3 and 2 levels.
#include <gtest/gtest.h>

#include "platform/assets/AssetCatalogue.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/AdminKey.h"
#include "profile/DataManager.h"
#include "profile/RandomUtilities.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

class ProfileFixture : public ::testing::Test {
  public:
    using ItemIdentifier = QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;
    using ItemRank = QuorvaneFighter::Scripts::Definition::Enums::ItemRank;
    using DataManager = QuorvaneFighter::Scripts::DataManager;
    using WeaponProperties = QuorvaneFighter::Scripts::ScriptableObjs::WeaponProperties;
    static constexpr int kUnlock = 10;

    static std::shared_ptr<WeaponProperties> TwoRankItem(ItemIdentifier id, int unlock) {
        auto p = std::make_shared<WeaponProperties>();
        p->Id = id;
        p->Name = "ITEM " + platform::EnumToString(id);
        p->FragmentsToUnlock = unlock;
        p->Hierarchies.Add(ItemRank::普通, {3, 10, 1.0f, 1, 100, 2});
        p->Hierarchies.Add(ItemRank::RARE, {2, 20, 0.8f, 2, 300, 5});
        p->UpgradeParams.Add(ItemRank::普通, {2, 0.1f, 0, 50, 1});
        p->UpgradeParams.Add(ItemRank::RARE, {4, 0.5f, 1, 100, 2});
        return p;
    }

  protected:
    void SetUp() override {
        store().Open(world.DataDir());
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.Clear();
        for (const auto& m : platform::EnumTraits<ItemIdentifier>::members) {
            const ItemIdentifier id = m.value;
            catalogue.AddGenerated("test/" + std::string(m.name),
                                   [id] { return TwoRankItem(id, kUnlock); }, {"DataWeapon"});
        }
    }

    void TearDown() override {
        DataManager::DestroySingleton();
        DataManager::SetEnemyCount({});
        DataManager::OnLoaded().Clear();
        store().Close();
        platform::assets::AssetCatalogue::Instance().Clear();
        QuorvaneFighter::Scripts::Helpers::AdminKey::Reset();
        QuorvaneFighter::Scripts::Utilities::RandomUtilities::ResetRun();
    }

    // Builds the profile and lets the item table arrive.
    DataManager& Boot() {
        DataManager::CreateSingleton();
        world.StepFrames(2);
        return *DataManager::Singleton();
    }

    // Closes and reopens the store and the profile, as a restart of the game does.
    DataManager& Restart() {
        DataManager::DestroySingleton();
        store().Close();
        store().Open(world.DataDir());
        return Boot();
    }

    static platform::prefs::PreferenceStore& store() {
        return platform::prefs::PreferenceStore::Current();
    }

    HeadlessWorld world;
};

}  // namespace qf::test
