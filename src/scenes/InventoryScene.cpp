#include "scenes/InventoryScene.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "scenes/HomePopups.h"
#include "screens/UIController.h"

// Until the inventory screens join the home, the upgrade button pulls the camera back and opens a
// simple popup; closing it brings the camera home as the item screen's way back does. The
// inventory screens' own definition replaces this one.
[[gnu::weak]] void BuildInventory(platform::Transform& homeCanvas) {
    using QuorvaneFighter::Scripts::UI::UIController;
    platform::Transform* upgrade = homeCanvas.Find("PanelHome/btnUpgrade");
    auto* button = upgrade ? upgrade->GetComponent<platform::ui::Button>() : nullptr;
    if (!button) return;
    auto* popup = QuorvaneFighter::Scenes::BuildSimplePopup(
        homeCanvas, "PopupInventory",
        {"INVENTORY",
         "Your weapons, armour and shoes will be kept here. Fragments you collect will upgrade "
         "them.",
         "OK"},
        [] {
            if (UIController* ui = UIController::Singleton()) ui->CloseViewCamera(0.25f);
        });
    platform::ObjectRef<QuorvaneFighter::Scripts::UI::FadePanel> panel(popup);
    button->onClick.AddListener([panel] {
        if (UIController* ui = UIController::Singleton()) ui->DistantViewCamera(0.5f);
        if (panel) panel->gameObject().SetActive(true);
    });
}
