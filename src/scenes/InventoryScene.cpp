/*
 * Builds three overlays under the home canvas: the equipment slots with the item grid, the details
 * of one item, and a shortage notice. Each builder starts from an inactive full-screen root, lays
 * out named children, then adds the panel component and hooks up the closing buttons.
 * BuildInventory links the results: an event from the inventory opens the details for an item, and
 * an event from the details refreshes the inventory. The detail panel is also handed the shortage
 * popup. Listeners keep ObjectRef handles and test them before use.
 */
#include "scenes/InventoryScene.h"

#include <string>
#include <vector>

#include "platform/core/EnumTraits.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "profile/definitions/ItemEnums.h"
#include "scenes/InventorySceneParts.h"
#include "screens/PanelInventory.h"
#include "screens/PanelSelectItem.h"
#include "screens/PopupNotEnough.h"

namespace QuorvaneFighter::Scenes {

using namespace platform;
using namespace platform::ui;
using namespace Parts;
using Scripts::Definition::Enums::ItemRank;
using Scripts::UI::PanelInventory;
using Scripts::UI::PanelSelectItem;
using Scripts::UI::PopupNotEnough;

namespace {

// House colours (CONTENT.md).
constexpr unsigned kBase = 0x141833;
constexpr unsigned kPanel = 0x232a55;
constexpr unsigned kGold = 0xffc83d;
constexpr unsigned kFragment = 0xa77bff;
constexpr unsigned kTextSoft = 0xc9cdf2;

constexpr float kSlot = 220;
constexpr float kCell = 230;

// Gives one frame per rank, in the order of the enum's member list. The art address is "Frames/"
// plus the member's name, so renaming a rank also changes which art is looked up.
std::vector<render::SpritePtr> RankFrames() {
    std::vector<render::SpritePtr> frames;
    for (const auto& m : EnumTraits<ItemRank>::members)
        frames.push_back(Art("Frames/" + std::string(m.name)));
    return frames;
}

// A level pill at the bottom-left of an icon, its number in "Text".
void AddLevelPill(GameObject* parent, glm::vec2 anchor, glm::vec2 position, float width) {
    // The anchor doubles as the pivot, so the position moves the pill's matching corner. The grid
    // cell passes {0, 1} and {8, -170}: the 60 high pill then runs from 170 to 230 below the
    // cell's top and ends level with the 230 high frame.
    GameObject* pill = NewUiObject("IconLevel", &parent->transform());
    Place(RectOf(*pill), anchor, position, {width, 60}, anchor);
    AddSliced(pill, "UI/PanelDark", Hex(0xffffff, 0.95f))->SetRaycastTarget(false);
    AddLabel(pill, "Text", "1", 38);
}

// A square marker pinned to a corner of its parent, with the anchor used as pivot as well. It
// starts hidden, and its image ignores raycasts so that taps reach the control it decorates.
void AddBadge(GameObject* parent, const std::string& name, const std::string& address,
              glm::vec2 anchor, glm::vec2 position, float size) {
    GameObject* badge = NewUiObject(name, &parent->transform());
    Place(RectOf(*badge), anchor, position, {size, size}, anchor);
    AddImage(badge, Art(address))->SetRaycastTarget(false);
    badge->SetActive(false);
}

// A full-screen panel, built inactive, over a backdrop that takes the touches meant for what
// lies under it.
GameObject* PanelRoot(const char* name, Transform& canvas, Color backdropColour) {
    GameObject* root = FullScreen(name, &canvas);
    root->SetActive(false);
    // Created first, so the panel's content draws over it. The name matters: BuildDetailPanel
    // finds this child by "Backdrop" to make it clickable.
    GameObject* backdrop = FullScreen("Backdrop", &root->transform());
    AddImage(backdrop, nullptr, backdropColour);
    return root;
}

// ---- the inventory panel -------------------------------------------------------------------

// One equipment slot: a dark well with the class's outline, the equipped item over it.
GameObject* Slot(Transform* parent, const std::string& name, const std::string& caption,
                 const std::string& emptyIcon, glm::vec2 position) {
    GameObject* slot = Centred(name, parent, position, {kSlot, kSlot + 56});
    // This invisible image is the slot's touch area, since the pictures laid over it have raycasts
    // turned off. It covers the caption too: the extra 56 of height is a gap of 4 plus the 52 high
    // label.
    Image* hit = AddImage(slot, nullptr, Color::Clear());
    auto* button = slot->AddComponent<Button>();
    button->transition = Selectable::Transition::None;
    (void)hit;

    GameObject* well = Element("Well", &slot->transform(), {0, 0, kSlot, kSlot});
    AddSliced(well, "UI/PanelDark")->SetRaycastTarget(false);
    GameObject* outline = Element("Empty", &well->transform(), {40, 36, 140, 140});
    AddImage(outline, Art(emptyIcon), Hex(0x8a90c8, 0.22f))->SetRaycastTarget(false);

    // Comes after the well, so it covers the empty outline once it is active. It starts inactive,
    // so a new slot reads as empty.
    GameObject* equipped = Element("Equipped", &slot->transform(), {0, 0, kSlot, kSlot});
    AddImage(equipped, Art("Frames/普通"), Hex(0xffffff))->SetRaycastTarget(false);
    equipped->GetComponent<Image>()->SetPreserveAspect(false);
    GameObject* icon = Element("Icon", &equipped->transform(), {30, 26, 160, 160});
    AddImage(icon, nullptr)->SetRaycastTarget(false);
    AddLevelPill(equipped, {0, 0}, {8, 20}, 70);
    equipped->SetActive(false);

    // The caption is wider than the slot by 30 on each side, 280 in all. Slots in a row are
    // centred 480 apart, which still leaves 200 between two captions.
    GameObject* label = Element("Caption", &slot->transform(), {-30, kSlot + 4, kSlot + 60, 52});
    AddText(label, caption, 34, TextAnchor::MiddleCenter, kTextSoft);
    return slot;
}

PanelInventory* BuildInventoryPanel(Transform& canvas) {
    GameObject* root = PanelRoot(kInventoryPanelName, canvas, Hex(kBase, 0.96f));

    GameObject* equipment = NewUiObject("PanelEquipment", &root->transform());
    Place(RectOf(*equipment), {0.5f, 1}, {0, 0}, {1080, 840}, {0.5f, 1});
    GameObject* title = Element("txtTitle", &equipment->transform(), {0, 40, 1080, 100});
    AddText(title, "EQUIPMENT", 64, TextAnchor::MiddleCenter, 0xffffff);
    Button* close = AddCloseButton(equipment, 34);

    GameObject* hands = NewUiObject("RowHands", &equipment->transform());
    Place(RectOf(*hands), {0.5f, 1}, {0, -150}, {1080, 330}, {0.5f, 1});
    GameObject* right =
        Slot(&hands->transform(), "ItemWeaponRight", "RIGHT HAND", "icon_None", {240, -170});
    GameObject* left =
        Slot(&hands->transform(), "ItemWeaponLeft", "LEFT HAND", "icon_None", {-240, -170});
    // The shield hangs on the equipment panel itself, between the two rows. Measured from the
    // panel's top, the hand slots are centred at 150 + 170 = 320 and the worn ones at 470 + 150 =
    // 620, so 470 is exactly midway.
    GameObject* shield =
        Slot(&equipment->transform(), "ItemShield", "SHIELD", "icon_Shield001", {0, -470});
    GameObject* worn = NewUiObject("RowWorn", &equipment->transform());
    Place(RectOf(*worn), {0.5f, 1}, {0, -470}, {1080, 330}, {0.5f, 1});
    GameObject* armor =
        Slot(&worn->transform(), "ItemArmor", "ARMOR", "icon_Armor_Body_001", {240, -150});
    GameObject* shoe =
        Slot(&worn->transform(), "ItemShoe", "SHOES", "icon_Armor_Shoe_001", {-240, -150});

    // The grid is fixed to the bottom of the screen and the equipment to the top. Their heights,
    // 1080 and 840, add up to 1920, so on a canvas of that height they meet without a gap; a
    // shorter canvas makes them overlap.
    GameObject* grid = NewUiObject("PanelInventory", &root->transform());
    Place(RectOf(*grid), {0.5f, 0}, {0, 540}, {1080, 1080});
    AddSliced(grid, "UI/Panel", Hex(0xffffff));
    GameObject* header = Element("txtItems", &grid->transform(), {0, 20, 1080, 90});
    AddText(header, "ITEMS", 54, TextAnchor::MiddleCenter, 0xffffff);

    GameObject* view = Element("Scroll View", &grid->transform(), {30, 120, 1020, 930});
    AddSliced(view, "UI/PanelDark");
    // Clips the cells that are scrolled beyond the view's edges.
    view->AddComponent<RectMask2D>();
    GameObject* content = NewUiObject("Content", &view->transform());
    RectTransform& rt = RectOf(*content);
    // The content spans the view's width and hangs from its top edge. With the pivot at the top as
    // well, the height that the size fitter sets for the rows extends downwards, and the first row
    // stays in place.
    rt.SetAnchorMin({0, 1});
    rt.SetAnchorMax({1, 1});
    rt.SetPivot({0.5f, 1});
    rt.SetSizeDelta({0, 0});
    auto* layout = content->AddComponent<GridLayoutGroup>();
    // Four columns need 4 * 230 for the cells, 3 * 16 between them and 22 at each side, 1012 in
    // all, inside a view 1020 wide. Cells more than 2 wider no longer fit.
    layout->cellSize = {kCell, kCell + 40};
    layout->spacing = {16, 18};
    layout->padding = {22, 22, 24, 24};
    layout->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout->constraintCount = 4;
    content->AddComponent<ContentSizeFitter>();
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = &rt;

    // The template cell; the grid's pool hands it out first and copies it for more.
    GameObject* cell = Element("Item_1", &content->transform(), {0, 0, kCell, kCell + 40});
    // The cell itself is an invisible touch area; the frames and icons of both its views let taps
    // through to it.
    AddImage(cell, nullptr, Color::Clear());
    cell->AddComponent<Button>()->transition = Selectable::Transition::None;

    // "Active" and "Lock" fill the same 230 by 270 area, so one of them should be shown at a time.
    // The template starts with "Active".
    GameObject* active = Element("Active", &cell->transform(), {0, 0, kCell, kCell + 40});
    GameObject* frame = Element("Background", &active->transform(), {0, 0, kCell, kCell});
    AddImage(frame, nullptr)->SetRaycastTarget(false);
    frame->GetComponent<Image>()->SetPreserveAspect(false);
    GameObject* icon = Element("Icon", &active->transform(), {35, 30, 160, 160});
    AddImage(icon, nullptr)->SetRaycastTarget(false);
    // Left of the frame's rank pips, which run along the bottom centre.
    AddLevelPill(active, {0, 1}, {8, -170}, 70);
    AddBadge(active, "icEnhance", "UI/BadgeEnhance", {0, 1}, {-6, 8}, 70);
    AddBadge(active, "icNotify", "UI/BadgeNotify", {1, 1}, {8, 8}, 66);
    // AddBadge returns nothing, so the badge is found again by name. The mark is its child and
    // therefore shows and hides with it.
    if (Transform* dot = active->transform().Find("icNotify"))
        AddLabel(&dot->gameObject(), "Text", "!", 44);

    // Frame and icon use the same boxes as in the active view, so switching a cell between the two
    // does not shift the picture. The darker tints set the locked one apart.
    GameObject* lock = Element("Lock", &cell->transform(), {0, 0, kCell, kCell + 40});
    GameObject* lockFrame = Element("Background", &lock->transform(), {0, 0, kCell, kCell});
    AddImage(lockFrame, Art("Frames/普通"), Hex(0x6a6f90))->SetRaycastTarget(false);
    lockFrame->GetComponent<Image>()->SetPreserveAspect(false);
    GameObject* lockIcon = Element("Icon", &lock->transform(), {35, 30, 160, 160});
    AddImage(lockIcon, nullptr, Hex(0x2a2f55, 0.85f))->SetRaycastTarget(false);
    GameObject* glyph = Element("icLock", &lock->transform(), {75, 60, 80, 80});
    AddImage(glyph, Art("UI/Lock"))->SetRaycastTarget(false);
    // The bar starts at 226, just over the frame's lower edge, and ends at 274. That is 4 past the
    // cell's height of 270, but still within the 18 left between rows.
    GameObject* bar = Element("Slider", &lock->transform(), {8, kCell - 4, kCell - 16, 48});
    AddBar(bar, kFragment);
    GameObject* ticket = NewUiObject("txtTicket", &bar->transform());
    Stretch(RectOf(*ticket));
    AddText(ticket, "0/0", 32);
    lock->SetActive(false);

    auto* panel = root->AddComponent<PanelInventory>();
    // The panel gets direct references to the five slots, so moving a slot to another row changes
    // nothing here.
    panel->WeaponRight = &right->transform();
    panel->WeaponLeft = &left->transform();
    panel->Armor = &armor->transform();
    panel->Shoe = &shoe->transform();
    panel->Shield = &shield->transform();
    panel->FrameItems = RankFrames();
    ObjectRef<PanelInventory> self(panel);
    // Closing takes as long as the panel's fade-in. The check covers a click that arrives after
    // the panel has been destroyed.
    close->onClick.AddListener([self] {
        if (self) self->OnDeActive(self->FADE_IN_DURATION());
    });
    return panel;
}

// ---- the detail panel ----------------------------------------------------------------------

void StatRow(Transform* parent, const std::string& row, const std::string& caption,
             const std::string& valueName, const std::string& iconAddress) {
    GameObject* o = NewUiObject(row, parent);
    // Sets just the height; the width is left to the layout group that holds the rows.
    RectOf(*o).SetSizeDelta({0, 92});
    AddSliced(o, "UI/PanelDark")->SetRaycastTarget(false);
    GameObject* icon = Element("Icon", &o->transform(), {24, 14, 64, 64});
    AddImage(icon, Art(iconAddress))->SetRaycastTarget(false);
    GameObject* label = Element("Caption", &o->transform(), {110, 0, 500, 92});
    AddText(label, caption, 40, TextAnchor::MiddleLeft, kTextSoft);
    GameObject* value = NewUiObject(valueName, &o->transform());
    Stretch(RectOf(*value), {0, 0, 36, 0});
    AddText(value, "0", 48, TextAnchor::MiddleRight, 0xffffff);
}

// A cost: its currency icon and its amount.
void Cost(Transform* parent, const std::string& textName, const std::string& iconAddress, Box b) {
    // The box takes the name with "Box" added, so the plain name belongs to the amount's text
    // alone and a search by name finds that text. The icon is centred vertically: in a box 110
    // high it starts at (110 - 72) / 2 = 19.
    GameObject* o = Element(textName + "Box", parent, b);
    AddSliced(o, "UI/PanelDark")->SetRaycastTarget(false);
    GameObject* icon = Element("Icon", &o->transform(), {14, (b.height - 72) / 2, 72, 72});
    AddImage(icon, Art(iconAddress))->SetRaycastTarget(false);
    GameObject* value = NewUiObject(textName, &o->transform());
    Stretch(RectOf(*value), {96, 0, 14, 0});
    AddText(value, "0", 44, TextAnchor::MiddleLeft, 0xffffff);
}

Button* ActionButton(Transform* parent, const std::string& name, const std::string& style,
                     const std::string& caption, Box b) {
    Button* button = AddButton(Element(name, parent, b), style, caption, 42);
    button->gameObject().SetActive(false);
    return button;
}

PanelSelectItem* BuildDetailPanel(Transform& canvas) {
    GameObject* root = PanelRoot(kItemDetailPanelName, canvas, Hex(0x05070f, 0.6f));
    // Makes a tap outside the window close the panel. The window is created later and its own
    // image lies over the backdrop, so taps on the window do not get here. This relies on
    // PanelRoot having made a child of that name.
    Button* outside = root->transform().Find("Backdrop")->gameObject().AddComponent<Button>();
    outside->transition = Selectable::Transition::None;

    GameObject* info = NewUiObject("PanelInfoItem", &root->transform());
    // The window is centred 540 above the bottom edge and runs from 10 to 1070, so it stays within
    // the height of the item grid and leaves the equipment slots visible through the dimmed
    // backdrop.
    Place(RectOf(*info), {0.5f, 0}, {0, 540}, {1020, 1060});
    AddSliced(info, "UI/Panel");
    Transform* p = &info->transform();
    Button* close = AddCloseButton(info, 20);

    GameObject* frame = Element("FrameItem", p, {40, 44, 300, 300});
    AddImage(frame, nullptr)->SetPreserveAspect(false);
    GameObject* icon = Element("Icon", &frame->transform(), {45, 40, 210, 210});
    AddImage(icon, nullptr)->SetRaycastTarget(false);
    AddBadge(frame, "icEnhance", "UI/BadgeEnhance", {0, 1}, {-10, 10}, 84);

    GameObject* title = Element("PanelTitle", p, {370, 44, 500, 300});
    GameObject* name = Element("txtWeaponName", &title->transform(), {0, 0, 500, 96});
    AddText(name, "", 52, TextAnchor::MiddleLeft, 0xffffff)->SetEnableWordWrapping(false);
    GameObject* rank = Element("txtRank", &title->transform(), {0, 96, 500, 70});
    AddText(rank, "", 46, TextAnchor::MiddleLeft, 0xffffff);
    GameObject* bar = Element("Slider", &title->transform(), {60, 200, 560, 64});
    AddBar(bar, kGold);
    GameObject* levelOfRank = NewUiObject("txtLevelOfRank", &bar->transform());
    // The star below starts 60 left of the bar and is 110 wide, so it covers the bar's first 50.
    // The text is inset by the same 50 to stay clear of it.
    Stretch(RectOf(*levelOfRank), {50, 0, 0, 0});
    AddText(levelOfRank, "", 36);
    GameObject* level = NewUiObject("IconLevel", &bar->transform());
    Place(RectOf(*level), {0, 0.5f}, {-60, 0}, {110, 110}, {0, 0.5f});
    AddImage(level, Art("UI/Star"))->SetRaycastTarget(false);
    AddLabel(level, "Text", "1", 40, TextAnchor::MiddleCenter, 0x3a2400);

    // The rows shown stack round the middle of the space between the title and the costs, so a
    // worn item's one or two rows do not hang under the title.
    GameObject* stats = Centred("Stats", p, {0, -545}, {940, 0});
    // The height of 0 is only a start, as the size fitter takes it from the active rows. Two rows
    // give 2 * 92 + 12 = 196, which spreads evenly around 545 and runs from 447 to 643 below the
    // window's top.
    auto* column = stats->AddComponent<VerticalLayoutGroup>();
    column->spacing = 12;
    stats->AddComponent<ContentSizeFitter>();
    StatRow(&stats->transform(), "PanelDamage", "DAMAGE", "txtDamage", "icon_Sword001");
    StatRow(&stats->transform(), "PanelHealth", "HEALTH", "txtHealth", "icon_Armor_Body_001");
    StatRow(&stats->transform(), "PanelCooldown", "COOLDOWN", "txtCooldown", "UI/ClockFace");
    StatRow(&stats->transform(), "PanelRounds", "ROUNDS", "txtRounds", "icon_Gun005");

    GameObject* costCaption = Element("txtUpgradeCaption", p, {40, 740, 560, 56});
    AddText(costCaption, "UPGRADE COST", 36, TextAnchor::MiddleLeft, kTextSoft);
    // Both costs and the button fill the 940 wide row with gaps of 20: 0 to 270, 290 to 560 and
    // 580 to 940.
    GameObject* upgrade = Element("UpgradeRequire", p, {40, 800, 940, 110});
    Cost(&upgrade->transform(), "txtRequireGold", "Currency/Gold", {0, 0, 270, 110});
    Cost(&upgrade->transform(), "txtRequireTicket", "Currency/Fragment", {290, 0, 270, 110});
    AddButton(Element("btnUpgrade", &upgrade->transform(), {580, 0, 360, 110}), "UI/ButtonGreen",
              "升级", 50);

    // Equip and remove share one box in each pair, and the centre pair, 230 to 710, overlaps both
    // side pairs, 0 to 460 and 480 to 940. Code that shows them must pick one per pair, and either
    // the sides or the centre. Until then ActionButton keeps all six hidden.
    Transform* actions = &Element("Actions", p, {40, 930, 940, 110})->transform();
    ActionButton(actions, "btnEquipLeft", "UI/ButtonBlue", "EQUIP LEFT", {0, 0, 460, 110});
    ActionButton(actions, "btnRemoveLeft", "UI/ButtonRed", "REMOVE LEFT", {0, 0, 460, 110});
    ActionButton(actions, "btnEquipRight", "UI/ButtonBlue", "EQUIP RIGHT", {480, 0, 460, 110});
    ActionButton(actions, "btnRemoveRight", "UI/ButtonRed", "REMOVE RIGHT", {480, 0, 460, 110});
    ActionButton(actions, "btnEquipCenter", "UI/ButtonBlue", "EQUIP", {230, 0, 480, 110});
    ActionButton(actions, "btnRemoveCenter", "UI/ButtonRed", "REMOVE", {230, 0, 480, 110});

    auto* panel = root->AddComponent<PanelSelectItem>();
    panel->FrameItems = RankFrames();
    ObjectRef<PanelSelectItem> self(panel);
    // Shared by the close button and the backdrop, so both ways out behave alike.
    const auto closePanel = [self] {
        if (self) self->OnDeActive(self->FADE_IN_DURATION());
    };
    close->onClick.AddListener(closePanel);
    outside->onClick.AddListener(closePanel);
    return panel;
}

// ---- the shortage popup --------------------------------------------------------------------

PopupNotEnough* BuildShortagePopup(Transform& canvas) {
    GameObject* root = PanelRoot(kShortagePopupName, canvas, Hex(0x05070f, 0.7f));

    GameObject* container = NewUiObject("Container", &root->transform());
    Place(RectOf(*container), {0.5f, 0.5f}, {0, 0}, {820, 560});
    AddSliced(container, "UI/Panel");
    Button* close = AddCloseButton(container, 20);
    GameObject* icon = Element("Icon", &container->transform(), {330, 70, 160, 160});
    AddImage(icon, Art("Currency/Gold"))->SetRaycastTarget(false);
    GameObject* detail = Element("txtDetail", &container->transform(), {40, 250, 740, 110});
    AddText(detail, "金币不够！", 64, TextAnchor::MiddleCenter, 0xffffff);
    Button* gold = AddButton(Element("btnShopGold", &container->transform(), {210, 400, 400, 110}),
                             "UI/ButtonGreen", "SHOP");
    Button* gem = AddButton(Element("btnShopGem", &container->transform(), {210, 400, 400, 110}),
                            "UI/ButtonCyan", "SHOP");
    Button* ok = AddButton(Element("btnOk", &container->transform(), {210, 400, 400, 110}),
                           "UI/ButtonBlue", "OK");
    // The three buttons lie in the same box, and OK alone starts visible. Whatever shows a shop
    // button has to hide the others, or they cover each other.
    gold->gameObject().SetActive(false);
    gem->gameObject().SetActive(false);

    auto* popup = root->AddComponent<PopupNotEnough>();
    ObjectRef<PopupNotEnough> self(popup);
    const auto closePopup = [self] {
        if (self) self->OnDeActive(0.25f);
    };
    close->onClick.AddListener(closePopup);
    ok->onClick.AddListener(closePopup);
    return popup;
}

}  // namespace

void BuildInventory(Transform& homeCanvas) {
    PanelInventory* inventory = BuildInventoryPanel(homeCanvas);
    PanelSelectItem* detail = BuildDetailPanel(homeCanvas);
    PopupNotEnough* shortage = BuildShortagePopup(homeCanvas);
    // The popup is built last so that it draws over the details, which is why the reference is set
    // here and not inside BuildDetailPanel.
    detail->popupNotEnough = shortage;

    // The event belongs to one panel and the listener uses another, so the target may be gone when
    // the event fires; the handle then yields null and the event is ignored.
    ObjectRef<PanelSelectItem> shownDetail(detail);
    inventory->EventSetItem.Subscribe([shownDetail](Scripts::Definition::Enums::ItemIdentifier id) {
        PanelSelectItem* panel = shownDetail.Get();
        if (!panel) return;
        // Keep this order: the panel is activated first, so whatever it does on opening comes
        // before the chosen item is applied.
        panel->gameObject().SetActive(true);
        panel->SetProperties(id);
    });
    ObjectRef<PanelInventory> shownInventory(inventory);
    // The inventory stays active beneath the details, so reopening cannot be relied on to update
    // it; a change has to be pushed to its views.
    detail->EventItemChanged.Subscribe([shownInventory] {
        if (PanelInventory* panel = shownInventory.Get()) panel->RefreshViews();
    });
}

}  // namespace QuorvaneFighter::Scenes
