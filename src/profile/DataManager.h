#pragma once
// The one in-memory owner of the player's profile. Built once at start-up: it reads the whole
// profile from the preference store, writes the first-start values where keys are missing, and
// starts loading the item property table. Every change is written back at once.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core/Event.h"
#include "profile/CrateModel.h"
#include "profile/DataCached.h"
#include "profile/ItemModel.h"
#include "profile/PreloadAudios.h"
#include "profile/ProfileJson.h"
#include "profile/TutorialData.h"
#include "profile/WeaponProperties.h"

namespace QuorvaneFighter::Scripts {

class DataManager {
  public:
    using ItemIdentifier = Definition::Enums::ItemIdentifier;
    using ItemModel = Models::Data::ItemModel;
    using CrateModel = Models::Data::CrateModel;
    using WeaponProperties = ScriptableObjs::WeaponProperties;

    static DataManager* Singleton() { return singleton_.get(); }
    static void CreateSingleton();
    // Drops the instance (tests, and the end of the process).
    static void DestroySingleton();
    // Raised once when the item property table has loaded.
    static platform::Event<>& OnLoaded();
    // The static accessors need the store built: reaching them before `CreateSingleton` or after
    // `DestroySingleton` is a programmer's mistake and asserts.
    static DataCached& Cache() { return Live()._cache; }
    static Audios::PreloadAudios& Audios() { return *Live()._preloadAudios; }

    // Length of the battle scene's enemy list, at which the enemy index wraps. The program
    // hands in the content roster's length at start-up; without one the index never wraps.
    static void SetEnemyCount(std::function<int()> count) { enemyCount_ = std::move(count); }

    platform::Event<int> EventSetGold;
    platform::Event<int> EventSetGem;

    int Gold() const { return _gold; }
    void SetGold(int value);
    int Gem() const { return _gem; }
    void SetGem(int value);
    bool IsEnoughGold(int value) const { return _gold >= value; }
    bool IsEnoughGem(int value) const { return _gem >= value; }

    bool IsMusicEnable() const;
    void SetIsMusicEnable(bool value);
    bool IsHapticEnable() const;
    void SetIsHapticEnable(bool value);

    int IndexEnemy() const;
    void SetIndexEnemy(int value);
    int IndexStage() const;

    ItemIdentifier WeaponRight() const { return _weaponRight; }
    void SetWeaponRight(ItemIdentifier value);
    ItemIdentifier WeaponLeft() const { return _weaponLeft; }
    void SetWeaponLeft(ItemIdentifier value);
    ItemIdentifier Armor() const { return _armor; }
    void SetArmor(ItemIdentifier value);
    ItemIdentifier Shoe() const { return _shoe; }
    void SetShoe(ItemIdentifier value);
    ItemIdentifier Shield() const { return _shield; }
    void SetShield(ItemIdentifier value);

    static const WeaponProperties& GetDataWeaponLeft();
    static const WeaponProperties& GetDataWeaponRight();
    static const WeaponProperties& GetDataArmor();
    static const WeaponProperties& GetDataShoe();
    static const WeaponProperties& GetDataShield();
    static ItemModel GetPropertiesWeaponLeft();
    static ItemModel GetPropertiesWeaponRight();
    static ItemModel GetPropertiesArmor();
    static ItemModel GetPropertiesShoe();
    static ItemModel GetPropertiesShield();

    // The properties of an item; a missing asset is logged and gives an all-zero record.
    const WeaponProperties& Weapon(ItemIdentifier id) const;
    // A copy of the record; a missing one is logged and gives a new locked record.
    ItemModel Item(ItemIdentifier id) const;

    void SaveItemData(ItemModel item);
    bool AddFragment(ItemIdentifier id, int value);
    std::pair<int, int> GetFragment(ItemIdentifier id) const;
    void UnlockItem(ItemIdentifier id);

    static void SaveCrate();
    static Definition::Enums::CrateType TryCollectCrate(int& indexCrate);
    static bool HasOtherCrateUnlocking(const CrateModel* currentSlot);

    std::map<ItemIdentifier, std::shared_ptr<WeaponProperties>> DataWeapons;
    Inventory ItemDictionary;
    std::vector<CrateModel> DataCrates;
    std::unique_ptr<Tutorial::TutorialData> Guideline;

    // Whether the property table has arrived.
    bool IsLoaded() const { return loaded_; }

    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;
    ~DataManager();

  private:
    DataManager();
    static DataManager& Live();
    void LoadInventory();
    void LoadCrates();
    void SaveInventory();
    void StoreCrates();

    DataCached _cache;
    int _gold = 0;
    int _gem = 0;
    int _indexEnemy = 0;
    int _indexStage = 0;
    ItemIdentifier _weaponRight = ItemIdentifier::None;
    ItemIdentifier _weaponLeft = ItemIdentifier::None;
    ItemIdentifier _armor = ItemIdentifier::None;
    ItemIdentifier _shoe = ItemIdentifier::None;
    ItemIdentifier _shield = ItemIdentifier::None;
    std::unique_ptr<Audios::PreloadAudios> _preloadAudios;
    std::mutex itemLock_;
    std::mutex crateLock_;
    bool loaded_ = false;
    // Lets the asset callbacks that arrive after the store is gone do nothing.
    std::shared_ptr<DataManager*> self_;

    static inline std::unique_ptr<DataManager> singleton_;
    static std::function<int()> enemyCount_;
};

}  // namespace QuorvaneFighter::Scripts
