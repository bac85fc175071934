#include "scenes/LoadingScene.h"

#include <cmath>
#include <future>
#include <memory>
#include <numbers>

#include "content/art/Painter.h"
#include "content/art/Palette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "scenes/ArtWarmUp.h"
#include "shell/Loading.h"
#include "shell/TransitionScene.h"

namespace QuorvaneFighter::Scenes {
namespace {

using Content::Hex;
using Content::Painter;
using Content::Shade;
namespace Palette = Content::Palette;
using platform::GameObject;
using platform::ui::Image;
using platform::ui::NewUiObject;
using platform::ui::Place;
using platform::ui::RectOf;
using platform::ui::Stretch;

constexpr int kArtWidth = 960;
constexpr int kArtHeight = 760;
// Drawn over everything the game shows.
constexpr int kTransitionSortingOrder = 1000;

// Gold and violet rays fanning out from behind the title plate, fading into the navy base. One
// path per colour, filled through a radial fade: the splash is on the way to the first frame.
void Rays(Painter& p, double cx, double cy) {
    constexpr int kRays = 18;
    constexpr double kReach = 430;
    cairo_t* cr = p.cr();
    for (int colour = 0; colour < 2; ++colour) {
        for (int i = colour; i < kRays; i += 2) {
            const double a0 = 2 * std::numbers::pi * i / kRays;
            const double a1 = a0 + std::numbers::pi / kRays;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + kReach * std::cos(a0), cy + kReach * std::sin(a0));
            cairo_line_to(cr, cx + kReach * std::cos(a1), cy + kReach * std::sin(a1));
            cairo_close_path(cr);
        }
        const platform::Color c = Hex(colour ? Palette::kFragment : Palette::kGold);
        cairo_pattern_t* fade = cairo_pattern_create_radial(cx, cy, 0, cx, cy, kReach);
        cairo_pattern_add_color_stop_rgba(fade, 0, c.r, c.g, c.b, 0.3);
        cairo_pattern_add_color_stop_rgba(fade, 1, c.r, c.g, c.b, 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
}

// A chunky lightning bolt between the two words.
void Bolt(Painter& p, double cx, double cy, double s) {
    p.Polygon({cx + 0.15 * s, cy - 0.5 * s, cx - 0.35 * s, cy + 0.08 * s, cx - 0.02 * s,
               cy + 0.08 * s, cx - 0.18 * s, cy + 0.5 * s, cx + 0.35 * s, cy - 0.1 * s,
               cx + 0.02 * s, cy - 0.1 * s});
    p.FillStyled(Shade(Hex(Palette::kGold), 1.2f), Hex(0xff8a1f));
}

void PaintTitleArt(Painter& p) {
    const double cx = kArtWidth / 2.0;
    Rays(p, cx, 360);
    // The plate under the words.
    p.Shadow(70, 170, kArtWidth - 140, 400, 48);
    p.RoundedRect(70, 170, kArtWidth - 140, 400, 48);
    p.FillStyled(Shade(Hex(Palette::kPanel), 1.25f), Hex(Palette::kPanel), 10);
    p.RoundedRect(92, 192, kArtWidth - 184, 356, 34);
    p.Stroke(Hex(Palette::kGold, 0.85f), 6);
    p.Text("QUORVANE", cx, 290, 128, Hex(Palette::kText));
    Bolt(p, cx, 372, 110);
    p.Text("FIGHTER", cx, 470, 150, Hex(Palette::kGold));
    // A red ribbon with the tag line.
    p.RoundedRect(220, 600, kArtWidth - 440, 86, 28);
    p.FillStyled(Shade(Hex(Palette::kDanger), 1.1f), Shade(Hex(Palette::kDanger), 0.8f));
    p.Text("格斗之夜", cx, 643, 54, Hex(Palette::kText));
}

constexpr const char* kTitleArtName = "Loading/TitleArt";

// The art painted ahead, waiting for the scene that shows it.
struct PaintedAhead {
    std::unique_ptr<Painter> painter;
    std::future<void> done;
};

PaintedAhead& Ahead() {
    static PaintedAhead ahead;
    return ahead;
}

platform::render::SpritePtr TitleArt() {
    PaintedAhead& ahead = Ahead();
    if (!ahead.painter) {
        Painter p(kArtWidth, kArtHeight);
        PaintTitleArt(p);
        return p.Finish(kTitleArtName);
    }
    ahead.done.get();
    platform::render::SpritePtr art = ahead.painter->Finish(kTitleArtName);
    ahead.painter.reset();
    return art;
}

GameObject* Splash() {
    GameObject* canvasObject = NewUiObject("Loading Canvas", nullptr);
    canvasObject->AddComponent<platform::ui::Canvas>();
    canvasObject->AddComponent<platform::ui::GraphicRaycaster>();

    GameObject* base = NewUiObject("imgBackground", &canvasObject->transform());
    Stretch(RectOf(*base));
    base->AddComponent<Image>()->SetColor(Hex(Palette::kBase));

    GameObject* title = NewUiObject("imgTitle", &canvasObject->transform());
    Place(RectOf(*title), {0.5f, 0.5f}, {0, 180}, {kArtWidth, kArtHeight});
    auto* art = title->AddComponent<Image>();
    art->SetSprite(TitleArt());
    art->SetRaycastTarget(false);

    GameObject* hint = NewUiObject("txtLoading", &canvasObject->transform());
    Place(RectOf(*hint), {0.5f, 0.0f}, {0, 260}, {900, 90});
    auto* text = hint->AddComponent<platform::ui::Text>();
    text->SetText("LOADING…");
    text->SetFontSize(52);
    text->SetBold(true);
    text->SetAlignment(platform::ui::TextAnchor::MiddleCenter);
    text->SetColor(Hex(Palette::kTextSoft));
    return canvasObject;
}

// The transition's own canvas above everything, holding the blocker: clear and off until the
// first fade starts from it.
void Transition() {
    GameObject* canvasObject = NewUiObject("TransitionScene", nullptr);
    auto* canvas = canvasObject->AddComponent<platform::ui::Canvas>();
    canvas->sortingOrder = kTransitionSortingOrder;
    canvasObject->AddComponent<platform::ui::GraphicRaycaster>();
    GameObject* blocker =
        NewUiObject(Scripts::TransitionScene::kBlockerName, &canvasObject->transform());
    Stretch(RectOf(*blocker));
    blocker->AddComponent<Image>()->SetColor(Hex(Palette::kOutline, 0.0f));
    blocker->SetActive(false);
    canvasObject->AddComponent<Scripts::TransitionScene>();
}

}  // namespace

void PaintLoadingArtAhead() {
    PaintedAhead& ahead = Ahead();
    if (ahead.painter) return;
    // Made here: engine objects (the painter's texture) are made on this thread only. The helper
    // touches nothing but the painter's cairo surface until the scene takes the art.
    ahead.painter = std::make_unique<Painter>(kArtWidth, kArtHeight);
    ahead.done = std::async(std::launch::async,
                            [painter = ahead.painter.get()] { PaintTitleArt(*painter); });
}

void BuildLoadingScene(const Shell::StartupSettings& settings) {
    Splash();
    Transition();
    Shell::AddAdsManager(settings);
    GameObject::Create("Loading")->AddComponent<Loading>(settings);
    GameObject::Create("ArtWarmUp")->AddComponent<ArtWarmUp>();
}

void RegisterLoadingScene(platform::Engine& engine, Shell::StartupSettings settings) {
    engine.RegisterScene(kLoadingScene, [settings] { BuildLoadingScene(settings); });
}

}  // namespace QuorvaneFighter::Scenes
