#include "scenes/GameplayHud.h"

#include <memory>
#include <string>

#include "content/art/EnemyPortraits.h"
#include "content/art/HudArt.h"
#include "content/art/UiSprites.h"
#include "content/items/EnemyRoster.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "screens/HealthBar.h"
#include "screens/PanelGameplay.h"
#include "screens/elements/BattleKeys.h"
#include "screens/elements/HoldControl.h"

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
    label->SetEnableWordWrapping(false);
    return label;
}

GameObject* Label(const std::string& name, Transform& parent, glm::vec2 position, glm::vec2 size,
                  std::string text, float fontSize, const Color& colour) {
    GameObject* o = Node(name, parent, kCentre, position, size);
    AddLabel(*o, std::move(text), fontSize, colour);
    return o;
}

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
    GameObject* area = platform::ui::NewUiObject("Fill Area", &o->transform());
    Stretch(RectOf(*area), {10, 10, 10, 10});
    GameObject* trail = platform::ui::NewUiObject("SubBar", &area->transform());
    Stretch(RectOf(*trail));
    Image* trailImage = AddImage(*trail, Content::kHudBarTrailAddress);
    trailImage->SetType(Image::Type::Filled);
    trailImage->SetFillMethod(Image::FillMethod::Horizontal);
    GameObject* fillObject = platform::ui::NewUiObject("Fill", &area->transform());
    Stretch(RectOf(*fillObject));
    AddImage(*fillObject, fill, true);
    GameObject* text = platform::ui::NewUiObject("txtName", &o->transform());
    Stretch(RectOf(*text), {34, 0, 24, 0});
    AddLabel(*text, caption, size.y * 0.5f, Color::White(), platform::ui::TextAnchor::MiddleLeft);

    auto* bar = o->AddComponent<BaseFeatures::Utilities::UI::HealthBar>();
    bar->SetInteractable(false);
    bar->transition = platform::ui::Selectable::Transition::None;
    bar->fillRect = &RectOf(*fillObject);
    bar->SetMaxValue(100);
    bar->SetValueWithoutNotify(100);
    return o;
}

// The enemy's portrait in its ring, its bar beside it and the player's bar under; returns the
// portrait.
GameObject* BuildHealthBars(Transform& playing) {
    GameObject* group =
        Node("HealthBar", playing, {0.5f, 1}, UI::PanelGameplay::kBarsHidden, {1020, 190});
    GameObject* ring = Node("imgPortraitRing", group->transform(), kCentre, {-405, 0}, {208, 208});
    AddImage(*ring, Content::kHudPortraitRingAddress);
    GameObject* portrait = Node("ImgIconEnemy", group->transform(), kCentre, {-405, 4}, {172, 172});
    AddImage(*portrait, Content::EnemyPortraitAddress(0));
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
    GameObject* target = Node("icTarget", playing, kCentre, kReticlePosition, {200, 200});
    AddImage(*target, Content::kHudReticleAddress);
    GameObject* bullets = Node("txtBullet", target->transform(), kCentre, {0, -150}, {260, 90});
    AddLabel(*bullets, "0", 84, kGold);
    bullets->SetActive(false);
}

struct ControlSpec {
    const char* name;
    const char* sprite;
    const char* caption;
    glm::vec2 position;
    float size;
};

void BuildControls(Transform& playing) {
    GameObject* buttons = Node("ControlButtons", playing, {0.5f, 0}, {0, 380}, {1080, 700});
    const ControlSpec specs[] = {
        {"btnAttackLeft", Content::kHudAttackLeftAddress, "PUNCH", {-340, -70}, 290},
        {"btnAttackRight", Content::kHudAttackRightAddress, "PUNCH", {340, -70}, 290},
        {"btnDodgeLeft", Content::kHudDodgeLeftAddress, "DODGE", {-400, 205}, 190},
        {"btnDodgeRight", Content::kHudDodgeRightAddress, "DODGE", {400, 205}, 190},
        {"btnDefense", Content::kHudDefenseAddress, "GUARD", {0, -150}, 220},
    };
    for (const ControlSpec& spec : specs) {
        const glm::vec2 size{spec.size, spec.size};
        GameObject* well = Node(std::string(spec.name) + "Well", buttons->transform(), kCentre,
                                spec.position, size);
        AddImage(*well, Content::kHudControlWellAddress);
        GameObject* control = Node(spec.name, buttons->transform(), kCentre, spec.position, size);
        Image* image = AddImage(*control, spec.sprite);
        image->SetRaycastTarget(true);
        image->SetType(Image::Type::Filled);
        image->SetFillMethod(Image::FillMethod::Radial360);
        image->SetFillOrigin(2);
        // Only the disc takes touches, not the rect's corners.
        image->alphaHitTestMinimumThreshold = 0.1f;
        control->AddComponent<UI::HoldControl>();
        GameObject* caption = Node("txtCaption", control->transform(), kCentre,
                                   {0, -spec.size / 2 - 8}, {spec.size + 60, 50});
        AddLabel(*caption, spec.caption, 34, kTextSoft);
    }
}

void BuildGameOver(Transform& canvas) {
    GameObject* popup = platform::ui::NewUiObject("PopupGameOver", &canvas);
    Stretch(RectOf(*popup));
    Image* dim = popup->AddComponent<Image>();
    dim->SetColor(kDim);
    GameObject* card = Node("imgCard", popup->transform(), kCentre, {0, 40}, {880, 1120});
    AddImage(*card, Content::kPanelAddress, true);
    Label("txtTitle", card->transform(), {0, 440}, {820, 140}, "K.O.", 130, kDanger);
    Label("txtMessage", card->transform(), {0, 330}, {820, 70}, "Get back up and finish the fight?",
          44, kTextSoft);
    GameObject* clock = Node("imgClock", card->transform(), kCentre, {0, 60}, {360, 360});
    AddImage(*clock, Content::kClockFaceAddress);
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

void BuildVictory(Transform& canvas) {
    GameObject* popup = platform::ui::NewUiObject("PopupVictory", &canvas);
    Stretch(RectOf(*popup));
    Image* dim = popup->AddComponent<Image>();
    dim->SetColor(kDim);
    Label("txtTitle", popup->transform(), {0, 560}, {1000, 200}, "VICTORY!", 170, kGold);
    Label("txtMessage", popup->transform(), {0, 420}, {1000, 80}, "The enemy is down", 54,
          kTextSoft);
    GameObject* enemy = Node("imgEnemy", popup->transform(), kCentre, {0, 90}, {390, 390});
    AddImage(*enemy, Content::EnemyPortraitAddress(0));
    GameObject* ring = Node("imgRing", popup->transform(), kCentre, {0, 80}, {470, 470});
    AddImage(*ring, Content::kHudPortraitRingAddress);
    for (int i = 0; i < 3; ++i) {
        GameObject* star = Node("imgStar", popup->transform(), kCentre,
                                {(i - 1) * 200.0f, i == 1 ? -330.0f : -295.0f}, {170, 170});
        AddImage(*star, Content::kStarAddress);
    }
    // Empty until the crate award and the lucky spin build their views here.
    Node("CrateContainer", popup->transform(), kCentre, {0, -100}, {1000, 600});
    Node("SpindleContainer", popup->transform(), kCentre, {0, -100}, {1000, 600});
    AddButton("btnContinue", popup->transform(), {0, -560}, {620, 180}, "UI/ButtonGreen",
              "CONTINUE", 66);
    popup->SetActive(false);
}

}  // namespace

void BuildGameplayHud(Transform& canvas) {
    GameObject* playing = platform::ui::NewUiObject("PanelPlaying", &canvas);
    Stretch(RectOf(*playing));
    GameObject* portrait = BuildHealthBars(playing->transform());
    BuildReticle(playing->transform());
    BuildControls(playing->transform());

    GameObject* flash = platform::ui::NewUiObject("DamageIndicator", &canvas);
    Stretch(RectOf(*flash));
    Image* flashImage = AddImage(*flash, Content::kHudFlashAddress);
    flashImage->SetColor(UI::PanelGameplay::kDamageIndicator1);
    flash->SetActive(false);

    BuildGameOver(canvas);
    BuildVictory(canvas);

    auto* panel = canvas.gameObject().AddComponent<UI::PanelGameplay>();
    for (std::size_t i = 0; i < Content::kEnemyRoster.size(); ++i)
        panel->IconEnemies.push_back(Art(Content::EnemyPortraitAddress(i)));
    panel->ImgIconEnemy = portrait->GetComponent<Image>();
    canvas.gameObject().AddComponent<UI::BattleKeys>();
}

}  // namespace QuorvaneFighter::Scenes
