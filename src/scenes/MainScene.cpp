#include "scenes/MainScene.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/AdminPanel.h"
#include "scenes/HomeParts.h"
#include "scenes/InventoryScene.h"
#include "scenes/LootBoxScreen.h"
#include "screens/PopupNotEnough.h"
#include "screens/UIController.h"

namespace QuorvaneFighter::Scenes {

namespace {

// The test panel dims the top bar and the battle canvas.
AdminPanelLinks AdminLinks(const HomeCanvas& home, const HomeStandIns& standIns) {
    AdminPanelLinks links;
    links.home = home.panelHome;
    if (platform::Transform* top = home.canvas->transform().Find("PanelMain/PanelTop")) {
        auto* group = top->gameObject().GetComponent<platform::ui::CanvasGroup>();
        links.groupTop =
            group ? group : top->gameObject().AddComponent<platform::ui::CanvasGroup>();
    }
    if (standIns.gamePlay) {
        links.groupGameplay =
            standIns.gamePlay->gameObject().GetComponent<platform::ui::CanvasGroup>();
    }
    return links;
}

}  // namespace

void BuildMain() {
    const HomeWorld world = BuildHomeWorld();
    const HomeStandIns standIns = BuildHomeStandIns();
    const HomeCanvas home = BuildHomeCanvas(standIns);

    // The controller wakes once its references are in place.
    platform::GameObject* holder = platform::GameObject::Create("UIController");
    holder->SetActive(false);
    auto* ui = holder->AddComponent<Scripts::UI::UIController>();
    ui->ContainCamera = world.cameraRig;
    ui->PlayerOnUI = world.character;
    ui->MapHolder = world.mapHolder;
    ui->CanvasHome = home.canvas;
    ui->CanvasGamePlay = standIns.gamePlay;
    ui->GameplayUIRaycaster = standIns.gamePlayRaycaster;
    ui->DailyReward = home.dailyReward;
    ui->PopupRate = home.rate;
    if (home.shop) {
        platform::ObjectRef<Scripts::UI::UIController> owner(ui);
        home.shop->SetDeactivateMap = [owner] {
            if (owner) owner->SetDeactivateMap();
        };
        home.shop->SetActiveMap = [owner] {
            if (owner) owner->SetActiveMap();
        };
    }
    platform::Transform* notice = home.canvas->transform().Find(kShortagePopupName);
    auto* shortage = notice ? notice->GetComponent<Scripts::UI::PopupNotEnough>() : nullptr;
    ui->PopupNotice = shortage;
    if (platform::Transform* camera = world.cameraRig->Find("Main Camera"); camera && home.lootBox)
        WireLootBoxScreen(*home.lootBox, *camera, shortage);
    holder->SetActive(true);
    BuildAdminPanel(AdminLinks(home, standIns));
}

}  // namespace QuorvaneFighter::Scenes

void RegisterMainScene(platform::Engine& engine) {
    engine.RegisterScene(QuorvaneFighter::Scenes::kMainScene,
                         [] { QuorvaneFighter::Scenes::BuildMain(); });
}
