/*
 * Holds the player's profile and mirrors it to the preference store. The constructor reads
 * inventory, currencies, equipped slots, counters and crates, and replaces what is absent or
 * unreadable; item properties arrive separately through asset callbacks, and OnLoaded tells when
 * they are in. Setters write their preference at once, while the inventory and the crate list are
 * rewritten whole and followed by Prefs::Save. The static getters and crate functions reach the
 * store through Live, so CreateSingleton has to come first.
 */
#include "profile/DataManager.h"

#include <cassert>

#include "framework/collections/AssetLoadUtilities.h"
#include "framework/extensions/DebugExtensions.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/AdminKey.h"
#include "profile/BasePrefs.h"
#include "profile/RandomUtilities.h"
#include "profile/StoredText.h"
#include "profile/definitions/PreferenceKeys.h"
#include "profile/definitions/Tags.h"

namespace QuorvaneFighter::Scripts {

using BaseFeatures::Utilities::BasePrefs;
using Definition::PreferenceKeys;
using Definition::Enums::CrateType;
using platform::prefs::Prefs;

namespace {
constexpr int kCrateSlots = 4;

DataManager::ItemModel NewRecord(DataManager::ItemIdentifier id, int ticket, bool unlocked) {
    return DataManager::ItemModel{id, Definition::Enums::ItemRank::普通, 1, ticket, unlocked};
}
}  // namespace

std::function<int()> DataManager::enemyCount_;

// The event lives outside the store, so listeners can subscribe before CreateSingleton and stay
// subscribed when the store is rebuilt.
platform::Event<>& DataManager::OnLoaded() {
    static platform::Event<> event;
    return event;
}

void DataManager::CreateSingleton() {
    // Published only once built: code run from the constructor cannot reach Singleton.
    std::unique_ptr<DataManager> built(new DataManager());
    singleton_ = std::move(built);
}

void DataManager::DestroySingleton() {
    singleton_.reset();
}

// The precondition is checked by an assert, so it is reported in debug builds only.
DataManager& DataManager::Live() {
    assert(singleton_ &&
           "the profile store is used before CreateSingleton or after it was destroyed");
    return *singleton_;
}

DataManager::DataManager() : self_(std::make_shared<DataManager*>(this)) {
    // The asset callbacks may outlast the store. They hold a weak reference, which stops locking
    // once the store and its self_ are gone, so a late callback does nothing.
    std::weak_ptr<DataManager*> self = self_;
    BaseFeatures::AssetLoadUtilities::LoadAssetsAsync<WeaponProperties>(
        Definition::Tags::Label_Data_Weapon,
        [self](std::shared_ptr<WeaponProperties> asset) {
            if (auto s = self.lock()) (*s)->DataWeapons[asset->Id] = std::move(asset);
        },
        [self] {
            auto s = self.lock();
            if (!s) return;
            (*s)->loaded_ = true;
            // Gaps are logged but do not hold up loading; Weapon answers for a missing item with
            // an empty record.
            for (const auto& m : platform::EnumTraits<ItemIdentifier>::members) {
                if (!(*s)->DataWeapons.count(m.value)) {
                    platform::Debug::LogError("Item properties missing for " + std::string(m.name));
                }
            }
            // Comes after loaded_ is set and the properties are in place, so listeners can look
            // items up straight away.
            OnLoaded().Invoke();
        });

    LoadInventory();
    _gold = Prefs::GetInt(PreferenceKeys::GOLD, 0);
    _gem = Prefs::GetInt(PreferenceKeys::GEM, 0);
    _weaponRight = BasePrefs::GetEnum(PreferenceKeys::WEAPON_RIGHT, ItemIdentifier::None);
    _weaponLeft = BasePrefs::GetEnum(PreferenceKeys::WEAPON_LEFT, ItemIdentifier::None);
    _armor = BasePrefs::GetEnum(PreferenceKeys::ARMOR, ItemIdentifier::None);
    _shoe = BasePrefs::GetEnum(PreferenceKeys::SHOE, ItemIdentifier::None);
    _shield = BasePrefs::GetEnum(PreferenceKeys::SHIELD, ItemIdentifier::None);
    _indexEnemy = Prefs::GetInt(PreferenceKeys::INDEX_ENEMY, 0);
    _indexStage = Prefs::GetInt(PreferenceKeys::INDEX_STAGE, 0);
    LoadCrates();
    Guideline = std::make_unique<Tutorial::TutorialData>();
    _preloadAudios = std::make_unique<Audios::PreloadAudios>();
}

DataManager::~DataManager() = default;

// A missing key, unreadable text and a dictionary without the bare hand all run on to the end,
// where the record is added and the result stored. A complete inventory returns early and writes
// nothing.
void DataManager::LoadInventory() {
    // A failed read leaves the dictionary empty, as a first start finds it.
    if (Prefs::HasKey(PreferenceKeys::INVENTORY)) {
        const std::string text = Prefs::GetString(PreferenceKeys::INVENTORY);
        std::string error;
        if (!ProfileJson::ReadInventory(text, ItemDictionary, error)) {
            // The text has to be put aside here, because SaveInventory below overwrites the key.
            KeepUnreadable(PreferenceKeys::INVENTORY, text, error);
        } else if (ItemDictionary.ContainsKey(ItemIdentifier::None)) {
            return;
        } else {
            platform::Debug::LogWarning("The stored inventory lacks the bare hand; it is added");
        }
    }
    // Empty slots read the bare hand's record; without it every lookup would fail.
    ItemDictionary.Set(ItemIdentifier::None, NewRecord(ItemIdentifier::None, 0, true));
    SaveInventory();
}

void DataManager::LoadCrates() {
    if (Prefs::HasKey(PreferenceKeys::DATA_CRATES)) {
        const std::string text = Prefs::GetString(PreferenceKeys::DATA_CRATES);
        std::string error;
        if (ProfileJson::ReadCrates(text, DataCrates, error)) {
            // A short list is padded and keeps its crates: two stored slots become those two plus
            // two empty ones. A longer list is left as it is. The padding reaches the preferences
            // with the next save.
            if (DataCrates.size() < kCrateSlots) {
                platform::Debug::LogWarning("The stored crate list has " +
                                            std::to_string(DataCrates.size()) +
                                            " slots; empty ones are added up to four");
                DataCrates.resize(kCrateSlots);
            }
            return;
        }
        KeepUnreadable(PreferenceKeys::DATA_CRATES, text, error);
    }
    DataCrates.assign(kCrateSlots, CrateModel{});
    // Not SaveCrate: this runs inside the constructor, when singleton_ is not set yet and Live
    // would fail.
    StoreCrates();
}

// The field and the preference are both up to date before the event goes out, so a listener that
// reads the gold back gets the new amount. The event is sent even if the amount did not change.
void DataManager::SetGold(int value) {
    _gold = value;
    Prefs::SetInt(PreferenceKeys::GOLD, value);
    EventSetGold.Invoke(value);
}

void DataManager::SetGem(int value) {
    _gem = value;
    Prefs::SetInt(PreferenceKeys::GEM, value);
    EventSetGem.Invoke(value);
}

// Read from the preferences on each call rather than kept in a field; on until the player has
// chosen.
bool DataManager::IsMusicEnable() const {
    return BasePrefs::GetBool(PreferenceKeys::SETTING_MUSIC, true);
}
void DataManager::SetIsMusicEnable(bool value) {
    BasePrefs::SetBool(PreferenceKeys::SETTING_MUSIC, value);
}
bool DataManager::IsHapticEnable() const {
    return BasePrefs::GetBool(PreferenceKeys::SETTING_HAPTIC, true);
}
void DataManager::SetIsHapticEnable(bool value) {
    BasePrefs::SetBool(PreferenceKeys::SETTING_HAPTIC, value);
}

int DataManager::IndexEnemy() const {
    const int level = Helpers::AdminKey::Level;
    // A level set in the test panel hides the stored counter without changing it. Level 1 gives
    // enemy 0, 10 gives 9, 11 starts again at 0 and 25 gives 4.
    if (level >= 1) return level <= 10 ? level - 1 : (level - 1) % 10;
    return _indexEnemy;
}

// Every call moves the stage on by one, whatever `value` is, so this is to be called once per
// advance and not to restore a saved index.
void DataManager::SetIndexEnemy(int value) {
    ++_indexStage;
    _indexEnemy = value;
    // Until the program hands in its roster the counter does not wrap.
    if (enemyCount_ && value > enemyCount_() - 1) {
        // Past the end the roster starts over rather than wrapping by remainder: with 8 enemies,
        // both 8 and 11 give 0. `value` is reset too, because it is what gets stored below.
        _indexEnemy = 0;
        value = 0;
    }
    Prefs::SetInt(PreferenceKeys::INDEX_ENEMY, value);
    Prefs::SetInt(PreferenceKeys::INDEX_STAGE, _indexStage);
}

int DataManager::IndexStage() const {
    const int level = Helpers::AdminKey::Level;
    // Unlike the enemy, the stage does not wrap: level 25 reads stage 24.
    return level >= 1 ? level - 1 : _indexStage;
}

namespace {
// Keeps the field and its preference in step. Whether the item is owned or fits the slot is left
// to the caller.
void StoreSlot(DataManager::ItemIdentifier& field, const char* key,
               DataManager::ItemIdentifier value) {
    field = value;
    BasePrefs::SetEnum(key, value);
}
}  // namespace

void DataManager::SetWeaponRight(ItemIdentifier value) {
    StoreSlot(_weaponRight, PreferenceKeys::WEAPON_RIGHT, value);
}
void DataManager::SetWeaponLeft(ItemIdentifier value) {
    StoreSlot(_weaponLeft, PreferenceKeys::WEAPON_LEFT, value);
}
void DataManager::SetArmor(ItemIdentifier value) {
    StoreSlot(_armor, PreferenceKeys::ARMOR, value);
}
void DataManager::SetShoe(ItemIdentifier value) {
    StoreSlot(_shoe, PreferenceKeys::SHOE, value);
}
void DataManager::SetShield(ItemIdentifier value) {
    StoreSlot(_shield, PreferenceKeys::SHIELD, value);
}

// Callers get a usable reference even when the id is unknown, the entry is null or the assets have
// not arrived; each such lookup logs an error.
const DataManager::WeaponProperties& DataManager::Weapon(ItemIdentifier id) const {
    auto it = DataWeapons.find(id);
    if (it != DataWeapons.end() && it->second) return *it->second;
    // Never freed: it outlives every caller, and the object registry, at exit.
    static const WeaponProperties* const kMissing = new WeaponProperties();
    platform::Debug::LogError("KeyNotFoundException: no item properties for " +
                              platform::EnumToString(id));
    return *kMissing;
}

// Returns a copy, so changing it has no effect until it goes through SaveItemData. An id without a
// record reads as locked with no tickets, and the lookup does not add it to the dictionary.
DataManager::ItemModel DataManager::Item(ItemIdentifier id) const {
    if (const ItemModel* found = ItemDictionary.Find(id)) return *found;
    platform::Debug::LogError("KeyNotFoundException: no inventory record for " +
                              platform::EnumToString(id));
    return NewRecord(id, 0, false);
}

// These getters follow the slot as it is now; the reference belongs to the item that was equipped
// at the call and does not change with the slot.
const DataManager::WeaponProperties& DataManager::GetDataWeaponLeft() {
    return Live().Weapon(Live()._weaponLeft);
}
const DataManager::WeaponProperties& DataManager::GetDataWeaponRight() {
    return Live().Weapon(Live()._weaponRight);
}
const DataManager::WeaponProperties& DataManager::GetDataArmor() {
    return Live().Weapon(Live()._armor);
}
const DataManager::WeaponProperties& DataManager::GetDataShoe() {
    return Live().Weapon(Live()._shoe);
}
const DataManager::WeaponProperties& DataManager::GetDataShield() {
    return Live().Weapon(Live()._shield);
}
// An empty slot holds None, which LoadInventory makes sure has a record, so it reads as the bare
// hand.
DataManager::ItemModel DataManager::GetPropertiesWeaponLeft() {
    return Live().Item(Live()._weaponLeft);
}
DataManager::ItemModel DataManager::GetPropertiesWeaponRight() {
    return Live().Item(Live()._weaponRight);
}
DataManager::ItemModel DataManager::GetPropertiesArmor() {
    return Live().Item(Live()._armor);
}
DataManager::ItemModel DataManager::GetPropertiesShoe() {
    return Live().Item(Live()._shoe);
}
DataManager::ItemModel DataManager::GetPropertiesShield() {
    return Live().Item(Live()._shield);
}

void DataManager::SaveInventory() {
    Prefs::SetString(PreferenceKeys::INVENTORY, ProfileJson::WriteInventory(ItemDictionary));
    Prefs::Save();
}

// Takes no lock: AddFragment calls it while holding itemLock_, and a std::mutex must not be locked
// twice by the same thread.
void DataManager::SaveItemData(ItemModel item) {
    ItemDictionary.Set(item.Id, item);
    SaveInventory();
}

// True just for the call that unlocks the item. With 10 needed and 7 held, adding 2 stores 9 and
// returns false; adding 4 more makes 13, pays 10, keeps 3 and returns true. After that, fragments
// simply add up.
bool DataManager::AddFragment(ItemIdentifier id, int value) {
    std::lock_guard<std::mutex> lock(itemLock_);
    const int need = Weapon(id).FragmentsToUnlock;
    const ItemModel* found = ItemDictionary.Find(id);
    // The work is done on a copy, so the dictionary changes in a single step when the record is
    // saved.
    ItemModel r = found ? *found : NewRecord(id, 0, false);
    if (r.IsUnlocked || r.Ticket + value < need) {
        r.Ticket += value;
        SaveItemData(r);
        return false;
    }
    r.Ticket = r.Ticket + value - need;
    r.IsUnlocked = true;
    SaveItemData(r);
    return true;
}

// Held and required tickets. An item without a record gives 0 of 0 rather than its real
// requirement, so the second number is not fit to divide by unchecked.
std::pair<int, int> DataManager::GetFragment(ItemIdentifier id) const {
    const ItemModel* found = ItemDictionary.Find(id);
    if (!found) return {0, 0};
    return {found->Ticket, found->RequireTicket(Weapon(id))};
}

void DataManager::UnlockItem(ItemIdentifier id) {
    const ItemModel* found = ItemDictionary.Find(id);
    if (found && found->IsUnlocked) {
        platform::Debug::Log(BaseFeatures::DebugExtensions::AddColor(
            "Item: " + Weapon(id).Name + " unlocked!", "orange"));
        return;
    }
    ItemModel r = found ? *found : NewRecord(id, 0, false);
    // An outright unlock drops the fragments collected so far, whereas AddFragment carries the
    // surplus over. An item already unlocked returned above with its tickets intact.
    r.Ticket = 0;
    r.IsUnlocked = true;
    SaveItemData(r);
}

// The entry point for code that has no store at hand; it writes the live store's whole list.
void DataManager::SaveCrate() {
    Live().StoreCrates();
}

void DataManager::StoreCrates() {
    Prefs::SetString(PreferenceKeys::DATA_CRATES, ProfileJson::WriteCrates(DataCrates));
    Prefs::Save();
}

// Puts a new crate in the first empty slot and saves the list.
CrateType DataManager::TryCollectCrate(int& indexCrate) {
    DataManager& store = Live();
    std::lock_guard<std::mutex> lock(store.crateLock_);
    std::vector<CrateModel>& crates = store.DataCrates;
    for (std::size_t i = 0; i < crates.size(); ++i) {
        if (crates[i].Type != CrateType::NONE) continue;
        // Exotic is tried first and rare only if that fails, so the rare odds apply to what exotic
        // leaves over.
        const CrateType type = Utilities::RandomUtilities::IsCrateExotic() ? CrateType::EXOTIC
                               : Utilities::RandomUtilities::IsCrateRare() ? CrateType::RARE
                                                                           : CrateType::BASIC;
        crates[i].Type = type;
        // The timer fields are not touched: a slot being filled is expected to have been cleared
        // with SetEmpty, which resets them.
        crates[i].IsNew = true;
        SaveCrate();
        indexCrate = static_cast<int>(i);
        return type;
    }
    // Index 0 is also a real slot, so a caller tells a full list by the NONE it gets back, not by
    // the index.
    indexCrate = 0;
    return CrateType::NONE;
}

// Compares addresses, so a copy of a slot would count as another crate, and nullptr asks about the
// whole list. A crate whose time is up is no longer unlocking and does not hold up the next one.
bool DataManager::HasOtherCrateUnlocking(const CrateModel* currentSlot) {
    for (const CrateModel& c : Live().DataCrates) {
        if (&c != currentSlot && c.IsUnlocking()) return true;
    }
    return false;
}

}  // namespace QuorvaneFighter::Scripts
