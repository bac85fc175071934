/*
 * Builds the whole home screen as one inactive canvas and returns pointers to the parts its caller
 * drives. Each builder adds a subtree under the canvas, and the wiring functions then look widgets
 * up by path and attach what a click does, so widget names and build order matter. Most links
 * between parts go through object references tested at click time, while `PanelHome` receives
 * direct pointers to the stage widgets it works with. The canvas is left inactive, and the caller
 * decides when to show it.
 */
#include <string>

#include <fmt/format.h>

#include "content/art/Palette.h"
#include "content/home/HomeArt.h"
#include "content/home/SettingsAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiFactory.h"
#include "scenes/CrateRow.h"
#include "scenes/HomeParts.h"
#include "scenes/InventoryScene.h"
#include "scenes/LootBoxScreen.h"
#include "scenes/Popups.h"
#include "scenes/SceneParts.h"
#include "screens/FadePanel.h"
#include "screens/PanelMain.h"
#include "screens/StageMilestones.h"
#include "screens/UIController.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace platform::ui;
using Content::HomeArt::Tab;
namespace Palette = Content::Palette;
using Scripts::UI::BasePanel;
using Scripts::UI::PanelHome;
using Scripts::UI::PanelMain;
using Scripts::UI::UIController;

// Distance between neighbouring stage icons. The line behind them is six gaps long, 6 × 128 = 768,
// which fits seven icons centred on the track.
constexpr float kStageSpacing = 128.0f;

// Makes a click handler that switches the panel on. The reference is tested when the click comes,
// not when the handler is made, so a null panel gives a button that does nothing.
std::function<void()> Opens(BasePanel* panel) {
    ObjectRef<BasePanel> ref(panel);
    return [ref] {
        if (ref) ref->gameObject().SetActive(true);
    };
}

// The button gets no action here: `OpenShopFromButtons` finds the pill by its name later and adds
// one. The icon and the plus ignore raycasts, so a tap on either still reaches the pill's button.
void CurrencyPill(Transform& bar, const char* name, float x, const char* icon) {
    GameObject* pill = Widget(name, bar, {0, 1}, {x, -44}, {330, 96});
    AddImage(*pill, Content::HomeArt::Pill(), true);
    AddButton(*pill);
    GameObject* picture = Widget("icon", pill->transform(), {0, 0.5f}, {-16, 0}, {112, 112});
    AddImage(*picture, Art(icon))->SetRaycastTarget(false);
    GameObject* amount = Widget("Text", pill->transform(), {0.5f, 0.5f}, {8, 0}, {180, 90});
    MakeText(*amount, "0", 50);
    GameObject* plus = Widget("imgPlus", pill->transform(), {1, 0.5f}, {14, 0}, {72, 72});
    AddImage(*plus, Content::HomeArt::PlusDisc())->SetRaycastTarget(false);
}

void SettingSwitch(Transform& window, const char* name, const char* label, float y,
                   render::SpritePtr face) {
    // The row takes the name with "Row" appended, so the plain name belongs to the button alone:
    // "btnMusic" sits inside "btnMusicRow".
    GameObject* row =
        Widget((std::string(name) + "Row").c_str(), window, {0.5f, 1}, {0, y}, {640, 170});
    GameObject* button = Widget(name, row->transform(), {0, 0.5f}, {20, 0}, {160, 160});
    AddImage(*button, std::move(face));
    AddButton(*button);
    // The switch's first child is its "off" mark.
    GameObject* off = Fill("imgOff", button->transform());
    AddImage(*off, Content::HomeArt::OffMark())->SetRaycastTarget(false);
    // Hidden at first, so a new switch shows without its mark.
    off->SetActive(false);
    GameObject* caption = Widget("Caption", row->transform(), {0, 0.5f}, {220, 0}, {420, 120});
    AddText(*caption, "txtCaption", label, 56, Palette::kText, TextAnchor::MiddleLeft);
}

// The settings panel: built hidden, opened and closed through its two states.
void SettingsPanel(Transform& top, PanelMain& panelMain) {
    GameObject* panel = Fill("PanelSetting", top);
    // The animator sits on the outer panel, which stays active while its "Content" child is
    // hidden. On the hidden child it could not run the state that opens the panel.
    panel->AddComponent<anim::Animator>()->SetController(Content::SettingsPanelController());
    GameObject* content = Fill("Content", panel->transform());
    content->SetActive(false);
    ObjectRef<PanelMain> owner(&panelMain);
    // Shared by the dimmed backdrop and the cross, so both ways out go through the same
    // `PanelMain` call.
    auto close = [owner] {
        if (owner) owner->SettingOnClose();
    };
    GameObject* dim = Fill("imgDim", content->transform());
    AddColour(*dim, Palette::kOutline, 0.7f);
    AddButton(*dim, close);
    GameObject* window =
        Widget("Container", content->transform(), {0.5f, 0.5f}, {0, 60}, {820, 660});
    AddImage(*window, Art("UI/Panel"), true);
    GameObject* title = Widget("Title", window->transform(), {0.5f, 1}, {0, -30}, {700, 120});
    AddText(*title, "txtTitle", "SETTINGS", 74, Palette::kGold);
    SettingSwitch(window->transform(), "btnMusic", "MUSIC", -170, Content::HomeArt::MusicSwitch());
    SettingSwitch(window->transform(), "btnHaptic", "VIBRATION", -360,
                  Content::HomeArt::VibrationSwitch());
    GameObject* x = Widget("btnClose", window->transform(), {1, 1}, {20, 20}, {112, 112});
    AddImage(*x, Art("UI/ButtonClose"));
    AddButton(*x, close);
}

// The top bar's component sits above its root, so the bar is one subtree that hides with the home.
void TopBar(Transform& canvas) {
    GameObject* holder = Fill("PanelMain", canvas);
    // Held inactive while its children are built, so `PanelMain` does not start before the widgets
    // below it exist. The last line of this function switches it back on.
    holder->SetActive(false);
    auto* panelMain = holder->AddComponent<PanelMain>();
    GameObject* top = Fill("PanelTop", holder->transform());
    GameObject* strip = Widget("imgTopBar", top->transform(), {0.5f, 1}, {0, 0}, {1080, 230});
    AddImage(*strip, Content::HomeArt::TopBar(), true)->SetRaycastTarget(false);
    // The pills stand 390 apart and are 330 wide, which leaves 60 between them for the second
    // icon, hanging over its pill's left edge. Their names are part of the paths
    // `OpenShopFromButtons` looks up.
    CurrencyPill(top->transform(), "btnGold", 56, "Currency/Gold");
    CurrencyPill(top->transform(), "btnGem", 446, "Currency/Gem");
    GameObject* gear = Widget("btnSetting", top->transform(), {1, 1}, {-36, -36}, {112, 112});
    AddImage(*gear, Content::HomeArt::Gear());
    ObjectRef<PanelMain> owner(panelMain);
    AddButton(*gear, [owner] {
        if (owner) owner->SettingOnClick();
    });
    SettingsPanel(top->transform(), *panelMain);
    holder->SetActive(true);
}

// Builds the stage track and fills the fields of `PanelHome` that point into it. The icons are
// appended from left to right, so an index in `StageIcons` is the stage's place on the line.
void StageTrack(Transform& panel, PanelHome& home) {
    GameObject* track =
        Widget("StageProcess", panel, {0.5f, 1}, {0, -300}, {960, 230}, {0.5f, 0.5f});
    AddImage(*track, Art("UI/Panel"), true);
    home.StageProcess = &RectOf(*track);
    GameObject* heading = Widget("Heading", track->transform(), {0.5f, 1}, {0, -14}, {600, 70});
    // The word ends 8 left of the centre and the number starts 8 right of it. The gap stays 16
    // however many digits the number has.
    GameObject* word =
        Widget("txtStage", heading->transform(), {0.5f, 0.5f}, {-8, 0}, {280, 70}, {1, 0.5f});
    MakeText(*word, "STAGE", 46, Palette::kTextSoft, TextAnchor::MiddleRight);
    GameObject* number =
        Widget("TxtCurrentStage", heading->transform(), {0.5f, 0.5f}, {8, 0}, {280, 70}, {0, 0.5f});
    home.TxtCurrentStage = MakeText(*number, "1", 60, Palette::kGold, TextAnchor::MiddleLeft);

    GameObject* line =
        Widget("imgLine", track->transform(), {0.5f, 0.5f}, {0, -36}, {kStageSpacing * 6, 14});
    AddColour(*line, Palette::kOutline, 0.8f)->SetRaycastTarget(false);
    home.IconPassed = Art("Stage/Passed");
    home.IconNext = Art("Stage/Next");
    for (int i = 0; i < Scripts::UI::kStagesPerPhase; ++i) {
        const std::string name = fmt::format("Stage_{}", i + 1);
        // Index 3 is the middle: stage 1 lands at -384, stage 4 at 0 and stage 7 at 384, the two
        // ends of the line.
        const float x = (static_cast<float>(i) - 3.0f) * kStageSpacing;
        GameObject* icon = Widget(name.c_str(), track->transform(), {0.5f, 0.5f}, {x, -36},
                                  {80, 80}, {0.5f, 0.5f});
        // Every icon starts with the "next" sprite; both sprites are kept in `PanelHome` so that
        // icons can be changed later.
        Image* image = AddImage(*icon, home.IconNext);
        image->SetRaycastTarget(false);
        home.StageIcons.push_back(image);
    }
    GameObject* current = Widget("CurrentStage", track->transform(), {0.5f, 0.5f}, {0, -36},
                                 {112, 112}, {0.5f, 0.5f});
    AddImage(*current, Art("Stage/Current"))->SetRaycastTarget(false);
    home.CurrentStage = &RectOf(*current);
    // Pins stand on the icon with their tip just above it.
    for (const char* name : {"PointerBox", "PointerBoss"}) {
        // The pivot lies 0.45 × 84 = 37.8 below the pin's bottom edge. A pin given an icon's own
        // position therefore stands at about the icon's top, 40 above its centre, with no offset
        // to add.
        GameObject* pin =
            Widget(name, track->transform(), {0.5f, 0.5f}, {0, -36}, {84, 84}, {0.5f, -0.45f});
        // Wrapping the literal in a string makes this compare the text; two `const char*` would
        // compare addresses.
        AddImage(*pin, Art(name == std::string("PointerBox") ? "Stage/Box" : "Stage/Boss"))
            ->SetRaycastTarget(false);
        (name == std::string("PointerBox") ? home.PointerBox : home.PointerBoss) = &RectOf(*pin);
    }
}

void Buttons(Transform& panel) {
    using Content::HomeArt::kTabHeight;
    using Content::HomeArt::kTabWidth;
    GameObject* battle =
        Widget("btnBattle", panel, {0.5f, 0}, {0, 550},
               {Content::HomeArt::kBattleWidth, Content::HomeArt::kBattleHeight}, {0.5f, 0.5f});
    AddImage(*battle, Content::HomeArt::BattleButton());
    // The controller is looked up on each click, so it need not exist while the canvas is being
    // built.
    AddButton(*battle, [] {
        if (UIController* ui = UIController::Singleton()) ui->OnBattle();
    });

    GameObject* shop = Widget("btnShop", panel, {1, 0.5f}, {7.5f, -10}, {kTabWidth, kTabHeight});
    AddImage(*shop, Content::HomeArt::SideTab(Tab::Shop));
    AddButton(*shop);

    GameObject* loot = Widget("btnLootBox", panel, {1, 0.5f}, {6, -300}, {kTabWidth, kTabHeight});
    AddImage(*loot, Content::HomeArt::SideTab(Tab::LootBox));
    AddButton(*loot);

    GameObject* upgrade =
        Widget("btnUpgrade", panel, {0, 0.5f}, {-6, -300}, {kTabWidth, kTabHeight});
    AddImage(*upgrade, Content::HomeArt::SideTab(Tab::Upgrade));
    AddButton(*upgrade);
    GameObject* badge =
        Widget("icNotify", upgrade->transform(), {1, 1}, {-12, -6}, {84, 84}, {0.5f, 0.5f});
    AddImage(*badge, Art("UI/BadgeNotify"))->SetRaycastTarget(false);
    AddText(*badge, "txtCount", "0", 44);
    // The badge stays hidden, with its count at 0, until something switches it on.
    badge->SetActive(false);
}

// The upgrade button pulls the camera back and opens the inventory; its way home brings the
// camera close again.
void OpenInventoryFromUpgrade(Transform& canvas) {
    Transform* upgrade = canvas.Find("PanelHome/btnUpgrade");
    Transform* inventory = canvas.Find(kInventoryPanelName);
    auto* button = upgrade ? upgrade->GetComponent<Button>() : nullptr;
    // Both widgets must already be on the canvas; if either is missing, the button is left without
    // this action.
    if (!button || !inventory) return;
    platform::ObjectRef<GameObject> panel(&inventory->gameObject());
    button->onClick.AddListener([panel] {
        // Only the camera move depends on the controller. The inventory opens without it.
        if (Scripts::UI::UIController* ui = Scripts::UI::UIController::Singleton())
            ui->DistantViewCamera(0.5f);
        if (panel) panel->SetActive(true);
    });
}

// The loot box button turns the camera to the chest and swaps the home panel for the loot box
// screen; the home comes back when that screen closes.
void OpenLootBoxFromButton(Transform& canvas, PanelHome& home, Scripts::UI::PanelLootBox* screen) {
    Transform* t = canvas.Find("PanelHome/btnLootBox");
    auto* button = t ? t->GetComponent<Button>() : nullptr;
    if (!button || !screen) return;
    ObjectRef<BasePanel> ref(screen);
    ObjectRef<PanelHome> homeRef(&home);
    button->onClick.AddListener([ref, homeRef] {
        // A second click while the screen is already open is ignored, so the camera turn and the
        // home's fade are not started again.
        if (!ref || ref->gameObject().ActiveSelf()) return;
        if (UIController* ui = UIController::Singleton()) ui->RightViewCamera(0.5f);
        // The home leaves over the same time the loot box screen takes to fade in, so the two
        // changes run together.
        if (homeRef) homeRef->OnDeActive(ref->FADE_IN_DURATION());
        ref->gameObject().SetActive(true);
    });
    // This is an assignment, not an added listener: a later one would replace it, and the home
    // would not come back.
    screen->OnClosing = [homeRef] {
        if (homeRef) homeRef->gameObject().SetActive(true);
    };
}

// The shop tab and both "+" purses open the shop.
void OpenShopFromButtons(Transform& canvas, Scripts::UI::PanelShop* shop) {
    for (const char* path :
         {"PanelHome/btnShop", "PanelMain/PanelTop/btnGold", "PanelMain/PanelTop/btnGem"}) {
        Transform* t = canvas.Find(path);
        auto* button = t ? t->GetComponent<Button>() : nullptr;
        if (button) button->onClick.AddListener(Opens(shop));
    }
}

template <typename T>
T* PartOf(Transform& canvas, const char* name) {
    // Gives null both when no child has that name and when the child lacks the component, so it
    // must run after the part is built.
    Transform* t = canvas.Find(name);
    return t ? t->GetComponent<T>() : nullptr;
}

}  // namespace

// The order below is a chain of needs: buttons come before the functions that wire them, and
// popups before the lookups that return them.
HomeCanvas BuildHomeCanvas() {
    HomeCanvas result;
    GameObject* canvasObject = NewUiObject("CanvasHome", nullptr);
    canvasObject->SetActive(false);
    canvasObject->AddComponent<Canvas>();
    canvasObject->AddComponent<GraphicRaycaster>();
    canvasObject->AddComponent<CanvasGroup>();
    result.canvas = canvasObject->AddComponent<Scripts::UI::FadePanel>();
    Transform& canvas = canvasObject->transform();

    GameObject* panelObject = Fill("PanelHome", canvas);
    auto* home = panelObject->AddComponent<PanelHome>();
    StageTrack(panelObject->transform(), *home);
    Buttons(panelObject->transform());
    home->CrateController = BuildCrateRow(panelObject->transform(), *canvasObject);
    result.panelHome = home;

    TopBar(canvas);
    result.lootBox = BuildLootBoxScreen(canvas);
    OpenLootBoxFromButton(canvas, *home, result.lootBox);
    BuildInventory(canvas);
    OpenInventoryFromUpgrade(canvas);
    // After the inventory: the shortage popup it holds is handed the shop.
    BuildHomePopups(canvas);
    result.dailyReward = PartOf<Scripts::UI::PopupDailyReward>(canvas, kDailyRewardName);
    result.rate = PartOf<Scripts::UI::PopupRateUs>(canvas, kPopupRateName);
    result.shop = PartOf<Scripts::UI::PanelShop>(canvas, kPanelShopName);
    OpenShopFromButtons(canvas, result.shop);
    // Comes last because it takes the crate row by reference, so `CrateController` must be set,
    // and it needs the shortage popup that arrived with the inventory.
    BuildCratePopup(canvas, *home->CrateController,
                    PartOf<Scripts::UI::PopupNotEnough>(canvas, kShortagePopupName));
    return result;
}

}  // namespace QuorvaneFighter::Scenes
