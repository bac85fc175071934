/*
 * Builds the whole battle HUD as children of one canvas: bars, aim reticle, touch controls, damage
 * flash and the two result popups. The object names are a contract, because the battle's wiring
 * and the autoplay find widgets by path, so renaming or moving one breaks those lookups. The
 * popups, their containers and the crate start inactive. `PanelGameplay` is added once the widgets
 * exist, and `LinkCrateRow` later joins it to the crate row on a canvas of its own.
 */
#include "scenes/GameplayHud.h"

#include <memory>
#include <string>

#include "content/art/CurrencyIcons.h"
#include "content/art/EnemyPortraits.h"
#include "content/art/HudArt.h"
#include "content/art/SpinDial.h"
#include "content/art/UiSprites.h"
#include "content/items/EnemyRoster.h"
#include "content/treasure/TreasureModels.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteSet.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/HealthBar.h"
#include "screens/PanelGameplay.h"
#include "screens/elements/BattleKeys.h"
#include "screens/elements/ControlWell.h"
#include "screens/elements/HoldControl.h"
#include "screens/victory/CrateRowLink.h"
#include "screens/victory/TurningImage.h"

namespace QuorvaneFighter::Scenes {

namespace {

namespace UI = Scripts::UI;
using platform::Color;
using platform::GameObject;
using platform::Transform;
using platform::ui::Image;
using platform::ui::Place;
using platform::ui::RectOf;
using platform::ui::Stretch;
using platform::ui::Text;

constexpr glm::vec2 kCentre{0.5f, 0.5f};
const Color kDim{0.03f, 0.04f, 0.1f, 0.78f};
const Color kTextSoft{0.79f, 0.8f, 0.95f, 1};
const Color kGold{1.0f, 0.78f, 0.24f, 1};
const Color kDanger{1.0f, 0.3f, 0.37f, 1};
const Color kInk{0.08f, 0.09f, 0.2f, 1};

// Loads at once, and gives null both when nothing is found and when the asset is not a sprite.
// That is logged rather than treated as fatal, so a missing picture does not stop the HUD from
// being built.
platform::render::SpritePtr Art(const std::string& address) {
    auto sprite = std::dynamic_pointer_cast<platform::render::Sprite>(
        platform::assets::AssetCatalogue::Instance().LoadNow(address));
    if (!sprite) platform::Debug::LogWarning("Battle HUD: no sprite at '" + address + "'");
    return sprite;
}

GameObject* Node(const std::string& name, Transform& parent, glm::vec2 anchor, glm::vec2 position,
                 glm::vec2 size) {
    GameObject* o = platform::ui::NewUiObject(name, &parent);
    Place(RectOf(*o), anchor, position, size);
    return o;
}

Image* AddImage(GameObject& o, const std::string& address, bool sliced = false) {
    auto* image = o.AddComponent<Image>();
    image->SetSprite(Art(address));
    if (sliced) image->SetType(Image::Type::Sliced);
    // Pictures let touches through by default here, so decorations cannot block a control beneath
    // them; buttons and controls turn this back on for their own image.
    image->SetRaycastTarget(false);
    return image;
}

Text* AddLabel(GameObject& o, std::string text, float size, const Color& colour,
               platform::ui::TextAnchor alignment = platform::ui::TextAnchor::MiddleCenter) {
    auto* label = o.AddComponent<Text>();
    label->SetText(std::move(text));
    label->SetFontSize(size);
    label->SetBold(true);
    label->SetColor(colour);
    label->SetAlignment(alignment);
    // Wrapping is off so that short captions stay on one line; the longer texts switch it on again
    // after the label is made.
    label->SetEnableWordWrapping(false);
    return label;
}

GameObject* Label(const std::string& name, Transform& parent, glm::vec2 position, glm::vec2 size,
                  std::string text, float fontSize, const Color& colour) {
    GameObject* o = Node(name, parent, kCentre, position, size);
    AddLabel(*o, std::move(text), fontSize, colour);
    return o;
}

// The sprite is both the look and the touch area. No action is attached here, so whoever handles
// the button has to find it by its name. The caption is a child named "Text", which
// `BuildLuckySpin` relies on.
platform::ui::Button* AddButton(const std::string& name, Transform& parent, glm::vec2 position,
                                glm::vec2 size, const std::string& sprite, std::string caption,
                                float fontSize) {
    GameObject* o = Node(name, parent, kCentre, position, size);
    Image* image = AddImage(*o, sprite, true);
    image->SetRaycastTarget(true);
    auto* button = o->AddComponent<platform::ui::Button>();
    button->targetGraphic = image;
    GameObject* text = Node("Text", o->transform(), kCentre, {0, 6}, size);
    AddLabel(*text, std::move(caption), fontSize, Color::White());
    return button;
}

// Frame, trailing bar, fill and caption; the fill is the slider's and the trail the "SubBar".
GameObject* Bar(const std::string& name, Transform& parent, glm::vec2 position, glm::vec2 size,
                const char* fill, const std::string& caption) {
    GameObject* o = Node(name, parent, kCentre, position, size);
    AddImage(*o, Content::kHudBarFrameAddress, true);
    // The inset of 10 keeps the fill inside the frame: a bar of 790 by 84 leaves 770 by 64 for it.
    // Trail and fill share this area, so they line up.
    GameObject* area = platform::ui::NewUiObject("Fill Area", &o->transform());
    Stretch(RectOf(*area), {10, 10, 10, 10});
    GameObject* trail = platform::ui::NewUiObject("SubBar", &area->transform());
    Stretch(RectOf(*trail));
    Image* trailImage = AddImage(*trail, Content::kHudBarTrailAddress);
    // The trail is cut by its fill amount, so it can stand at another value than the main fill,
    // whose rect is handed to the bar as `fillRect`. Being created first, it shows only where the
    // main fill does not cover it.
    trailImage->SetType(Image::Type::Filled);
    trailImage->SetFillMethod(Image::FillMethod::Horizontal);
    GameObject* fillObject = platform::ui::NewUiObject("Fill", &area->transform());
    Stretch(RectOf(*fillObject));
    AddImage(*fillObject, fill, true);
    GameObject* text = platform::ui::NewUiObject("txtName", &o->transform());
    Stretch(RectOf(*text), {34, 0, 24, 0});
    // The caption is half as high as its bar: 42 on the enemy's bar of 84 and 32 on the player's
    // bar of 64.
    AddLabel(*text, caption, size.y * 0.5f, Color::White(), platform::ui::TextAnchor::MiddleLeft);

    auto* bar = o->AddComponent<BaseFeatures::Utilities::UI::HealthBar>();
    // The bar only displays a value, so the player cannot drag it. With no transition, being
    // non-interactable does not change its colours either.
    bar->SetInteractable(false);
    bar->transition = platform::ui::Selectable::Transition::None;
    bar->fillRect = &RectOf(*fillObject);
    // The maximum goes in first so that 100 is within the range. The bar then starts full without
    // telling listeners of a change.
    bar->SetMaxValue(100);
    bar->SetValueWithoutNotify(100);
    return o;
}

// The enemy's portrait in its ring, its bar beside it and the player's bar under; returns the
// portrait.
GameObject* BuildHealthBars(Transform& playing) {
    // The group starts at the panel's hidden position, from which the panel can bring it in.
    // Inside it the ring ends at x -301 and the bars begin at -290, so they sit side by side with
    // a gap of 11.
    GameObject* group =
        Node("HealthBar", playing, {0.5f, 1}, UI::PanelGameplay::kBarsHidden, {1020, 190});
    GameObject* ring = Node("imgPortraitRing", group->transform(), kCentre, {-405, 0}, {208, 208});
    AddImage(*ring, Content::kHudPortraitRingAddress);
    GameObject* portrait = Node("ImgIconEnemy", group->transform(), kCentre, {-405, 4}, {172, 172});
    AddImage(*portrait, Content::EnemyPortraitAddress(0));
    // Moved to the front of the sibling list, so the portrait draws behind the ring created before
    // it and the ring's edge covers the picture's rim.
    portrait->transform().SetSiblingIndex(0);
    Bar("EnemyHealthBar", group->transform(), {105, 38}, {790, 84},
        Content::kHudBarFillEnemyAddress, "ENEMY");
    Bar("PlayerHealthBar", group->transform(), {105, -52}, {790, 64},
        Content::kHudBarFillPlayerAddress, "YOU");
    return portrait;
}

// Where the resting aim point shows on a 9:16 screen (0.5 below the line of sight 3.2 ahead,
// through a 62 degree view); the panel keeps it over the aim point once it has a camera.
constexpr glm::vec2 kReticlePosition{0, -250};

void BuildReticle(Transform& playing) {
    // The constant follows from the view: 0.5 / 3.2 is about 0.156, and divided by the tangent of
    // 31 degrees, 0.601, that gives 0.26 of half the screen's height. On a canvas 1920 high this
    // is about 250 below the centre.
    GameObject* target = Node("icTarget", playing, kCentre, kReticlePosition, {200, 200});
    AddImage(*target, Content::kHudReticleAddress);
    GameObject* bullets = Node("txtBullet", target->transform(), kCentre, {0, -150}, {260, 90});
    AddLabel(*bullets, "0", 84, kGold);
    // The bullet count hangs under the reticle and so moves with it. It starts hidden, with "0" as
    // its text.
    bullets->SetActive(false);
}

// One touch control. `name` must match the panel's `kControlNames`, since the battle's wiring
// looks the image up by that name under "ControlButtons". `position` is measured from the centre
// of that group and `size` is the side of a square.
struct ControlSpec {
    const char* name;
    const char* sprite;
    const char* caption;
    glm::vec2 position;
    float size;
};

void BuildControls(Transform& playing) {
    GameObject* buttons = Node("ControlButtons", playing, {0.5f, 0}, {0, 380}, {1080, 700});
    // The "PUNCH" captions are starting values: the battle's wiring replaces them with the action
    // of the weapon in each hand.
    const ControlSpec specs[] = {
        {"btnAttackLeft", Content::kHudAttackLeftAddress, "PUNCH", {-340, -70}, 290},
        {"btnAttackRight", Content::kHudAttackRightAddress, "PUNCH", {340, -70}, 290},
        {"btnDodgeLeft", Content::kHudDodgeLeftAddress, "DODGE", {-400, 205}, 190},
        {"btnDodgeRight", Content::kHudDodgeRightAddress, "DODGE", {400, 205}, 190},
        {"btnDefense", Content::kHudDefenseAddress, "GUARD", {0, -150}, 220},
    };
    for (const ControlSpec& spec : specs) {
        const glm::vec2 size{spec.size, spec.size};
        // The well is created before its control and has the same place and size, so it lies
        // exactly under the disc and shows where the disc's fill is cut away.
        GameObject* wellObject = Node(std::string(spec.name) + "Well", buttons->transform(),
                                      kCentre, spec.position, size);
        auto* well = wellObject->AddComponent<UI::ControlWell>();
        well->SetSprite(Art(Content::kHudControlWellAddress));
        well->SetRaycastTarget(false);
        GameObject* control = Node(spec.name, buttons->transform(), kCentre, spec.position, size);
        Image* image = AddImage(*control, spec.sprite);
        well->disc = image;
        image->SetRaycastTarget(true);
        // The disc doubles as its own cooldown display, so it must be of the filled type: the
        // wiring hands this same image to the player as the cooldown image.
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(Image::FillMethod::Radial360);
        image->SetFillOrigin(2);
        // Only the disc takes touches, not the rect's corners.
        image->alphaHitTestMinimumThreshold = 0.1f;
        control->AddComponent<UI::HoldControl>();
        // The caption is a child of the control and hangs below its lower edge. For a size of 290
        // its centre is at -153, that is half the size and 8 more, and its box is 350 wide.
        GameObject* caption = Node("txtCaption", control->transform(), kCentre,
                                   {0, -spec.size / 2 - 8}, {spec.size + 60, 50});
        AddLabel(*caption, spec.caption, 34, kTextSoft);
    }
}

void BuildGameOver(Transform& canvas) {
    GameObject* popup = platform::ui::NewUiObject("PopupGameOver", &canvas);
    Stretch(RectOf(*popup));
    // Added directly and not through `AddImage`, which would let touches through; the dim keeps
    // the image's own default for that.
    Image* dim = popup->AddComponent<Image>();
    dim->SetColor(kDim);
    // The buttons hang from this card, not from the popup's root, and the autoplay looks for
    // "imgCard/btnNoThanks".
    GameObject* card = Node("imgCard", popup->transform(), kCentre, {0, 40}, {880, 1120});
    AddImage(*card, Content::kPanelAddress, true);
    Label("txtTitle", card->transform(), {0, 440}, {820, 140}, "K.O.", 130, kDanger);
    Label("txtMessage", card->transform(), {0, 330}, {820, 70}, "Get back up and finish the fight?",
          44, kTextSoft);
    GameObject* clock = Node("imgClock", card->transform(), kCentre, {0, 60}, {360, 360});
    AddImage(*clock, Content::kClockFaceAddress);
    // The fill has the same size as the face and is created after it, so it is drawn over the
    // face. The count comes last and stays on top of both.
    GameObject* fill = Node("imgFill", clock->transform(), kCentre, {0, 0}, {360, 360});
    Image* fillImage = AddImage(*fill, Content::kClockFillAddress);
    fillImage->SetType(Image::Type::Filled);
    fillImage->SetFillMethod(Image::FillMethod::Radial360);
    fillImage->SetFillOrigin(2);
    GameObject* count = Node("Text", clock->transform(), kCentre, {0, -6}, {240, 200});
    // Dark on the light face, so the count reads over the red fill and the white alike.
    AddLabel(*count, "5", 150, kInk);
    AddButton("btnRevive", card->transform(), {0, -250}, {640, 190}, "UI/ButtonGreen",
              "\u25B6  REVIVE", 66);
    AddButton("btnNoThanks", card->transform(), {0, -440}, {440, 120}, "UI/ButtonGrey", "No thanks",
              46);
    popup->SetActive(false);
}

// The offered or won crate, the slot notice and the award's buttons. The crate itself stands on
// "CrateLocation"; it is a separate object, since it flies off into the crate row.
void BuildCrateAward(Transform& popup) {
    // One of the two views of the victory popup. It stays off until the popup needs it, and the
    // autoplay reaches its buttons through the name "CrateContainer".
    GameObject* view = platform::ui::NewUiObject("CrateContainer", &popup);
    Stretch(RectOf(*view));
    Label("txtDetail", view->transform(), {0, 440}, {1000, 100}, "你获得一个宝箱", 64, kTextSoft);
    Node("CrateLocation", view->transform(), kCentre, {0, 110}, {420, 420});
    GameObject* full = Label("txtFullSlot", view->transform(), {0, -262}, {1000, 110},
                             "Every crate slot is taken.\nOpen a crate to make room.", 42, kDanger);
    // `Label` switches wrapping off, but this notice is a long text in a box of limited width, so
    // it is switched on again.
    full->GetComponent<Text>()->SetEnableWordWrapping(true);
    // This button reaches from -510 to -330 and the one below from -450 to -270. They overlap, so
    // they are alternatives and cannot both be shown without one covering the other.
    AddButton("btnCollect", view->transform(), {0, -420}, {620, 180}, "UI/ButtonGreen", "获取", 66);
    AddButton("btnWatchAds", view->transform(), {0, -360}, {640, 180}, "UI/ButtonGreen", "OPEN NOW",
              66);
    AddButton("btnNoThanks", view->transform(), {0, -560}, {440, 120}, "UI/ButtonGrey", "No thanks",
              46);
    view->SetActive(false);
}

// The dial with its needle on the same pivot, the base reward, the stop button that shows the
// multiplied gold, and the no-thanks button that takes the base reward.
void BuildLuckySpin(Transform& popup) {
    GameObject* view = platform::ui::NewUiObject("SpindleContainer", &popup);
    Stretch(RectOf(*view));
    Label("txtSpinTitle", view->transform(), {0, 540}, {1000, 90}, "LUCKY SPIN", 64, kTextSoft);
    const auto dialSprite = Art(Content::kSpinDialAddress);
    const glm::vec2 dialPivot = dialSprite ? dialSprite->pivot : glm::vec2{0.5f, 0.08f};
    GameObject* dial = Node("imgLuckySpin", view->transform(), kCentre, {0, -10},
                            {Content::kDial.width, Content::kDial.height});
    RectOf(*dial).SetPivot(dialPivot);
    AddImage(*dial, Content::kSpinDialAddress);
    const auto needleSprite = Art(Content::kSpinNeedleAddress);
    GameObject* needle = platform::ui::NewUiObject("Needle", &dial->transform());
    // Anchored at the dial's pivot with no offset, so both turn about the same point. With the
    // fallback pivot of 0.1, a needle 480 long has 48 behind the hub and 432 in front of it.
    Place(RectOf(*needle), dialPivot, {0, 0}, {480, 72},
          needleSprite ? needleSprite->pivot : glm::vec2{0.1f, 0.5f});
    // Rect layout stays upright; the needle draws itself turned by its rotation.
    auto* needleImage = needle->AddComponent<UI::TurningImage>();
    needleImage->SetSprite(needleSprite);
    needleImage->SetRaycastTarget(false);

    Label("txtBaseReward", view->transform(), {0, -80}, {1000, 60}, "Battle reward", 40, kTextSoft);
    GameObject* reward = Label("tmpCurrencyReward", view->transform(), {0, -190}, {600, 150},
                               "0<sprite=0>\n0<sprite=1>", 56, Color::White());
    auto* rewardText = reward->GetComponent<Text>();
    // The reward text holds `<sprite=0>` and `<sprite=1>` tags, which draw pictures from this set,
    // so the set must be assigned for the icons to appear beside the amounts.
    rewardText->SetSpriteAsset(std::dynamic_pointer_cast<platform::ui::SpriteSet>(
        platform::assets::AssetCatalogue::Instance().LoadNow(Content::kCurrencySpritesAddress)));
    rewardText->SetEnableWordWrapping(true);

    platform::ui::Button* get = AddButton("btnGetReward", view->transform(), {0, -410}, {640, 190},
                                          "UI/ButtonGreen", "\u25B6", 66);
    Transform& getRoot = get->transform();
    // The button's caption serves here as the play icon: it is moved to the left to make room for
    // the amount and the coin, and renamed, so it can no longer be found as "Text".
    if (Transform* play = getRoot.Find("Text")) {
        RectOf(play->gameObject()).SetAnchoredPosition({-210, 6});
        play->gameObject().SetName("imgVideo");
    }
    GameObject* amount = Node("txtAmount", getRoot, kCentre, {-10, 6}, {300, 120});
    AddLabel(*amount, "0", 84, Color::White());
    GameObject* coin = Node("imgGold", getRoot, kCentre, {200, 6}, {96, 96});
    AddImage(*coin, Content::kGoldAddress);
    AddButton("btnNoThanks", view->transform(), {0, -600}, {440, 120}, "UI/ButtonGrey", "No thanks",
              46);
    // Hidden like the crate view. Both fill the same popup, so the popup decides which of them is
    // on.
    view->SetActive(false);
}

void BuildVictory(Transform& canvas) {
    // Unlike the game over popup this one has no card: the title and the two views hang straight
    // from the root, which makes paths such as "SpindleContainer/btnNoThanks" start there.
    GameObject* popup = platform::ui::NewUiObject("PopupVictory", &canvas);
    Stretch(RectOf(*popup));
    Image* dim = popup->AddComponent<Image>();
    dim->SetColor(kDim);
    Label("txtTitle", popup->transform(), {0, 700}, {1000, 200}, "VICTORY!", 170, kGold);
    BuildCrateAward(popup->transform());
    BuildLuckySpin(popup->transform());
    popup->SetActive(false);
}

// The crate the victory shows stands on "CrateLocation" and flies off into the crate row; it
// lies on the canvas itself, after the popup, so that it draws over the popup's dim.
Content::TreasureModel BuildVictoryCrate(Transform& canvas) {
    Content::TreasureModel crate = Content::BuildCrateModel(canvas);
    crate.root->SetName("CrateModel");
    // Hidden until a victory needs it. As it is no child of the popup, showing or hiding the popup
    // does not affect it.
    crate.root->SetActive(false);
    return crate;
}

}  // namespace

// The order of the calls is the drawing order: the playing controls lie lowest, then the flash,
// the two popups and finally the crate. Portrait and crate are kept in locals because the panel
// that needs them is added last.
void BuildGameplayHud(Transform& canvas) {
    GameObject* playing = platform::ui::NewUiObject("PanelPlaying", &canvas);
    Stretch(RectOf(*playing));
    GameObject* portrait = BuildHealthBars(playing->transform());
    BuildReticle(playing->transform());
    BuildControls(playing->transform());

    GameObject* flash = platform::ui::NewUiObject("DamageIndicator", &canvas);
    Stretch(RectOf(*flash));
    // `AddImage` turns touches off, which matters here: the flash covers the whole screen and
    // would otherwise block the controls while it shows.
    Image* flashImage = AddImage(*flash, Content::kHudFlashAddress);
    flashImage->SetColor(UI::PanelGameplay::kDamageIndicator1);
    flash->SetActive(false);

    BuildGameOver(canvas);
    BuildVictory(canvas);
    const Content::TreasureModel crate = BuildVictoryCrate(canvas);

    auto* panel = canvas.gameObject().AddComponent<UI::PanelGameplay>();
    // The portraits are added in roster order, so an enemy's index is also the index of its
    // picture. A sprite that fails to load is still added as null, which keeps the later ones in
    // place.
    for (std::size_t i = 0; i < Content::kEnemyRoster.size(); ++i)
        panel->IconEnemies.push_back(Art(Content::EnemyPortraitAddress(i)));
    panel->ImgIconEnemy = portrait->GetComponent<Image>();
    panel->CrateModel = &crate.root->transform();
    panel->TreasureSwitcher = crate.switchable;
    canvas.gameObject().AddComponent<UI::BattleKeys>();
}

// Gives the victory a link to the crate row on a separate root canvas, sorted one above the
// battle's. With the battle canvas at 5 the new one gets 6 and draws over the popups; if no canvas
// is found, it gets 1. The row itself is only referred to and is not moved here.
void LinkCrateRow(Scripts::UI::PanelGameplay& panel, Scripts::UI::PanelCrate& row) {
    const auto* battle = platform::ui::Canvas::RootOf(panel.gameObject());
    GameObject* canvas = platform::ui::NewUiObject("CanvasVictoryCrates", nullptr);
    canvas->AddComponent<platform::ui::Canvas>()->sortingOrder =
        (battle ? battle->sortingOrder : 0) + 1;
    auto* link = canvas->AddComponent<UI::CrateRowLink>();
    link->Row = &row;
    panel.HandleCrate = link;
}

}  // namespace QuorvaneFighter::Scenes
