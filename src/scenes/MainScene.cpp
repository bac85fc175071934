/*
 * Assembles the main scene and joins its separately built parts. BuildMain creates the arena, the
 * home world, both canvases and the reward screen, then links them with pointers and callbacks.
 * The UI controller collects its references on an inactive object and is activated once the battle
 * is wired, with the test panel built last. RegisterMainScene hands the engine this builder under
 * the scene's name.
 */
#include "scenes/MainScene.h"

#include "framework/extensions/TransformExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/AdminPanel.h"
#include "scenes/ArenaHalf.h"
#include "scenes/BattleScene.h"
#include "scenes/GameplayHud.h"
#include "scenes/HomeParts.h"
#include "scenes/InventoryScene.h"
#include "scenes/LootBoxScreen.h"
#include "scenes/RewardScreen.h"
#include "scenes/TutorialOverlay.h"
#include "screens/PopupNotEnough.h"
#include "screens/UIController.h"

namespace QuorvaneFighter::Scenes {

namespace {

// The test panel dims the top bar and the battle HUD.
AdminPanelLinks AdminLinks(const HomeCanvas& home, const BattleCanvas& battle) {
    // A link whose object is not found keeps its default. The top bar is given a CanvasGroup if it
    // has none, while the battle panel's is only looked up and may come back null.
    AdminPanelLinks links;
    links.home = home.panelHome;
    if (platform::Transform* top = home.canvas->transform().Find("PanelMain/PanelTop")) {
        auto* group = top->gameObject().GetComponent<platform::ui::CanvasGroup>();
        links.groupTop =
            group ? group : top->gameObject().AddComponent<platform::ui::CanvasGroup>();
    }
    if (battle.panel) {
        links.groupGameplay = battle.panel->gameObject().GetComponent<platform::ui::CanvasGroup>();
    }
    return links;
}

}  // namespace

void BuildMain() {
    // The fight first: its arena lights the scene when it wakes, and the home's stage relights
    // it until the intro turns to the ring.
    const ArenaHalf arena = BuildArenaHalf();
    arena.arena->SetActive(false);
    // The home world is built around the arena's camera rig, which is another reason the arena has
    // to exist first.
    const HomeWorld world = BuildHomeWorld(*arena.cameraRig);
    const BattleCanvas battle = BuildBattleCanvas();
    const HomeCanvas home = BuildHomeCanvas();
    WireTutorial(home, battle, arena.match);
    Scripts::UI::PanelRewarded* rewarded = BuildRewardScreen();
    // The reward callbacks below capture this reference and test it before use, so rewards
    // arriving after the screen is destroyed are dropped without a call through a dead pointer.
    platform::ObjectRef<Scripts::UI::PanelRewarded> rewardScreen(rewarded);
    // The victory opens an offered crate on the same reward screen.
    if (battle.panel) battle.panel->HandleRewarded = rewarded;
    home.panelHome->CrateController->Rewarded = rewarded;
    if (battle.panel && home.panelHome->CrateController)
        LinkCrateRow(*battle.panel, *home.panelHome->CrateController);
    if (home.dailyReward) {
        home.dailyReward->SetHandleRewarded(
            [rewardScreen](Scripts::UI::PanelRewarded::Rewards rewards) {
                if (rewardScreen) rewardScreen->OpenRewardNow(std::move(rewards));
            });
    }
    if (home.lootBox) {
        home.lootBox->OpenLootBox = [rewardScreen](int box,
                                                   Scripts::UI::PanelRewarded::Rewards rewards) {
            if (rewardScreen) rewardScreen->OpenLootBox(box, std::move(rewards));
        };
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
        // The shop reaches the map through these two callbacks and holds no controller pointer of
        // its own; each does nothing once the controller is gone.
        platform::ObjectRef<Scripts::UI::UIController> owner(ui);
        home.shop->SetDeactivateMap = [owner] {
            if (owner) owner->SetDeactivateMap();
        };
        home.shop->SetActiveMap = [owner] {
            if (owner) owner->SetActiveMap();
        };
    }
    platform::Transform* notice = home.canvas->transform().Find(kShortagePopupName);
    // One lookup serves both the controller and the loot box screen. If the popup is not on the
    // home canvas, both are given null.
    auto* shortage = notice ? notice->GetComponent<Scripts::UI::PopupNotEnough>() : nullptr;
    ui->PopupNotice = shortage;
    // Searched by name at any depth under the rig, because the box models must hang on the camera
    // itself to follow its turns.
    platform::Transform* camera =
        BaseFeatures::TransformExtensions::FindDeepChilds(world.cameraRig, "Main Camera");
    if (camera && home.lootBox) WireLootBoxScreen(*home.lootBox, *camera, shortage);
    WireBattle(arena, battle, *ui);
    // Has to stay below WireBattle, which still works on the sleeping controller.
    holder->SetActive(true);
    BuildAdminPanel(AdminLinks(home, battle));
}

}  // namespace QuorvaneFighter::Scenes

void RegisterMainScene(platform::Engine& engine) {
    // Registering builds nothing; the objects are made when the engine runs the builder.
    engine.RegisterScene(QuorvaneFighter::Scenes::kMainScene,
                         [] { QuorvaneFighter::Scenes::BuildMain(); });
}
