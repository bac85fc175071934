/*
 * Builds the tutorial's dark overlay with two holes and a hint, and connects its guide to the rest
 * of the scene. WireTutorial collects the widgets to expose from the home and the battle,
 * BuildTutorialOverlay copies those pointers into a new TutorialController, and the guide is then
 * handed back to the screens and the match. The screens must be built beforehand, since the
 * targets are looked up once. A missing screen or widget leaves its target null and the rest is
 * still wired.
 */
#include "scenes/TutorialOverlay.h"

#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "framework/extensions/TransformExtensions.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/UiFactory.h"
#include "scenes/CrateRow.h"
#include "scenes/SceneParts.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace platform::ui;
using BaseFeatures::TransformExtensions;
using Scripts::Tutorial::TutorialController;

constexpr float kOverlayAlpha = 0.82f;
constexpr float kHintSize = 58.0f;

// Searches the whole subtree by name, so renaming a control in its builder loses the target
// without an error. Gives null both when nothing is found and when the object has no
// RectTransform.
RectTransform* Control(Transform& canvas, const char* name) {
    Transform* found = TransformExtensions::FindDeepChilds(&canvas, name);
    return found ? dynamic_cast<RectTransform*>(found) : nullptr;
}

HoleMask* Hole(const char* name, Transform& overlay) {
    GameObject* o = NewUiObject(name, &overlay);
    // Centred, so the zoom closes in on the middle of the target.
    Place(RectOf(*o), {0.5f, 0.5f}, {0, 0}, {100, 100});
    o->AddComponent<Image>();
    return o->AddComponent<HoleMask>();
}

}  // namespace

// Each control is looked up on its own, so one that is missing becomes null without affecting the
// other four. The remaining fields of `targets` are left as they were.
void FindBattleTargets(Transform& battleCanvas, TutorialTargets& targets) {
    targets.attackLeft = Control(battleCanvas, "btnAttackLeft");
    targets.attackRight = Control(battleCanvas, "btnAttackRight");
    targets.dodgeLeft = Control(battleCanvas, "btnDodgeLeft");
    targets.dodgeRight = Control(battleCanvas, "btnDodgeRight");
    targets.defend = Control(battleCanvas, "btnDefense");
}

TutorialController* BuildTutorialOverlay(const TutorialTargets& targets) {
    GameObject* canvasObject = NewUiObject(kTutorialCanvasName, nullptr);
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->sortingOrder = kTutorialCanvasOrder;
    canvasObject->AddComponent<GraphicRaycaster>();

    GameObject* overlayObject = Fill(kTutorialOverlayName, canvasObject->transform());
    // Only the overlay is hidden; the canvas above it stays active. The guide sits on this hidden
    // object, so callers reach it through the returned pointer.
    overlayObject->SetActive(false);
    auto* overlay = overlayObject->AddComponent<HoleOverlay>();
    overlay->SetColor(Content::Hex(Content::Palette::kOutline, kOverlayAlpha));

    auto* guide = overlayObject->AddComponent<TutorialController>();
    guide->_canvas = canvas;
    guide->Unmask_1 = Hole("Unmask_1", overlayObject->transform());
    guide->Unmask_2 = Hole("Unmask_2", overlayObject->transform());
    // The second hole starts off, so showing the overlay alone opens a single hole.
    guide->Unmask_2->gameObject().SetActive(false);

    GameObject* hint =
        Widget("TxtGuide", overlayObject->transform(), {0.5f, 0.5f}, {0, 260}, {940, 260});
    Text* text = MakeText(*hint, "", kHintSize, Content::Palette::kGold);
    text->SetEnableWordWrapping(true);
    text->SetLineSpacing(1.2f);
    hint->SetActive(false);
    guide->TxtGuide = text;

    // The pointers are copied here, so later changes to `targets` do not reach the guide. Null
    // ones are passed on as they are.
    guide->TargetBattle = targets.battle;
    guide->TargetDodgeLeft = targets.dodgeLeft;
    guide->TargetDodgeRight = targets.dodgeRight;
    guide->TargetDefend = targets.defend;
    guide->TargetAttackLeft = targets.attackLeft;
    guide->TargetAttackRight = targets.attackRight;
    guide->TargetSlotCrate = targets.slotCrate;
    guide->TargetUnlockCrate = targets.unlockCrate;
    guide->TargetOpenCrate = targets.openCrate;
    guide->TargetLootBox = targets.lootBox;
    guide->TargetOpenLootBox = targets.openLootBox;
    guide->GameplayUIRaycaster = targets.gameplayRaycaster;
    return guide;
}

// Gathers the targets, builds the overlay, then shares the guide. Without a match the battle
// button and the five battle controls stay null, while the crate and loot box targets are still
// filled.
TutorialController* WireTutorial(const HomeCanvas& home, const BattleCanvas& battle,
                                 Scripts::Gameplay::GameplayController* match) {
    TutorialTargets targets;
    if (match && home.panelHome) targets.battle = Control(home.panelHome->transform(), "btnBattle");
    if (match && battle.panel) FindBattleTargets(battle.panel->transform(), targets);
    targets.gameplayRaycaster = battle.raycaster;
    Scripts::UI::PanelCrate* row = home.panelHome ? home.panelHome->CrateController : nullptr;
    // Only the first slot is exposed; an empty row or a null first slot leaves the target null.
    if (row && !row->SlotCrates.empty() && row->SlotCrates.front())
        targets.slotCrate = &RectOf(row->SlotCrates.front()->gameObject());
    // The crate popup is found by name under the home canvas, so it has to be there before this
    // runs.
    Transform* popupObject = home.canvas ? home.canvas->transform().Find(kCratePopupName) : nullptr;
    auto* popup = popupObject ? popupObject->GetComponent<Scripts::UI::PopupCrate>() : nullptr;
    if (popup && popup->BtnUnlock) targets.unlockCrate = &RectOf(popup->BtnUnlock->gameObject());
    if (popup && popup->BtnOpen) targets.openCrate = &RectOf(popup->BtnOpen->gameObject());

    if (home.panelHome) targets.lootBox = Control(home.panelHome->transform(), "btnLootBox");
    if (home.lootBox) targets.openLootBox = Control(home.lootBox->transform(), "btnBuyX1");

    // The overlay is built even if no target was found, so the result can be assigned below
    // without a check.
    TutorialController* guide = BuildTutorialOverlay(targets);
    if (home.panelHome) home.panelHome->Guideline = guide;
    if (home.lootBox) home.lootBox->Guideline = guide;
    if (row) row->Guideline = guide;
    if (popup) popup->Guideline = guide;
    if (match) match->Guideline = guide;
    return guide;
}

}  // namespace QuorvaneFighter::Scenes
