/*
 * Builds the loot box screen in two steps. The first makes the inactive interface under the home
 * canvas and one option entry for each box type; the second hangs the box models on the camera and
 * gives the screen their holder and the shortage popup. Both steps loop over the type values 0 to
 * 2, and the same index picks texts, header art, model and place, so the tables must keep the
 * order of LootBoxType.
 */
#include "scenes/LootBoxScreen.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "content/art/CurrencyIcons.h"
#include "content/art/Palette.h"
#include "content/treasure/TreasureModels.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "scenes/SceneParts.h"
#include "screens/UIController.h"
#include "screens/lootbox/LootBoxUI.h"

namespace QuorvaneFighter::Scenes {

namespace {

using namespace platform;
using namespace platform::ui;
namespace Palette = Content::Palette;
using Scripts::Definition::Enums::LootBoxType;
using Scripts::UI::LootBoxUI;
using Scripts::UI::PanelLootBox;

// In seconds, passed both to the camera's return and to the screen's closing so that the two keep
// the same pace.
constexpr float kCloseDuration = 0.5f;

// Front, second and third place in front of the camera, in its own space: the front box
// centred just above the screen's middle, the other two behind it to either side. Near enough
// that the floor the camera looks down on never cuts them.
constexpr std::array<glm::vec3, 3> kPlaces{
    {{0.0f, -0.06f, 1.15f}, {0.23f, -0.02f, 1.3f}, {-0.23f, -0.02f, 1.3f}}};
constexpr float kModelScale = 0.125f;
constexpr glm::vec3 kModelTilt{-28, 0, 0};  // shows a little of the lids

struct BoxText {
    const char* title;
    const char* chance;
    int quantityOfAds;
};
// Indexed by the value of LootBoxType: entry 0 goes with type 0's header art, and so on. Moving a
// row would show one box's texts over another box's model.
constexpr std::array<BoxText, 3> kBoxTexts{{{"普通宝箱", "新装备几率：低", 3},
                                            {"高级宝箱", "新装备几率：中", 2},
                                            {"至尊宝箱", "新装备几率：高", 1}}};

// The label starts without text but already has the currency sprite set, so text given to it later
// can show the icons inline.
Button* BuyButton(const char* name, Transform& parent, glm::vec2 at, glm::vec2 size,
                  const char* sprite, const SpriteSetPtr& icons) {
    GameObject* o = Widget(name, parent, {0.5f, 1}, at, size, {0.5f, 0.5f});
    AddImage(*o, Art(sprite), true);
    Button* button = AddButton(*o);
    Text* label = AddText(*o, "Text", "", 58);
    label->SetSpriteAsset(icons);
    return button;
}

// The height is fixed at 230 above the parent's top edge, so the arrows stand over the panel and
// not on it; only x differs between the two.
Button* Arrow(const char* name, Transform& parent, float x, const char* glyph) {
    GameObject* o = Widget(name, parent, {0.5f, 1}, {x, 230}, {140, 140}, {0.5f, 0.5f});
    Image* face = AddImage(*o, Art("UI/ButtonBlue"), true);
    Button* button = AddButton(*o);
    button->targetGraphic = face;
    AddText(*o, "Text", glyph, 72)->SetRaycastTarget(false);
    return button;
}

void Header(Transform& root, PanelLootBox& screen) {
    // At x 1080 the 1000-wide header starts outside a 1080-wide canvas: it spans 580 to 1580 from
    // the centre, and the canvas ends at 540.
    GameObject* header = Widget("Header", root, {0.5f, 1}, {1080, -360}, {1000, 330}, {0.5f, 1});
    GameObject* art = Widget("ImgHeader", header->transform(), {0.5f, 1}, {0, 0}, {720, 180});
    screen.ImgHeader = AddImage(*art, nullptr);
    // The title sits on the header's ribbon.
    GameObject* title = Widget("TxtTitle", header->transform(), {0.5f, 1}, {0, -70}, {560, 100});
    screen.TxtTitle = MakeText(*title, "", 68, Palette::kText);
    GameObject* chance =
        Widget("TxtNewEquipChance", header->transform(), {0.5f, 1}, {0, -215}, {900, 60});
    screen.TxtNewEquipChance = MakeText(*chance, "", 44, Palette::kTextSoft);
}

void Body(Transform& root, PanelLootBox& screen) {
    // One sprite set serves the chance text and all three purchase buttons.
    const SpriteSetPtr icons = Content::MakeCurrencySprites();
    // Hung by its top edge 350 below the canvas's bottom, so the panel starts out of view. The
    // arrows start hidden too: their upper edge is 230 + 70 - 350 = -50, still under the canvas.
    GameObject* body = Widget("PanelLootBox", root, {0.5f, 0}, {0, -350}, {1040, 760}, {0.5f, 1});
    AddImage(*body, Art("UI/Panel"), true);
    Transform& b = body->transform();
    Arrow("btnPrevious", b, -440, "<");
    Arrow("btnNext", b, 440, ">");

    GameObject* well = Widget("CurrencyChance", b, {0.5f, 1}, {0, -90}, {860, 100}, {0.5f, 0.5f});
    AddImage(*well, Art("UI/PanelDark"), true);
    GameObject* chance = Widget("TmpCurrencyChance", well->transform(), {0.5f, 0.5f}, {0, 0},
                                {820, 90}, {0.5f, 0.5f});
    Text* text = MakeText(*chance, "", 50);
    text->SetSpriteAsset(icons);
    screen.TmpCurrencyChance = text;

    BuyButton("btnBuyX1", b, {-250, -270}, {440, 170}, "UI/ButtonGreen", icons);
    BuyButton("btnBuyX10", b, {250, -270}, {440, 170}, "UI/ButtonGreen", icons);
    BuyButton("btnGetX3", b, {0, -470}, {600, 150}, "UI/ButtonCyan", icons);
    GameObject* hint = Widget("txtVideo", b, {0.5f, 1}, {0, -580}, {800, 60}, {0.5f, 0.5f});
    MakeText(*hint, "观看视频免费获得", 40, Palette::kTextSoft);

    GameObject* close = Widget("btnClose", b, {1, 1}, {20, 20}, {112, 112});
    AddImage(*close, Art("UI/ButtonClose"));
    // The handler keeps a reference it can test, so a click after the screen is destroyed does
    // nothing.
    ObjectRef<PanelLootBox> owner(&screen);
    AddButton(*close, [owner] {
        if (!owner) return;
        // The camera's return needs the controller; without one the screen still closes.
        if (auto* ui = Scripts::UI::UIController::Singleton()) ui->CenterViewCamera(kCloseDuration);
        owner->OnDeActive(kCloseDuration);
    });
}

}  // namespace

PanelLootBox* BuildLootBoxScreen(Transform& homeCanvas) {
    GameObject* root = Fill(kLootBoxScreenName, homeCanvas);
    // Switched off before the components go on, so the screen does not wake while its options and
    // header fields are still unset.
    root->SetActive(false);
    auto* screen = root->AddComponent<PanelLootBox>();
    auto* options = root->AddComponent<Scripts::UI::LootBoxUISwitchable>();
    for (int i = 0; i < 3; ++i) {
        const std::string type = platform::EnumToString(static_cast<LootBoxType>(i));
        const BoxText& t = kBoxTexts[static_cast<std::size_t>(i)];
        // The header's address contains the enumerator's name, so renaming a LootBoxType value
        // also changes which art is looked up.
        options->AllOptions.push_back(LootBoxUI{Art("LootBoxes/" + type + "/Header"), t.title,
                                                t.chance, "", t.quantityOfAds});
    }
    screen->_SwitchableUI = options;
    Header(root->transform(), *screen);
    Body(root->transform(), *screen);
    return screen;
}

void WireLootBoxScreen(PanelLootBox& screen, Transform& camera,
                       Scripts::UI::PopupNotEnough* shortage) {
    GameObject* holder = GameObject::Create("LootBoxHolder", &camera);
    for (int i = 0; i < 3; ++i) {
        Content::TreasureModel model = Content::BuildLootBoxModel(
            holder->transform(), static_cast<LootBoxType>(i), {.withGlow = false});
        // Names count from 1 while types count from 0: type 0 becomes LootBox_1.
        model.root->SetName(fmt::format("LootBox_{}", i + 1));
        Transform& t = model.root->transform();
        t.SetLocalPosition(kPlaces[static_cast<std::size_t>(i)]);
        t.SetLocalEulerAngles(kModelTilt);
        t.SetLocalScale(glm::vec3(kModelScale));
        // Models and holder are both switched off, so showing a box takes activating the holder as
        // well as that model.
        model.root->SetActive(false);
    }
    holder->SetActive(false);
    screen.LootBoxHolder = &holder->transform();
    screen.PopupNotice = shortage;
}

}  // namespace QuorvaneFighter::Scenes
