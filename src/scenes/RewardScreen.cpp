/*
 * Builds the reward screen as one inactive canvas tree and hands its parts to the PanelRewarded
 * component on the root. The canvas and the panel come first, because the part builders write the
 * widgets, animators and renderers they make into the panel's fields. Labels and pictures have
 * raycasts off, so taps on them fall through to the full-screen backdrop, whose button calls
 * OnPress. The two box models, the card, the counter, the skip button and the summary each start
 * inactive, so activating the canvas alone shows just the backdrop and its light.
 */
#include "scenes/RewardScreen.h"

#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/treasure/RewardCardAnimation.h"
#include "content/treasure/RewardGlow.h"
#include "content/treasure/TreasureModels.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFactory.h"
#include "scenes/SceneParts.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace platform::ui;
namespace Palette = Content::Palette;
using Content::Hex;
using Scripts::Models::UI::RewardSwitchUI;
using Scripts::UI::PanelRewarded;

// Far enough in front of the camera for the boxes to stand clear of its near plane.
constexpr float kPlaneDistance = 6.0f;
constexpr glm::vec2 kCardSize{500, 680};
constexpr glm::vec2 kSummaryCell{300, 390};

// The anchor also serves as the pivot, so a label anchored at {0.5, 1} hangs from its top edge.
// Raycasts are off so that a text does not swallow a tap meant for the backdrop.
Text* Label(const char* name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
            glm::vec2 size, std::string text, float fontSize, unsigned rgb = Palette::kText) {
    GameObject* o = Widget(name, parent, anchor, position, size);
    Text* label = MakeText(*o, std::move(text), fontSize, rgb);
    label->SetRaycastTarget(false);
    return label;
}

// Placed from the middle of the parent. A null sprite is accepted, for pictures whose sprite is
// only known when a reward is shown.
Image* Picture(const char* name, Transform& parent, glm::vec2 position, glm::vec2 size,
               render::SpritePtr sprite, bool sliced = false) {
    GameObject* o = Widget(name, parent, {0.5f, 0.5f}, position, size);
    Image* image = AddImage(*o, std::move(sprite), sliced);
    image->SetRaycastTarget(false);
    return image;
}

GameObject* Canvas() {
    GameObject* root = NewUiObject(kRewardCanvasName, nullptr);
    // Hidden before anything is added, so the whole tree is put together under an inactive root.
    root->SetActive(false);
    auto* canvas = root->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->planeDistance = kPlaneDistance;
    canvas->sortingOrder = kRewardCanvasSortingOrder;
    root->AddComponent<GraphicRaycaster>();
    return root;
}

// The whole screen is the tap target: a night backdrop with a light behind the box.
void Backdrop(Transform& root, PanelRewarded& panel) {
    GameObject* tap = Fill("btnTapArea", root);
    // This image stays a raycast target, unlike those made by Picture, since it has to receive the
    // taps.
    tap->AddComponent<Image>()->SetColor(Hex(Palette::kBase));
    // The listener keeps an ObjectRef and tests it on each tap, so a tap that finds no panel does
    // nothing.
    ObjectRef<PanelRewarded> screen(&panel);
    AddButton(*tap, [screen] {
        if (screen) screen->OnPress();
    });
    Picture("imgLight", root, {0, -330}, {1100, 1100}, Content::RewardGlow())
        ->SetColor(Hex(Palette::kPanel, 0.9f));
}

void Boxes(Transform& root, PanelRewarded& panel) {
    // Centred on the same point as the light in Backdrop, {0, -330}; move both together or the box
    // leaves its glow.
    GameObject* location = Widget("CrateLocation", root, {0.5f, 0.5f}, {0, -330}, {520, 520});
    panel.CrateLocation = &RectOf(*location);

    // The holder is a plain object, not a widget, as it carries 3D models. The crate and the loot
    // box share it, and both start inactive.
    GameObject* holder = GameObject::Create("CrateHolder", &root);
    panel.CrateHolder = &holder->transform();
    const Content::TreasureModel crate = Content::BuildCrateModel(holder->transform());
    crate.root->SetActive(false);
    panel.Crate = crate.animator;
    panel.CrateSwitchable = crate.switchable;
    panel.CrateGlow = crate.glow;
    // The renderers are appended one by one, so the list must be empty beforehand, as it is on the
    // panel just added to the root.
    for (render::MeshRenderer* r : crate.renderers) panel.CrateRenderers.emplace_back(r);

    const Content::TreasureModel lootBox = Content::BuildLootBoxModel(holder->transform());
    lootBox.root->SetActive(false);
    panel.LootBox = lootBox.animator;
    panel.LootBoxSwitchable = lootBox.switchable;
    panel.LootBoxRenderer = lootBox.body;
    panel.LootBoxGlow = lootBox.glow;
    for (render::MeshRenderer* r : lootBox.renderers) panel.LootBoxParts.emplace_back(r);
}

// The counter by the box. Its hint is a child placed at {-250, -560} from the counter's own {250,
// -140}, which comes to {0, -700}: centred on the screen, below the box. Moving the counter moves
// the hint too, so its offset has to change with it.
void Ticker(Transform& root, PanelRewarded& panel) {
    GameObject* ticker = Widget("Ticker", root, {0.5f, 0.5f}, {250, -140}, {150, 150});
    AddImage(*ticker, Art("UI/BadgeNotify"))->SetRaycastTarget(false);
    panel.Ticker = &ticker->transform();
    panel.txtTicker =
        Label("txtTicker", ticker->transform(), {0.5f, 0.5f}, {0, 4}, {150, 150}, "0", 70);
    // The hint rides on the counter, so it shows and goes with it.
    Label("txtHint", ticker->transform(), {0.5f, 0.5f}, {-250, -560}, {800, 90}, "TAP TO OPEN", 54,
          Palette::kTextSoft);
    ticker->SetActive(false);
}

// The card: a glow behind, the background, the item's frame and icon, name, amount, the
// fragment bar and the new-item badge. Its animator scales "Card".
void Card(Transform& root, PanelRewarded& panel) {
    // At 680 high and centred on 400, the card covers 60 to 740 above the middle. The box area,
    // 520 high and centred on -330, ends at -70, so the two do not overlap.
    GameObject* reward = Widget("Reward", root, {0.5f, 0.5f}, {0, 400}, kCardSize);
    panel.Reward = reward->AddComponent<anim::Animator>();
    panel.Reward->SetController(Content::RewardCardController());
    panel.RewardAnimationCb = reward->AddComponent<Scripts::Helpers::AnimationEventCallback>();
    auto* looks = reward->AddComponent<Scripts::UI::Switchable::RewardUISwitchable>();
    panel.RewardSwitchable = looks;

    // The visible parts hang under this child rather than under "Reward", so the animation scales
    // them together while "Reward" keeps its own place and size.
    GameObject* card = Fill("Card", reward->transform());
    Transform& c = card->transform();
    // The glow is added before the background because it belongs behind it, and it is larger than
    // the card so that its rim shows around the edges.
    panel.Glow = Picture("Glow", c, {0, 40}, {760, 760}, Content::RewardGlow());
    panel.Background = Picture("Background", c, {0, 0}, kCardSize, Art("UI/Card"), true);
    panel.Frame = Picture("Frame", c, {0, 110}, {320, 320}, Art("Frames/普通"));
    // Starts without a sprite; the icon comes from the reward being shown.
    panel.Icon = Picture("Icon", c, {0, 110}, {270, 270}, nullptr);
    panel.txtName = Label("txtName", c, {0.5f, 0.5f}, {0, -120}, {460, 130}, "", 46);
    panel.txtAmount =
        Label("txtAmount", c, {0.5f, 0.5f}, {0, -215}, {460, 80}, "", 64, Palette::kText);

    GameObject* bar = Widget("SldFragment", c, {0.5f, 0.5f}, {-50, -290}, {300, 48});
    AddImage(*bar, Art("UI/PanelDark"), true)->SetRaycastTarget(false);
    GameObject* area = NewUiObject("Fill Area", &bar->transform());
    Stretch(RectOf(*area), {8, 8, 8, 8});
    GameObject* fill = NewUiObject("Fill", &area->transform());
    Stretch(RectOf(*fill));
    AddColour(*fill, Palette::kFragment)->SetRaycastTarget(false);
    // The slider only displays progress: it drives the width of "Fill" inside "Fill Area", takes
    // no input, and has no transition, so being non-interactable does not alter its look. Whole
    // numbers suit a count of fragments.
    auto* slider = bar->AddComponent<Slider>();
    slider->fillRect = &RectOf(*fill);
    slider->SetInteractable(false);
    slider->transition = Selectable::Transition::None;
    slider->SetWholeNumbers(true);
    panel.SldFragment = slider;
    // The count stands beside the bar, on the card's dark foot, where red and lime both read.
    panel.TxtFragment =
        Label("TxtFragment", bar->transform(), {1, 0.5f}, {150, 2}, {140, 52}, "", 38);

    // Covers 80 to 260 across and 255 to 345 up, so it pokes slightly over the card's top right
    // corner at {250, 340}.
    GameObject* badge = Widget("TextNewItem", c, {0.5f, 0.5f}, {170, 300}, {180, 90});
    AddImage(*badge, Art("UI/BadgeNew"))->SetRaycastTarget(false);
    panel.TextNewItem = badge;

    // One look per reward type, in type order; the item look's icon, name and fragments are
    // filled for each item shown.
    RewardSwitchUI item{.IsActiveFragment = true,
                        .GlowSize = {780, 780},
                        .MainColor = Hex(Palette::kFragment),
                        .Frame = Art("UI/Card")};
    RewardSwitchUI gold{.GlowSize = {720, 720},
                        .MainColor = Hex(Palette::kGold),
                        .Frame = Art("UI/Card"),
                        .Icon = Art("Currency/Gold"),
                        .Name = "GOLD"};
    RewardSwitchUI gem{.GlowSize = {720, 720},
                       .MainColor = Hex(Palette::kGem),
                       .Frame = Art("UI/Card"),
                       .Icon = Art("Currency/Gem"),
                       .Name = "GEMS"};
    // The position in this list is what ties a look to its type: item 0, gold 1, gem 2. Only the
    // item look turns the fragment part on.
    looks->AllOptions = {item, gold, gem};
    reward->SetActive(false);
}

// Pinned by its lower right corner, 60 in from the right edge and 90 up. No listener is added and
// no panel field is set, so the object's name is the handle this builder leaves for it.
void Skip(Transform& root) {
    GameObject* skip = Widget("btnOpenImmediately", root, {1, 0}, {-60, 90}, {300, 130}, {1, 0});
    AddImage(*skip, Art("UI/ButtonBlue"), true);
    AddButton(*skip);
    Label("Text", skip->transform(), {0.5f, 0.5f}, {0, 6}, {280, 110}, "SKIP", 56);
    skip->SetActive(false);
}

// A currency total: the number with its icon before it. The totals stack, each centred, so
// one alone still sits in the middle.
void Total(const char* name, Transform& row, float y, const char* icon, unsigned rgb) {
    // The number covers -50 to 250 around the row's middle and the icon -180 to -60, so the pair
    // sits roughly centred with a gap of ten between them.
    GameObject* o = Widget(name, row, {0.5f, 1}, {100, y}, {300, 130}, {0.5f, 1});
    MakeText(*o, "0", 80, rgb, TextAnchor::MiddleLeft)->SetRaycastTarget(false);
    Picture("icon", o->transform(), {-220, 0}, {120, 120}, Art(icon));
    o->SetActive(false);
}

// The closing list of rewards. The title hangs 190 below the top and is 140 high, so it ends at
// 330, just where the grid and the totals begin.
void Summary(Transform& root, PanelRewarded& panel) {
    GameObject* summary = Fill("Summary", root);
    panel.Summary = &summary->transform();
    Transform& s = summary->transform();
    Label("txtTitle", s, {0.5f, 1}, {0, -190}, {900, 140}, "REWARDS", 96, Palette::kGold);

    // The height starts at 0 and is left to the size fitter below. Three cells of 300 with two
    // gaps of 24 take 948, which fits the width of 1000; a fourth column would not.
    GameObject* items = Widget("ContentItems", s, {0.5f, 1}, {0, -330}, {1000, 0});
    auto* grid = items->AddComponent<GridLayoutGroup>();
    grid->cellSize = kSummaryCell;
    grid->spacing = {24, 24};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    // With four cards, for example, the fourth stands in the middle of the second row instead of
    // at its left.
    grid->centerLastRow = true;
    items->AddComponent<ContentSizeFitter>();
    panel.ContentItems = &RectOf(*items);

    // The card template: the pool hands it out first and copies it for more.
    GameObject* view = NewUiObject("Item", &items->transform());
    // Matches the grid's cell, so the offsets below hold in the finished grid: the amount line
    // ends at -180, inside the card's lower edge at -195.
    RectOf(*view).SetSizeDelta(kSummaryCell);
    Transform& v = view->transform();
    Picture("Frame", v, {0, 0}, kSummaryCell, nullptr, true);
    Picture("Icon", v, {0, 50}, {200, 200}, nullptr);
    Label("txtName", v, {0.5f, 0.5f}, {0, -95}, {280, 80}, "", 34);
    Label("txtAmount", v, {0.5f, 0.5f}, {0, -150}, {280, 60}, "", 44, Palette::kFragment);
    view->SetActive(false);

    // Begins at the same height as the grid, so the two take the same place under the title.
    // Inside its 320, gold covers 30 to 160 from the top and gems 170 to 300.
    GameObject* currency = Widget("ContentCurrency", s, {0.5f, 1}, {0, -330}, {1000, 320});
    panel.ContentCurrency = &RectOf(*currency);
    Total("txtGold", currency->transform(), -30, "Currency/Gold", Palette::kGold);
    Total("txtGem", currency->transform(), -170, "Currency/Gem", Palette::kGem);

    Label("txtHint", s, {0.5f, 0}, {0, 150}, {900, 90}, "TAP TO CONTINUE", 54, Palette::kTextSoft);
    summary->SetActive(false);
}

}  // namespace

// Returns the panel with its canvas still inactive. The panel must exist before the part builders
// run, since each one that takes it fills its fields.
PanelRewarded* BuildRewardScreen() {
    GameObject* root = Canvas();
    auto* panel = root->AddComponent<PanelRewarded>();
    Transform& r = root->transform();
    Backdrop(r, *panel);
    Boxes(r, *panel);
    Card(r, *panel);
    Ticker(r, *panel);
    Skip(r);
    Summary(r, *panel);
    return panel;
}

}  // namespace QuorvaneFighter::Scenes
