// The inventory screens on their own, over a stocked profile, until the home's button leads to
// them: `quorvane-inventory-preview [--scene Inventory|ItemDetail|Shortage]` with the game's
// command line (window size, screenshots, scripts). A new data folder is stocked with a spread of
// items once; an existing profile is shown as it is.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "framework/audio/AudioManager.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/app/CommandLine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "profile/DataManager.h"
#include "scenes/InventoryScene.h"
#include "scenes/PreviewRun.h"
#include "screens/PanelInventory.h"
#include "screens/PanelSelectItem.h"
#include "screens/PopupNotEnough.h"
#include "shell/PreviewCommandLine.h"

namespace {

using namespace QuorvaneFighter;
using Scripts::DataManager;
using Scripts::Definition::Enums::ItemIdentifier;
using Scripts::Definition::Enums::ItemRank;

// The names the command line parser is given. BuildPreview compares against the last two by
// spelling, and "Inventory" is what remains when neither matches.
const std::vector<std::string> kScenes{"Inventory", "ItemDetail", "Shortage"};

// A spread that shows every look: ranks, levels, an affordable upgrade, locked progress and
// every slot kind filled but one.
void StockProfile(DataManager& data) {
    // A profile with no item or a single one counts as new. With more, nothing below runs, so a
    // second start on the same folder keeps its gold, gems and levels.
    if (data.ItemDictionary.Count() > 1) return;
    data.SetGold(420);
    data.SetGem(35);
    for (ItemIdentifier id :
         {ItemIdentifier::Sword001, ItemIdentifier::Gun001, ItemIdentifier::Gun005,
          ItemIdentifier::Sword003, ItemIdentifier::Armor_Body_001, ItemIdentifier::Armor_Shoe_002,
          ItemIdentifier::Shield001, ItemIdentifier::Gun008})
        data.UnlockItem(id);
    // Done before the copy below is taken, so that saving the copy cannot bring back a state from
    // before these fragments.
    data.AddFragment(ItemIdentifier::Sword001, 9);
    // A copy of the item: the new level reaches the profile only through SaveItemData. The two
    // items after it follow the same pattern of copy, change and save.
    auto sword = data.Item(ItemIdentifier::Sword001);
    sword.Level = 3;
    data.SaveItemData(sword);
    auto smg = data.Item(ItemIdentifier::Gun005);
    smg.Rank = ItemRank::RARE;
    smg.Level = 7;
    smg.Ticket = 2;
    data.SaveItemData(smg);
    auto flame = data.Item(ItemIdentifier::Sword003);
    flame.Rank = ItemRank::EPIC;
    flame.Level = 12;
    data.SaveItemData(flame);
    // None of these four items is in the unlock list above, so their fragments show as progress
    // towards an item still locked.
    data.AddFragment(ItemIdentifier::Gun010, 3);
    data.AddFragment(ItemIdentifier::Sword002, 1);
    data.AddFragment(ItemIdentifier::Armor_Body_003, 6);
    data.AddFragment(ItemIdentifier::Gun011, 2);
    // The four equipped items all come from the unlock list, so this has to stay after the
    // unlocking.
    data.SetWeaponLeft(ItemIdentifier::Sword001);
    data.SetWeaponRight(ItemIdentifier::Gun001);
    data.SetArmor(ItemIdentifier::Armor_Body_001);
    data.SetShoe(ItemIdentifier::Armor_Shoe_002);
}

// Makes the camera and the canvas as root objects. The backdrop is added here, ahead of the panels
// BuildInventory puts on the same canvas, so it comes first among the children.
platform::GameObject* HomeCanvas() {
    platform::GameObject* camera = platform::GameObject::Create("Main Camera");
    camera->AddComponent<platform::render::Camera>();
    platform::GameObject* canvas = platform::ui::NewUiObject("Canvas", nullptr);
    canvas->AddComponent<platform::ui::Canvas>();
    canvas->AddComponent<platform::ui::GraphicRaycaster>();
    platform::GameObject* backdrop =
        platform::ui::NewUiObject("HomeBackdrop", &canvas->transform());
    platform::ui::Stretch(platform::ui::RectOf(*backdrop));
    backdrop->AddComponent<platform::ui::Image>()->SetColor({0.08f, 0.09f, 0.2f, 1});
    return canvas;
}

// The inventory panel is activated for every scene, and the item detail or the shortage popup then
// opens on top of it.
void BuildPreview(const std::string& scene) {
    platform::GameObject* canvas = HomeCanvas();
    Scenes::BuildInventory(canvas->transform());
    platform::Transform* root = &canvas->transform();
    root->Find(Scenes::kInventoryPanelName)->gameObject().SetActive(true);
    if (scene == "ItemDetail") {
        auto* detail = root->Find(Scenes::kItemDetailPanelName);
        detail->gameObject().SetActive(true);
        // The panel is activated first and then given its item. Sword001 is one that StockProfile
        // unlocks, raises to level 3 and gives 9 fragments.
        detail->GetComponent<Scripts::UI::PanelSelectItem>()->SetProperties(
            ItemIdentifier::Sword001);
    } else if (scene == "Shortage") {
        // No SetActive here, unlike the detail panel: the popup is opened by its own Active call,
        // which is told what is lacking.
        root->Find(Scenes::kShortagePopupName)
            ->GetComponent<Scripts::UI::PopupNotEnough>()
            ->Active(Scripts::Definition::Enums::RewardType::GOLD);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const platform::app::AppInfo app{"Quorvane Fighter: inventory preview",
                                     "quorvane-inventory-preview", "quorvane-fighter",
                                     "The inventory screens on a stocked profile."};
    const Shell::PreviewStart start = Shell::ParsePreviewCommandLine(args, app, kScenes);
    // When set, exitNow holds the exit code, and the program ends before a profile is opened or
    // stocked.
    if (start.exitNow) return *start.exitNow;
    // The stocking step is passed as a callback because it dereferences the DataManager singleton,
    // which must exist by the time RunPreview calls it.
    return Scenes::RunPreview(start, BuildPreview, [] { StockProfile(*DataManager::Singleton()); });
}
