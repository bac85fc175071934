/*
 * Builds a separate canvas for the popup that answers a tap on loot boxes, and returns the popup
 * still hidden. Closing it asks the UI controller to centre the view camera again.
 */
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiFactory.h"
#include "scenes/HomeParts.h"
#include "scenes/HomePopups.h"
#include "screens/UIController.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace platform::ui;
using Scripts::UI::UIController;

constexpr int kPopupOrder = 10;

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
    Transform& canvas = NewCanvas("CanvasPopups", kPopupOrder)->transform();
    set.lootBox = BuildSimplePopup(
        canvas, "PopupLootBox",
        {"LOOT BOXES", "The chest is locked for now. Loot boxes open soon.", "OK"}, [] {
            // Looked up when the popup closes, so no controller has to exist at build time.
            if (UIController* ui = UIController::Singleton()) ui->CenterViewCamera(0.5f);
        });
    return set;
}

}  // namespace QuorvaneFighter::Scenes
