/*
 * Runs the inventory panels on a generated item table and a preference store in the world's data
 * folder. SetUp prepares the store, the asset catalogue, the singletons and the recording host, in
 * that order. Tests then fill the profile through Own and Data(), and OpenInventory or OpenDetail
 * builds the panels on first use. Requests to the home end up in RecordingHost, sounds in a
 * vector, and Find and TextAt read what the canvas shows. The store, the catalogue, the profile
 * and the current host are shared by the whole process, so TearDown clears them for the next test.
 */
#pragma once
// The inventory's panels as the scene builds them, over a fresh profile with a small item table:
// every item needs 10 fragments to unlock and has two ranks of 3 and 2 levels; its class follows
// its name (swords, guns, armour, shoes, the shield). Sounds and the home's calls are recorded.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/tweens/AnimationBehaviour.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/EnumTraits.h"
#include "platform/input/Input.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiFactory.h"
#include "profile/DataManager.h"
#include "scenes/InventoryScene.h"
#include "screens/IInventoryHost.h"
#include "screens/PanelInventory.h"
#include "screens/PanelSelectItem.h"
#include "screens/PopupNotEnough.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

// What the home was asked to do, one line per call ("EquipWeaponLeft Sword001").
class RecordingHost : public QuorvaneFighter::Scripts::UI::IInventoryHost {
  public:
    void EquipWeaponLeft(ItemIdentifier id) override { Note("EquipWeaponLeft", id); }
    void EquipWeaponRight(ItemIdentifier id) override { Note("EquipWeaponRight", id); }
    void DeactiveLeftHand() override { calls.push_back("DeactiveLeftHand"); }
    void DeactiveRightHand() override { calls.push_back("DeactiveRightHand"); }
    void SetArmorActive(bool active) override { calls.push_back(Flag("SetArmorActive", active)); }
    void SetShoeActive(bool active) override { calls.push_back(Flag("SetShoeActive", active)); }
    // The argument is dropped, so the recorded line is the same whatever value is passed.
    void CloseViewCamera(float) override { calls.push_back("CloseViewCamera"); }
    std::vector<std::string> calls;

  private:
    void Note(const char* what, ItemIdentifier id) {
        calls.push_back(std::string(what) + " " + platform::EnumToString(id));
    }
    // Gives lines such as "SetArmorActive on" and "SetShoeActive off".
    static std::string Flag(const char* what, bool on) {
        return std::string(what) + (on ? " on" : " off");
    }
};

class InventoryFixture : public ::testing::Test {
  public:
    using ItemIdentifier = QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;
    using ItemRank = QuorvaneFighter::Scripts::Definition::Enums::ItemRank;
    using ItemClass = QuorvaneFighter::Scripts::Definition::Enums::ItemClass;
    using UiClip = QuorvaneFighter::Scripts::Audios::AudioId::UI;
    using DataManager = QuorvaneFighter::Scripts::DataManager;
    using ItemModel = QuorvaneFighter::Scripts::Models::Data::ItemModel;
    using WeaponProperties = QuorvaneFighter::Scripts::ScriptableObjs::WeaponProperties;
    using PanelInventory = QuorvaneFighter::Scripts::UI::PanelInventory;
    using PanelSelectItem = QuorvaneFighter::Scripts::UI::PanelSelectItem;
    using PopupNotEnough = QuorvaneFighter::Scripts::UI::PopupNotEnough;

    static constexpr int kUnlock = 10;
    // Costs of the first upgrade at the common rank, and of each later level in it.
    static constexpr int kFirstGold = 100, kAddedGold = 50, kFirstTicket = 2, kAddedTicket = 1;

    static ItemClass ClassOf(ItemIdentifier id) {
        const std::string name = platform::EnumToString(id);
        // Searching backwards from position 0 can match at the start alone, which makes this a
        // prefix test. "Armor_Body_001" gives ARMOR and "Armor_Shoe_001" gives SHOE; a name with
        // none of the prefixes falls through to BARE_HAND.
        if (name.rfind("Sword", 0) == 0) return ItemClass::SWORD;
        if (name.rfind("Gun", 0) == 0) return ItemClass::GUN;
        if (name.rfind("Armor_Body", 0) == 0) return ItemClass::ARMOR;
        if (name.rfind("Armor_Shoe", 0) == 0) return ItemClass::SHOE;
        if (name.rfind("Shield", 0) == 0) return ItemClass::SHIELD;
        return ItemClass::BARE_HAND;
    }

    static std::shared_ptr<WeaponProperties> MakeItem(ItemIdentifier id) {
        auto p = std::make_shared<WeaponProperties>();
        p->Id = id;
        p->Class = ClassOf(id);
        p->Name = "ITEM " + platform::EnumToString(id);
        p->FragmentsToUnlock = kUnlock;
        // The first number is the count of levels in the rank: 3 here and 2 in the rare rank
        // below, so an item tops out at level 5. The last two are the gold and fragments for the
        // rank's first upgrade.
        p->Hierarchies.Add(ItemRank::普通, {3, 10, 1.0f, 1, kFirstGold, kFirstTicket});
        p->Hierarchies.Add(ItemRank::RARE, {2, 20, 0.8f, 2, 300, 5});
        // The last two numbers are what later levels add to the gold and fragment costs of the
        // rank.
        p->UpgradeParams.Add(ItemRank::普通, {2, 0.1f, 0, kAddedGold, kAddedTicket});
        p->UpgradeParams.Add(ItemRank::RARE, {4, 0.5f, 1, 100, 2});
        return p;
    }

  protected:
    void SetUp() override {
        platform::render::Screen::SetSize(540, 960);
        platform::input::Input::Reset();
        store().Open(world.DataDir());
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        // The catalogue may hold assets from other fixtures; after clearing, the generated items
        // are its whole content.
        catalogue.Clear();
        for (const auto& m : platform::EnumTraits<ItemIdentifier>::members) {
            const ItemIdentifier id = m.value;
            // The lambda captures `id` by value because it can run after the loop has moved on. A
            // reference would leave the generators with a variable that no longer exists.
            catalogue.AddGenerated("test/" + std::string(m.name), [id] { return MakeItem(id); },
                                   {"DataWeapon"});
        }
        BaseFeatures::AnimationBehaviour::CreateSingleton();
        // The store and the item table have to be ready before this, since the profile loads
        // during the two frames that follow.
        DataManager::CreateSingleton();
        world.StepFrames(2);
        // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so the
        // shared state is cleared even then.
        ASSERT_TRUE(Data().IsLoaded());
        QuorvaneFighter::Scripts::UI::IInventoryHost::SetCurrent(&host);
    }

    void TearDown() override {
        // The host is a member of this fixture, so the static pointer to it has to be reset before
        // the fixture is destroyed.
        QuorvaneFighter::Scripts::UI::IInventoryHost::SetCurrent(nullptr);
        DataManager::DestroySingleton();
        // The subscriber list is static and would otherwise keep this test's handlers after the
        // singleton has gone.
        DataManager::OnLoaded().Clear();
        store().Close();
        platform::assets::AssetCatalogue::Instance().Clear();
        platform::input::Input::Reset();
    }

    // Dereferences the singleton, so it can be used from the end of SetUp until TearDown destroys
    // it.
    static DataManager& Data() { return *DataManager::Singleton(); }
    static platform::prefs::PreferenceStore& store() {
        return platform::prefs::PreferenceStore::Current();
    }

    // An unlocked item with `spare` fragments, at `level` of the common rank.
    static void Own(ItemIdentifier id, int spare = 0, int level = 1) {
        // Unlocking comes first so that the record read next is already the unlocked one.
        Data().UnlockItem(id);
        // This is a local copy; nothing changes in the profile until SaveItemData writes it back.
        // `spare` replaces the fragment count and does not add to it.
        ItemModel item = Data().Item(id);
        item.Ticket = spare;
        item.Level = level;
        Data().SaveItemData(item);
    }

    // Builds the panels under a canvas and wires the recorders; nothing is open yet.
    void Build() {
        platform::GameObject* canvasObject = platform::ui::NewUiObject("Canvas", nullptr);
        canvasObject->AddComponent<platform::ui::Canvas>();
        canvasObject->AddComponent<platform::ui::GraphicRaycaster>();
        canvas = &canvasObject->transform();
        QuorvaneFighter::Scenes::BuildInventory(*canvas);
        // The panels are found by the names the scene builder exports, so a renamed panel does not
        // break this lookup.
        inventory = canvas->Find(QuorvaneFighter::Scenes::kInventoryPanelName)
                        ->GetComponent<PanelInventory>();
        detail = canvas->Find(QuorvaneFighter::Scenes::kItemDetailPanelName)
                     ->GetComponent<PanelSelectItem>();
        shortage = canvas->Find(QuorvaneFighter::Scenes::kShortagePopupName)
                       ->GetComponent<PopupNotEnough>();
        // Both panels share this recorder, so `sounds` holds their clips mixed, in the order
        // played.
        const auto record = [this](UiClip clip) { sounds.push_back(clip); };
        inventory->playSound = record;
        detail->playSound = record;
    }

    // Opens the inventory and lets its fade-in finish, so it takes touches.
    void OpenInventory() {
        // A null `inventory` means nothing is built yet. A test may call Build itself to change
        // something before opening, and a second call here reuses the same panels.
        if (!inventory) Build();
        inventory->gameObject().SetActive(true);
        world.StepSeconds(1.0f);
    }

    // Opens the detail panel of `id` as a tap on its cell does, and lets it fade in.
    void OpenDetail(ItemIdentifier id) {
        if (!inventory) Build();
        // Raises the event directly, so the grid need not be open and the item needs no cell on
        // screen.
        inventory->EventSetItem.Invoke(id);
        world.StepSeconds(1.0f);
    }

    // Needs Build to have run, because `canvas` is null before it. The path is relative to the
    // canvas.
    platform::GameObject* Find(const std::string& path) const {
        platform::Transform* t = canvas->Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    std::string TextAt(const std::string& path) const {
        platform::GameObject* o = Find(path);
        auto* text = o ? o->GetComponent<platform::ui::Text>() : nullptr;
        // The placeholder carries the path, so a failed text comparison shows which object or text
        // component was not found.
        return text ? text->text() : "<no text at " + path + ">";
    }

    HeadlessWorld world;
    RecordingHost host;
    // This pointer and the three below stay null until Build and refer to objects of the scene;
    // the fixture does not delete them.
    platform::Transform* canvas = nullptr;
    PanelInventory* inventory = nullptr;
    PanelSelectItem* detail = nullptr;
    PopupNotEnough* shortage = nullptr;
    std::vector<UiClip> sounds;
};

}  // namespace qf::test
