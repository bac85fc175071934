/*
 * Builds a canvas tree with a long-press spot, a keypad window and a scrolling window of test
 * controls, then puts the component that drives them on its root. The tree is built inactive and
 * switched on last, so that component wakes with its groups, its subscriber and the finished
 * widgets in place. It is handed no widget pointers here, so treat object names and nesting as
 * part of its contract with this code. When it announces a stage reload, the home loads the stage
 * and the read-back line is rewritten from the profile.
 */
#include "scenes/AdminPanel.h"

#include <string>

#include <fmt/format.h>

#include "content/art/Palette.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"
#include "profile/DataManager.h"
#include "scenes/SceneParts.h"
#include "screens/admin/AdminTool.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace platform::ui;
namespace Palette = Content::Palette;
using Scripts::Helpers::AdminTool;
using Scripts::Helpers::LongPressButton;

// Above the home's popups, under the reward screen (which takes every tap while it shows) and
// the advertisement card.
constexpr int kAdminOrder = 40;
constexpr float kHoldSeconds = 1.5f;
// Leaves 20 on either side of the 900 wide scroll content.
constexpr float kRowWidth = 860;

// The button is placed by its centre, so positions passed in are centres and not corners.
GameObject* CaptionedButton(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 at,
                            glm::vec2 size, const char* sprite, const std::string& caption,
                            float fontSize = 52) {
    GameObject* o = Widget(name, parent, anchor, at, size, {0.5f, 0.5f});
    AddImage(*o, Art(sprite), true);
    AddButton(*o);
    AddText(*o, "Text", caption, fontSize);
    return o;
}

// The whole screen dimmed under a window, so taps meant for the game stay out while it is open.
GameObject* Window(const char* name, Transform& root, glm::vec2 size, const char* title) {
    GameObject* panel = Fill(name, root);
    AddColour(*panel, Palette::kOutline, 0.8f);
    // Both windows start closed; the dimming goes on and off with the window because it is the
    // parent.
    panel->SetActive(false);
    GameObject* window = Widget("Container", panel->transform(), {0.5f, 0.5f}, {0, 0}, size);
    AddImage(*window, Art("UI/Panel"), true);
    GameObject* heading =
        Widget("Title", window->transform(), {0.5f, 1}, {0, -30}, {size.x - 140, 110});
    AddText(*heading, "txtTitle", title, 64, Palette::kGold);
    return panel;
}

// Builds the code dots and a three-column keypad; it only lays out widgets and attaches no
// handlers.
void Keypad(Transform& root) {
    GameObject* panel = Window("PanelLogin", root, {760, 1240}, "ACCESS CODE");
    // Window has just made this child, so the lookup finds it. Renaming "Container" there would
    // leave a null dereference here and in CheatPanel.
    Transform& window = *panel->transform().Find("Container");

    GameObject* dots = Widget("Password", window, {0.5f, 1}, {0, -220}, {440, 90}, {0.5f, 0.5f});
    for (int i = 0; i < AdminTool::kCodeLength; ++i) {
        // The centres are 110 apart from -165: -165, -55, 55 and 165 for four dots. The start is
        // fixed, so a row of any other length would sit off centre.
        GameObject* dot = Widget(fmt::format("Image_{}", i).c_str(), dots->transform(),
                                 {0.5f, 0.5f}, {-165.0f + 110.0f * i, 0}, {70, 70}, {0.5f, 0.5f});
        AddColour(*dot, 0xffffff, AdminTool::kDotDim)->SetRaycastTarget(false);
    }

    GameObject* keys = Widget("Keyboard", window, {0.5f, 0}, {0, 60}, {600, 840}, {0.5f, 0});
    const auto key = [&](const std::string& name, int column, int row, const char* sprite,
                         const std::string& caption) {
        // Columns 0 to 2 give x -200, 0 and 200; rows 0 to 3 give y 735, 525, 315 and 105,
        // measured up from the bottom of the keyboard.
        const glm::vec2 at{-200.0f + 200.0f * column, 735.0f - 210.0f * row};
        CaptionedButton(name.c_str(), keys->transform(), {0.5f, 0}, at, {180, 180}, sprite, caption,
                        caption.size() > 1 ? 44 : 72);
    };
    for (int digit = 1; digit <= 9; ++digit) {
        // Digits fill rows from the top left: 5 gives column 4 % 3 = 1 and row 4 / 3 = 1, the
        // middle key at (0, 525).
        key(fmt::format("Number_{}", digit), (digit - 1) % 3, (digit - 1) / 3, "UI/ButtonBlue",
            std::to_string(digit));
    }
    // The fourth row leaves its right-hand cell empty and keeps 0 under the 8.
    key("Button_Cancel", 0, 3, "UI/ButtonRed", "BACK");
    key("Number_0", 1, 3, "UI/ButtonBlue", "0");
}

// A row of a minus button, an integer field and a plus button, with "Get" where it pays out.
GameObject* AmountRow(Transform& content, const char* name, const char* label, float y,
                      bool withGet) {
    GameObject* row = Widget(name, content, {0.5f, 1}, {0, y}, {kRowWidth, 200}, {0.5f, 1});
    GameObject* caption = Widget("Caption", row->transform(), {0, 1}, {10, 0}, {320, 70}, {0, 1});
    MakeText(*caption, label, 44, Palette::kTextSoft, TextAnchor::MiddleLeft);

    const float top = -120;
    // The children are placed by their centres from the row's left edge: minus covers 5 to 115,
    // the field 130 to 510, plus 525 to 635 and "GET" 670 to 850, all inside the 860 wide row.
    CaptionedButton("btnRemove", row->transform(), {0, 1}, {60, top}, {110, 100}, "UI/ButtonRed",
                    "-", 64);
    GameObject* field =
        Widget("InputField", row->transform(), {0, 1}, {320, top}, {380, 100}, {0.5f, 0.5f});
    AddImage(*field, Art("UI/PanelDark"), true);
    auto* input = field->AddComponent<InputField>();
    input->contentType = InputField::ContentType::IntegerNumber;
    // Eleven characters fit the longest 32-bit number, -2147483648, with its sign. The limit
    // counts characters and says nothing about the value.
    input->characterLimit = 11;
    input->textComponent = AddText(*field, "Text", "0", 52);
    CaptionedButton("btnAdd", row->transform(), {0, 1}, {580, top}, {110, 100}, "UI/ButtonGreen",
                    "+", 64);
    if (withGet) {
        CaptionedButton("btnGet", row->transform(), {0, 1}, {760, top}, {180, 100}, "UI/ButtonCyan",
                        "GET", 48);
    }
    return row;
}

// The opacity row: a track whose fill follows the value, 0 to 1.
void OpacityRow(Transform& content, float y) {
    GameObject* row = Widget("EnableUI", content, {0.5f, 1}, {0, y}, {kRowWidth, 180}, {0.5f, 1});
    GameObject* caption = Widget("Caption", row->transform(), {0, 1}, {10, 0}, {700, 70}, {0, 1});
    MakeText(*caption, "INTERFACE OPACITY", 44, Palette::kTextSoft, TextAnchor::MiddleLeft);
    GameObject* track =
        Widget("Slider", row->transform(), {0.5f, 1}, {0, -120}, {820, 70}, {0.5f, 0.5f});
    AddImage(*track, Art("UI/PanelDark"), true);
    GameObject* area = NewUiObject("Fill Area", &track->transform());
    Stretch(RectOf(*area), {10, 10, 10, 10});
    GameObject* fill = NewUiObject("Fill", &area->transform());
    Stretch(RectOf(*fill));
    // Fill and handle ignore raycasts, so a touch on either falls through to the track, which
    // carries the Slider.
    AddColour(*fill, Palette::kGem)->SetRaycastTarget(false);
    GameObject* area2 = NewUiObject("Handle Slide Area", &track->transform());
    Stretch(RectOf(*area2), {10, 0, 10, 0});
    GameObject* handle = NewUiObject("Handle", &area2->transform());
    RectTransform& knob = RectOf(*handle);
    // Both anchors sit on the right edge, the place for value 1, and span the area's height. The
    // size delta then makes the handle 56 wide and 30 taller than the 70 high track.
    knob.SetAnchorMin({1, 0});
    knob.SetAnchorMax({1, 1});
    knob.SetSizeDelta({56, 30});
    AddImage(*handle, Art("UI/ButtonGrey"), true)->SetRaycastTarget(false);
    auto* slider = track->AddComponent<Slider>();
    slider->fillRect = &RectOf(*fill);
    slider->handleRect = &knob;
    // Starts at full opacity without raising a change event.
    slider->SetValueWithoutNotify(1);
}

// Builds the test window and returns the read-back text, which the caller needs for later
// refreshes.
Text* CheatPanel(Transform& root) {
    GameObject* panel = Window("PanelCheat", root, {960, 1500}, "TEST PANEL");
    Transform& window = *panel->transform().Find("Container");
    GameObject* close = Widget("btnClose", window, {1, 1}, {20, 20}, {112, 112});
    AddImage(*close, Art("UI/ButtonClose"));
    AddButton(*close);

    GameObject* view = NewUiObject("Scroll View", &window);
    Stretch(RectOf(*view), {30, 40, 30, 170});
    view->AddComponent<RectMask2D>();
    // Fully transparent, yet still a raycast target, so a drag that begins between the rows
    // reaches the ScrollRect.
    AddColour(*view, Palette::kOutline, 0.0f);
    GameObject* content = NewUiObject("Content", &view->transform());
    // Taller than the view, which is 1500 - 40 - 170 = 1290 high, so the list can scroll by 130.
    Place(RectOf(*content), {0.5f, 1}, {0, 0}, {900, 1420}, {0.5f, 1});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = &RectOf(*content);
    scroll->horizontal = false;

    Transform& list = content->transform();
    GameObject* level = AmountRow(list, "SelectLevel", "LEVEL (0 = OFF)", -10, false);
    // Shares the caption's line: the caption covers 10 to 330 of the row and this text 330 to 850.
    // A wider caption would run into it.
    GameObject* readBack =
        Widget("txtReadBack", level->transform(), {1, 1}, {-10, 0}, {520, 70}, {1, 1});
    Text* shown = MakeText(*readBack, "", 40, Palette::kGold, TextAnchor::MiddleRight);
    AmountRow(list, "GetGold", "GOLD", -230, true);
    AmountRow(list, "GetGem", "GEMS", -450, true);
    CaptionedButton("btnUnlockAllItem", list, {0.5f, 1}, {0, -760}, {kRowWidth, 130},
                    "UI/ButtonBlue", "UNLOCK ALL ITEMS");
    CaptionedButton("btnNewItem", list, {0.5f, 1}, {0, -920}, {kRowWidth, 130}, "UI/ButtonBlue",
                    "UNLOCK ONE NEW ITEM");
    OpacityRow(list, -1020);
    return shown;
}

// What the profile now reads, so a tester sees the override at work.
void ShowStage(Text* text) {
    const Scripts::DataManager* data = Scripts::DataManager::Singleton();
    // Without a text or a profile the line simply keeps what it showed before.
    if (!text || !data) return;
    text->SetText(
        fmt::format("index: stage {} · enemy {}", data->IndexStage(), data->IndexEnemy()));
}

}  // namespace

void BuildAdminPanel(const AdminPanelLinks& links) {
    GameObject* root = NewUiObject(kAdminToolName, nullptr);
    root->SetActive(false);
    root->AddComponent<Canvas>()->sortingOrder = kAdminOrder;
    root->AddComponent<GraphicRaycaster>();

    // Invisible in the narrow gap of the top bar between the gem purse's "+" and the settings
    // gear, so it never takes a tap meant for either.
    GameObject* spot =
        Widget("btnLogin", root->transform(), {1, 1}, {-201, -44}, {90, 110}, {0.5f, 1});
    // The image has no visible alpha but gives the button a surface to be hit on; the pressed
    // colour below raises it to 0.18 as the only feedback.
    Image* face = AddColour(*spot, 0xffffff, 0.0f);
    auto* login = spot->AddComponent<LongPressButton>();
    login->targetGraphic = face;
    login->Normal = {1, 1, 1, 0};
    login->Pressed = {1, 1, 1, 0.18f};
    login->HoldTime = kHoldSeconds;

    Keypad(root->transform());
    Text* readBack = CheatPanel(root->transform());

    auto* tool = root->AddComponent<AdminTool>();
    tool->_groupTop = links.groupTop;
    tool->_groupGameplay = links.groupGameplay;
    // The handler outlives this function, so it holds ObjectRefs and checks them on each call
    // instead of keeping raw pointers.
    ObjectRef<Text> shown(readBack);
    ObjectRef<Scripts::UI::PanelHome> home(links.home);
    tool->onReloadStage.Subscribe([shown, home] {
        if (home) home->LoadStage();
        ShowStage(shown.Get());
    });
    // Fills the line once now, since the handler runs only after a reload.
    ShowStage(readBack);
    root->SetActive(true);
}

}  // namespace QuorvaneFighter::Scenes
