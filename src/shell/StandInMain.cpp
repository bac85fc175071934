/*
 * Builds a simple main screen in code: a canvas, a background, the purse line, the stage line and
 * one button. Registration only stores the builder; the engine runs it when the scene is loaded,
 * and the profile is read once at that point, so later changes to gold, gems or stage do not show
 * until the scene is built again. The button leads on to the gallery scene.
 */
#include "shell/StandInMain.h"

#include <fmt/format.h>

#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "content/gallery/Gallery.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "profile/DataManager.h"

namespace QuorvaneFighter::Shell {
namespace {

using Content::Hex;
namespace Palette = Content::Palette;
using platform::GameObject;
using platform::ui::Image;
using platform::ui::NewUiObject;
using platform::ui::Place;
using platform::ui::RectOf;
using platform::ui::Stretch;

// The label is a child stretched over its parent, so the parent's rectangle decides where the text
// sits and how much room it has. That is why callers place the parent and never the label.
platform::ui::Text* Label(GameObject* parent, const char* name, const std::string& text, float size,
                          unsigned rgb) {
    GameObject* o = NewUiObject(name, &parent->transform());
    Stretch(RectOf(*o));
    auto* label = o->AddComponent<platform::ui::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetBold(true);
    label->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    label->SetColor(Hex(rgb));
    return label;
}

void Build() {
    GameObject* canvasObject = NewUiObject("Main Canvas", nullptr);
    canvasObject->AddComponent<platform::ui::Canvas>();
    canvasObject->AddComponent<platform::ui::GraphicRaycaster>();
    GameObject* base = NewUiObject("imgBackground", &canvasObject->transform());
    Stretch(RectOf(*base));
    base->AddComponent<Image>()->SetColor(Hex(Palette::kBase));

    // The store may be absent, for instance when no services were started. Each use below checks
    // for null and shows a plain text instead.
    const Scripts::DataManager* data = Scripts::DataManager::Singleton();
    GameObject* purse = NewUiObject("txtPurse", &canvasObject->transform());
    Place(RectOf(*purse), {0.5f, 1.0f}, {0, -140}, {1000, 120});
    // The colour tags tint only the two numbers; the words GOLD and GEMS keep the label's own
    // colour.
    Label(purse, "Text",
          data ? fmt::format("<color=#ffc83d>{}</color> GOLD   <color=#39d5ff>{}</color> GEMS",
                             data->Gold(), data->Gem())
               : std::string("NO PROFILE"),
          60, Palette::kText);

    GameObject* stage = NewUiObject("txtStage", &canvasObject->transform());
    Place(RectOf(*stage), {0.5f, 0.5f}, {0, 200}, {1000, 160});
    // The stored stage index counts from 0 and the player sees it from 1: index 0 reads "STAGE 1".
    Label(stage, "Text", data ? fmt::format("STAGE {}", data->IndexStage() + 1) : "STAGE", 120,
          Palette::kGold);

    GameObject* gallery = NewUiObject("btnGallery", &canvasObject->transform());
    Place(RectOf(*gallery), {0.5f, 0.5f}, {0, -160}, {640, 180});
    auto* frame = gallery->AddComponent<Image>();
    // The cast gives null both when nothing was loaded and when the asset is not a sprite; either
    // way the button falls back to a flat colour and still works.
    if (auto sprite = std::dynamic_pointer_cast<platform::render::Sprite>(
            platform::assets::AssetCatalogue::Instance().LoadNow("UI/ButtonBlue"))) {
        frame->SetSprite(sprite);
        frame->SetType(Image::Type::Sliced);
    } else {
        frame->SetColor(Hex(Palette::kButtonBlue));
    }
    auto* button = gallery->AddComponent<platform::ui::Button>();
    Label(gallery, "Text", "WIDGET GALLERY", 60, Palette::kText);
    // The listener captures nothing and looks the engine up at the click, so it holds no pointer
    // into this scene.
    button->onClick.AddListener(
        [] { platform::Engine::Current().LoadSceneAsync(Content::kGalleryScene); });
}

}  // namespace

void RegisterStandInMainScene(platform::Engine& engine) {
    engine.RegisterScene(kMainScene, [] { Build(); });
}

}  // namespace QuorvaneFighter::Shell
