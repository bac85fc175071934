#include <fmt/format.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiFactory.h"
#include "scenes/HomeParts.h"
#include "scenes/HomePopups.h"
#include "screens/AutoPopup.h"
#include "screens/FadePanel.h"
#include "screens/UIController.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace platform::ui;
using Scripts::UI::UIController;

constexpr int kPopupOrder = 10;
constexpr int kGamePlayOrder = 5;

GameObject* NewCanvas(const char* name, int order) {
    GameObject* o = NewUiObject(name, nullptr);
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    o->AddComponent<GraphicRaycaster>();
    return o;
}

std::string DailyRewardMessage() {
    const int claimed = prefs::Prefs::GetInt(Scripts::UI::kDailyRewardDayCountKey, 0);
    return fmt::format("Day {} of {} is ready. Come back every day for gold, gems and fragments.",
                       claimed + 1, Scripts::UI::kDailyRewardDays);
}

}  // namespace

HomePopupSet BuildHomePopups() {
    HomePopupSet set;
    GameObject* gamePlay = NewCanvas("CanvasGamePlay", kGamePlayOrder);
    gamePlay->SetActive(false);
    gamePlay->AddComponent<CanvasGroup>();
    set.gamePlay = gamePlay->AddComponent<Scripts::UI::FadePanel>();
    set.gamePlayRaycaster = gamePlay->GetComponent<GraphicRaycaster>();

    Transform& canvas = NewCanvas("CanvasPopups", kPopupOrder)->transform();
    const std::string daily = DailyRewardMessage();
    set.dailyReward =
        BuildSimplePopup(canvas, "PopupDailyReward", {"DAILY REWARD", daily.c_str(), "GREAT"});
    set.rate = BuildSimplePopup(
        canvas, "PopupRate",
        {"ENJOYING THE FIGHT?", "If you like Quorvane Fighter, a rating helps us a lot.", "LATER"});
    set.shop = BuildSimplePopup(
        canvas, "PopupShop",
        {"SHOP", "Gold and gem packs arrive soon. Keep fighting to fill your purse!", "OK"});
    set.lootBox = BuildSimplePopup(
        canvas, "PopupLootBox",
        {"LOOT BOXES", "The chest is locked for now. Loot boxes open soon.", "OK"}, [] {
            if (UIController* ui = UIController::Singleton()) ui->CenterViewCamera(0.5f);
        });
    set.battle = BuildSimplePopup(
        canvas, "PopupBattle",
        {"BATTLE", "The arena is still being built. Battles come in the next update.", "OK"});
    return set;
}

}  // namespace QuorvaneFighter::Scenes
