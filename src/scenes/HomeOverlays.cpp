#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiFactory.h"
#include "scenes/HomeParts.h"
#include "scenes/HomePopups.h"
#include "screens/FadePanel.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace platform::ui;

constexpr int kPopupOrder = 10;
constexpr int kGamePlayOrder = 5;

GameObject* NewCanvas(const char* name, int order) {
    GameObject* o = NewUiObject(name, nullptr);
    auto* canvas = o->AddComponent<Canvas>();
    canvas->sortingOrder = order;
    o->AddComponent<GraphicRaycaster>();
    return o;
}

}  // namespace

HomeStandIns BuildHomeStandIns() {
    HomeStandIns set;
    GameObject* gamePlay = NewCanvas("CanvasGamePlay", kGamePlayOrder);
    gamePlay->SetActive(false);
    gamePlay->AddComponent<CanvasGroup>();
    set.gamePlay = gamePlay->AddComponent<Scripts::UI::FadePanel>();
    set.gamePlayRaycaster = gamePlay->GetComponent<GraphicRaycaster>();

    Transform& canvas = NewCanvas("CanvasPopups", kPopupOrder)->transform();
    set.battle = BuildSimplePopup(
        canvas, "PopupBattle",
        {"BATTLE", "The arena is still being built. Battles come in the next update.", "OK"});
    return set;
}

}  // namespace QuorvaneFighter::Scenes
