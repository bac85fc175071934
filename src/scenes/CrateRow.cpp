/*
 * Builds the home's row of crate slots and the popup that opens from them, leaving both inactive.
 * `BuildCrateRow` has to run first, because `BuildCratePopup` goes through the row's `SlotCrates`
 * and adds its own listener to their buttons. The functions create the widgets and hand references
 * to `SlotCrate`, `PanelCrate` and `PopupCrate`; empty texts and null sprites are left for those
 * components to fill. Creation order matters throughout, since later siblings draw over earlier
 * ones.
 */
#include "scenes/CrateRow.h"

#include <string>

#include <fmt/format.h>

#include "content/art/Palette.h"
#include "content/art/TreasureArt.h"
#include "content/home/HomeArt.h"
#include "content/treasure/TreasureLooks.h"
#include "content/treasure/TreasureModels.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFactory.h"
#include "profile/definitions/RewardEnums.h"
#include "scenes/SceneParts.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace platform::ui;
namespace Palette = Content::Palette;
using Scripts::Definition::Enums::CrateType;
using Scripts::UI::PanelCrate;
using Scripts::UI::PopupCrate;
using Scripts::UI::SlotCrate;

// The types that get an entry in the popup's `PresetUIs`; a type missing here would have no
// header, title or box material there.
constexpr CrateType kCrateTypes[] = {CrateType::BASIC, CrateType::RARE, CrateType::EXOTIC};
constexpr float kSlotSpacing = 250.0f;
constexpr glm::vec2 kSlotSize{230, 270};
constexpr float kPopupCloseDuration = 0.25f;

// The parts of a crate's art lie under the address of its type, so a new type needs the same part
// names there.
render::SpritePtr CrateArt(CrateType type, const char* part) {
    return Art(Content::TreasureAddress(type) + "/" + part);
}

// A dark strip across the slot's foot with an icon and a label; the label is returned.
Text* FootStrip(Transform& group, const char* textName, const char* icon, unsigned rgb) {
    GameObject* strip = Widget("Strip", group, {0.5f, 0}, {0, 14}, {206, 62}, {0.5f, 0});
    AddImage(*strip, Art("UI/PanelDark"), true)->SetRaycastTarget(false);
    float textX = 0;
    // With an icon the label moves 24 to the right to make room for it; without one it stays
    // centred on the strip.
    if (icon) {
        GameObject* picture =
            Widget("icon", strip->transform(), {0, 0.5f}, {6, 0}, {52, 52}, {0, 0.5f});
        AddImage(*picture, Art(icon))->SetRaycastTarget(false);
        textX = 24;
    }
    GameObject* label = Widget(textName, strip->transform(), {0.5f, 0.5f}, {textX, 0}, {150, 58});
    Text* text = MakeText(*label, "", 42, rgb);
    text->SetBold(true);
    return text;
}

SlotCrate* BuildSlot(Transform& container, PanelCrate& row, int index) {
    const std::string name = fmt::format("Slot_{}", index + 1);
    // 1.5 is the middle of the indices 0 to 3, so the slots stand at -375, -125, 125 and 375.
    // Being 230 wide, they leave gaps of 20. A different `kCrateSlots` needs another middle value
    // here to keep the row centred.
    const float x = (static_cast<float>(index) - 1.5f) * kSlotSpacing;
    GameObject* slotObject =
        Widget(name.c_str(), container, {0.5f, 0.5f}, {x, 0}, kSlotSize, {0.5f, 0.5f});
    AddImage(*slotObject, Content::HomeArt::EmptySlot());
    // No handler is given here; the tap is bound later by `BuildCratePopup`, which finds this
    // button on the slot's object.
    AddButton(*slotObject);
    auto* slot = slotObject->AddComponent<SlotCrate>();
    slot->Controller = &row;
    slot->SlotIndex = index;

    GameObject* empty =
        Widget("txtEmpty", slotObject->transform(), {0.5f, 0.5f}, {0, 0}, {210, 80});
    MakeText(*empty, "EMPTY", 40, Palette::kTextSoft);
    slot->EmptyMark = &empty->transform();

    GameObject* location =
        Widget("Location", slotObject->transform(), {0.5f, 0.5f}, {0, 34}, {184, 184});
    slot->Location = &RectOf(*location);
    // Built after the anchor and before the strips, so the strips draw over the crate.
    const Content::TreasureModel model =
        Content::BuildCrateModel(slotObject->transform(), CrateType::BASIC, {false});
    model.root->SetActive(false);
    slot->CrateModel = &model.root->transform();
    slot->SwitchableModel = model.switchable;
    // Low on the screen the camera already looks down on the crates.
    slot->Pose.tilt = 0;

    // Lock, Remaining and Success each fill the whole slot and put their strip on the same spot at
    // its foot, so they are meant to be shown one at a time.
    GameObject* lock = Fill("Lock", slotObject->transform());
    slot->TxtCountdown = FootStrip(lock->transform(), "txtCountdown", "UI/Lock", Palette::kText);
    slot->Lock = &lock->transform();

    GameObject* remaining = Fill("Remaining", slotObject->transform());
    slot->TxtRemainingTime =
        FootStrip(remaining->transform(), "txtRemainingTime", "UI/ClockFace", Palette::kGold);
    GameObject* price =
        Widget("Price", remaining->transform(), {1, 1}, {10, 14}, {120, 60}, {1, 1});
    AddImage(*price, Art("UI/ButtonCyan"), true)->SetRaycastTarget(false);
    GameObject* gem = Widget("icon", price->transform(), {0, 0.5f}, {-12, 0}, {56, 56}, {0, 0.5f});
    AddImage(*gem, Art("Currency/Gem"))->SetRaycastTarget(false);
    GameObject* gemText = Widget("txtGem", price->transform(), {0.5f, 0.5f}, {18, 2}, {80, 56});
    slot->TxtGem = MakeText(*gemText, "", 38);
    slot->TxtGem->SetBold(true);
    slot->Remaining = &remaining->transform();

    GameObject* success = Fill("Success", slotObject->transform());
    // This label is fixed, so no reference to it is kept on the slot, unlike the countdown and the
    // remaining time.
    FootStrip(success->transform(), "txtReady", nullptr, Palette::kSuccess)->SetText("OPEN");
    slot->Success = &success->transform();

    // The three state overlays and the crate's anchor start hidden while `txtEmpty` stays on, so a
    // new slot reads as empty until its state is set.
    lock->SetActive(false);
    remaining->SetActive(false);
    success->SetActive(false);
    location->SetActive(false);
    return slot;
}

// Every button made here lands on the same spot at the foot of its parent, so the popup's three
// actions cover one another if they are active together. A null label leaves the face blank for
// the caller to fill.
GameObject* PopupButton(Transform& parent, const char* name, const char* art, const char* label) {
    GameObject* button = Widget(name, parent, {0.5f, 0}, {0, 70}, {520, 150}, {0.5f, 0});
    AddImage(*button, Art(art), true);
    AddButton(*button);
    if (label) AddText(*button, "Text", label, 60)->SetBold(true);
    return button;
}

// Icon and range text side by side, centred on `x`.
Text* RewardRange(Transform& parent, const char* name, float x, const char* icon, unsigned rgb) {
    GameObject* group = Widget(name, parent, {0.5f, 0.5f}, {x, -150}, {360, 110});
    // The icon covers 10 to 110 and the text 120 to 350 of the group's 360, which leaves a gap of
    // 10 between them. The text starts empty, and the popup gets the returned reference to fill
    // it.
    GameObject* picture =
        Widget("icon", group->transform(), {0, 0.5f}, {10, 0}, {100, 100}, {0, 0.5f});
    AddImage(*picture, Art(icon))->SetRaycastTarget(false);
    GameObject* label =
        Widget("Text", group->transform(), {0, 0.5f}, {120, 0}, {230, 100}, {0, 0.5f});
    Text* text = MakeText(*label, "", 54, rgb, TextAnchor::MiddleLeft);
    text->SetBold(true);
    return text;
}

}  // namespace

PanelCrate* BuildCrateRow(Transform& homePanel, GameObject& canvasHome) {
    GameObject* rowObject =
        Widget(kCrateRowName, homePanel, {0.5f, 0}, {0, 0}, {1080, 0}, {0.5f, 0});
    auto* row = rowObject->AddComponent<PanelCrate>();
    // The container starts at the row's hidden position, so that the row can slide it into view.
    // The row object itself has no height and just marks the foot of the home panel.
    GameObject* container = Widget("SlotContainer", rowObject->transform(), {0.5f, 0},
                                   PanelCrate::kHidden, {1080, kSlotSize.y}, {0.5f, 0.5f});
    row->SlotContainer = &RectOf(*container);
    row->CanvasHome = &canvasHome;
    // Slots are appended in index order, so a slot's place in `SlotCrates` equals its `SlotIndex`;
    // the popup's listeners count on that.
    for (int i = 0; i < kCrateSlots; ++i)
        row->SlotCrates.push_back(BuildSlot(container->transform(), *row, i));
    rowObject->SetActive(false);
    return row;
}

PopupCrate* BuildCratePopup(Transform& homeCanvas, PanelCrate& row,
                            Scripts::UI::PopupNotEnough* shortage) {
    GameObject* root = Fill(kCratePopupName, homeCanvas);
    // Hidden before the components are added, so the popup does not show over the home while it is
    // built.
    root->SetActive(false);
    root->AddComponent<CanvasGroup>();
    auto* popup = root->AddComponent<PopupCrate>();
    popup->Controller = &row;
    popup->Notice = shortage;
    // The closures below hold this checked reference instead of the raw pointer. Those on the
    // slots belong to the row, not to the popup, and do nothing if the popup is gone.
    ObjectRef<PopupCrate> self(popup);
    auto close = [self] {
        if (self) self->OnDeActive(kPopupCloseDuration);
    };
    // The dim fills the canvas and closes the popup when tapped, so a tap beside the body works
    // like the close button.
    GameObject* dim = Fill("imgDim", root->transform());
    AddColour(*dim, Palette::kOutline, 0.75f);
    AddButton(*dim, close);

    GameObject* body =
        Widget("RootContainer", root->transform(), {0.5f, 0.5f}, {0, 0}, {900, 1180});
    AddImage(*body, Art("UI/Panel"), true);
    // The body takes the taps that would otherwise reach the dim and close the popup.
    AddButton(*body);
    popup->RootContainer = &body->transform();
    Transform& b = body->transform();

    GameObject* header = Widget("ImgHeader", b, {0.5f, 1}, {0, 70}, {720, 180}, {0.5f, 1});
    // Header and title have no sprite yet because both depend on the crate's type; the pictures
    // come from `PresetUIs`.
    popup->ImgHeader = AddImage(*header, nullptr);
    popup->ImgHeader->SetRaycastTarget(false);
    // The type's name plate sits on the ribbon.
    GameObject* title = Widget("ImgTitle", b, {0.5f, 1}, {0, -12}, {620, 104}, {0.5f, 0.5f});
    popup->ImgTitle = AddImage(*title, nullptr);
    popup->ImgTitle->SetRaycastTarget(false);

    GameObject* location = Widget("CrateLocation", b, {0.5f, 0.5f}, {0, 170}, {420, 420});
    popup->CrateLocation = &RectOf(*location);
    // The model is a child of the body, created after the header and title. Its renderers are
    // passed on as well, so that the box material of a type can be put on them.
    const Content::TreasureModel model = Content::BuildCrateModel(b, CrateType::BASIC, {false});
    model.root->SetActive(false);
    popup->CrateModel = &model.root->transform();
    popup->TreasureRenderers = model.renderers;
    popup->Pose.sizeOfAnchor = 0.7f;

    popup->TxtGold = RewardRange(b, "Gold", -190, "Currency/Gold", Palette::kGold);
    popup->TxtCard = RewardRange(b, "Card", 190, "Currency/Fragment", Palette::kFragment);

    GameObject* time = Widget("Time", b, {0.5f, 0.5f}, {0, -290}, {420, 100});
    AddImage(*time, Art("UI/PanelDark"), true)->SetRaycastTarget(false);
    GameObject* clock = Widget("icon", time->transform(), {0, 0.5f}, {12, 0}, {80, 80}, {0, 0.5f});
    AddImage(*clock, Art("UI/ClockFace"))->SetRaycastTarget(false);
    GameObject* timeText = Widget("TxtTime", time->transform(), {0.5f, 0.5f}, {40, 0}, {300, 90});
    popup->TxtTime = MakeText(*timeText, "", 60, Palette::kGold);
    popup->TxtTime->SetBold(true);

    popup->BtnUnlock =
        PopupButton(b, "BtnUnlock", "UI/ButtonGreen", "UNLOCK")->GetComponent<Button>();
    popup->BtnOpen = PopupButton(b, "BtnOpen", "UI/ButtonGreen", "OPEN")->GetComponent<Button>();
    // Built without a label, since this face holds three things: the words on the left, then the
    // gem and its price on the right.
    GameObject* now = PopupButton(b, "BtnOpenImmediate", "UI/ButtonCyan", nullptr);
    GameObject* nowLabel =
        Widget("Text", now->transform(), {0, 0.5f}, {36, 6}, {290, 110}, {0, 0.5f});
    MakeText(*nowLabel, "OPEN NOW", 50, Palette::kText, TextAnchor::MiddleLeft)->SetBold(true);
    GameObject* gem = Widget("icon", now->transform(), {1, 0.5f}, {-140, 6}, {76, 76}, {1, 0.5f});
    AddImage(*gem, Art("Currency/Gem"))->SetRaycastTarget(false);
    GameObject* price =
        Widget("TxtRequireGem", now->transform(), {1, 0.5f}, {-24, 6}, {110, 100}, {1, 0.5f});
    popup->TxtRequireGem = MakeText(*price, "", 56, Palette::kText, TextAnchor::MiddleLeft);
    popup->TxtRequireGem->SetBold(true);
    popup->BtnOpenImmediate = now->GetComponent<Button>();

    GameObject* x = Widget("btnClose", b, {1, 1}, {20, 20}, {112, 112});
    AddImage(*x, Art("UI/ButtonClose"));
    AddButton(*x, close);

    // The art of all types is looked up once here, so opening the popup for another type is only a
    // change of sprites and material.
    for (CrateType type : kCrateTypes) {
        popup->PresetUIs[type] = {CrateArt(type, "Header"), CrateArt(type, "Title"),
                                  Content::CrateLook(type).BoxMaterial};
    }
    for (std::size_t i = 0; i < row.SlotCrates.size(); ++i) {
        SlotCrate* slot = row.SlotCrates[i];
        auto* button = slot ? slot->GetComponent<Button>() : nullptr;
        // A slot without a button is skipped, but `i` still moves on, so the remaining slots keep
        // their own row index.
        if (!button) continue;
        const int index = static_cast<int>(i);
        // `index` is captured by value, so each listener keeps its own slot number after the loop
        // has ended.
        button->onClick.AddListener([self, index] {
            if (self) self->Open(index);
        });
    }
    return popup;
}

}  // namespace QuorvaneFighter::Scenes
