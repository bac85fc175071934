#include "scenes/MainScene.h"

#include "platform/core/GameObject.h"
#include "scenes/ArenaHalf.h"
#include "scenes/BattleScene.h"
#include "scenes/HomeParts.h"
#include "scenes/InventoryScene.h"
#include "scenes/RewardScreen.h"
#include "scenes/TutorialOverlay.h"
#include "screens/PopupNotEnough.h"
#include "screens/UIController.h"

namespace QuorvaneFighter::Scenes {

void BuildMain() {
    // The fight first: its arena lights the scene when it wakes, and the home's stage relights
    // it until the intro turns to the ring.
    const ArenaHalf arena = BuildArenaHalf();
    arena.arena->SetActive(false);
    const HomeWorld world = BuildHomeWorld(*arena.cameraRig);
    const BattleCanvas battle = BuildBattleCanvas();
    const HomeStandIns standIns = BuildHomeStandIns();
    const HomeCanvas home = BuildHomeCanvas(standIns);
    WireTutorial(home, battle, arena.match);
    Scripts::UI::PanelRewarded* rewarded = BuildRewardScreen();
    home.panelHome->CrateController->Rewarded = rewarded;
    if (home.dailyReward) {
        platform::ObjectRef<Scripts::UI::PanelRewarded> screen(rewarded);
        home.dailyReward->SetHandleRewarded([screen](Scripts::UI::PanelRewarded::Rewards rewards) {
            if (screen) screen->OpenRewardNow(std::move(rewards));
        });
    }

    // The controller wakes once its references are in place.
    platform::GameObject* holder = platform::GameObject::Create("UIController");
    holder->SetActive(false);
    auto* ui = holder->AddComponent<Scripts::UI::UIController>();
    ui->ContainCamera = world.cameraRig;
    ui->PlayerOnUI = world.character;
    ui->MapHolder = world.mapHolder;
    ui->CanvasHome = home.canvas;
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
    ui->PopupNotice = notice ? notice->GetComponent<Scripts::UI::PopupNotEnough>() : nullptr;
    WireBattle(arena, battle, *ui);
    holder->SetActive(true);
}

}  // namespace QuorvaneFighter::Scenes

void RegisterMainScene(platform::Engine& engine) {
    engine.RegisterScene(QuorvaneFighter::Scenes::kMainScene,
                         [] { QuorvaneFighter::Scenes::BuildMain(); });
}
