// The battle HUD on its own over a painted arena, with sample values, for looking at it and
// trying its controls: `--scene HudFight` (default), `HudGameOver`, or the victory's steps:
// `HudVictory` (a crate for a free slot), `HudVictoryFull` (every slot taken), `HudVictoryBox`
// (the box stage's offer) and `HudSpin` (the lucky spin after the crate flew home). Takes the
// game's command line, so `--screenshot F --at S` photographs it and `--ads` picks the fill.
// The profile lives in memory only: the player's own stays untouched.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "content/art/ArtAssets.h"
#include "content/art/Painter.h"
#include "content/audio/AudioAssets.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/sdk/RewardedVideoFactory.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "profile/DataManager.h"
#include "profile/ProfileBoot.h"
#include "profile/definitions/PreferenceKeys.h"
#include "scenes/CrateRow.h"
#include "scenes/GameplayHud.h"
#include "scenes/RewardScreen.h"
#include "screens/HealthBar.h"
#include "screens/PanelGameplay.h"
#include "services/AdsManager.h"
#include "shell/GameCommandLine.h"

namespace {

using namespace platform;
using QuorvaneFighter::Scripts::UI::HudControl;
using QuorvaneFighter::Scripts::UI::PanelGameplay;
using HealthBar = BaseFeatures::Utilities::UI::HealthBar;
namespace Content = QuorvaneFighter::Content;

// A night rooftop: sky, skyline with lit windows, the ring's floor.
render::SpritePtr PaintArena() {
    constexpr int W = 270, H = 480;
    Content::Painter p(W, H);
    cairo_t* cr = p.cr();
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, H * 0.6);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.05, 0.06, 0.16);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.24, 0.16, 0.36);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    const double towers[][3] = {{0, 150, 40},   {38, 120, 34},  {70, 175, 46}, {114, 110, 40},
                                {152, 160, 36}, {186, 130, 44}, {228, 165, 42}};
    for (const auto& t : towers) {
        p.RoundedRect(t[0], t[1], t[2], 300 - t[1], 2);
        p.FillFlat(Content::Hex(0x1b1f44), 0);
        for (double y = t[1] + 10; y < 280; y += 16) {
            for (double x = t[0] + 6; x < t[0] + t[2] - 8; x += 12) {
                if ((static_cast<int>(x * 7 + y * 3) % 5) < 2) continue;
                cairo_rectangle(cr, x, y, 5, 7);
            }
        }
        p.FillFlat(Content::Hex(0xffd27a, 0.8f), 0);
    }
    cairo_pattern_t* floor = cairo_pattern_create_linear(0, 290, 0, H);
    cairo_pattern_add_color_stop_rgb(floor, 0, 0.22, 0.2, 0.34);
    cairo_pattern_add_color_stop_rgb(floor, 1, 0.1, 0.09, 0.18);
    cairo_rectangle(cr, 0, 290, W, H - 290);
    cairo_set_source(cr, floor);
    cairo_fill(cr);
    cairo_pattern_destroy(floor);
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, W / 2.0, 360);
    cairo_scale(cr, 1.6, 0.45);
    cairo_arc(cr, 0, 0, 110, 0, 2 * M_PI);
    cairo_restore(cr);
    p.Stroke(Content::Hex(0xff4d5e, 0.7f), 4);
    return p.Finish("PreviewArena");
}

// Stands in for the fighter: the controls start their cooldowns, the gun counts down, and a
// revive refills half the bar and brings the HUD back.
class SamplePlayer : public QuorvaneFighter::Scripts::Interfaces::IPlayerInput {
  public:
    PanelGameplay* panel = nullptr;
    HealthBar* health = nullptr;
    int bullets = 12;

    void OnHoldHandLeft() override { Debug::Log("Preview: hold left"); }
    void OnHoldHandRight() override {
        if (bullets > 0 && panel) panel->SetBulletAmount(--bullets);
    }
    void OnReleaseHandLeft() override { Cool(HudControl::AttackLeft, 1.2f); }
    void OnReleaseHandRight() override {
        if (bullets == 0) {
            Cool(HudControl::AttackRight, 3);
            bullets = 12;
            if (panel) panel->DeactivateAmount();
        }
    }
    void OnDefense() override { Cool(HudControl::Defense, 6); }
    void OnDodgeLeft() override { Cool(HudControl::DodgeLeft, 6); }
    void OnDodgeRight() override { Cool(HudControl::DodgeRight, 6); }
    void Revive() override {
        if (health) {
            health->SetValue(0.5f * health->maxValue());
            health->SetSubValue(health->value());
        }
        if (panel) panel->gameObject().SetActive(true);
    }
    void SetUIListener(QuorvaneFighter::Scripts::Interfaces::IGameplayUI*) override {}

  private:
    void Cool(HudControl which, float seconds) {
        if (auto* control = panel ? panel->Control(which) : nullptr)
            control->StartCooldown(seconds);
    }
};

SamplePlayer samplePlayer;

// The home's crate row as "Main" builds it, on a home canvas that is away for the fight, as it
// is in the game; the victory brings the row onto its own canvas.
void LendCrateRow(PanelGameplay& panel) {
    GameObject* home = ui::NewUiObject("CanvasHome", nullptr);
    home->AddComponent<ui::Canvas>();
    home->AddComponent<ui::GraphicRaycaster>();
    home->SetActive(false);
    GameObject* homePanel = ui::NewUiObject("PanelHome", &home->transform());
    ui::Stretch(ui::RectOf(*homePanel));
    if (auto* row = QuorvaneFighter::Scenes::BuildCrateRow(homePanel->transform(), *home))
        QuorvaneFighter::Scenes::LinkCrateRow(panel, *row);
}

enum class Show { Fight, GameOver, Victory, VictoryFull, VictoryBox, Spin };

bool IsVictory(Show show) {
    return show == Show::Victory || show == Show::VictoryFull || show == Show::VictoryBox ||
           show == Show::Spin;
}

// Plays the sample battle moments at fixed times, so a screenshot at 3 s always shows the same.
class Director : public Component {
  public:
    Show show = Show::Fight;
    ObjectRef<PanelGameplay> panel;
    ObjectRef<HealthBar> player, enemy;
    int step = 0;

    void Update() override {
        PanelGameplay* p = panel.Get();
        if (!p) return;
        const float t = Time::GameTime();
        if (step == 0 && t > 0.1f) {
            ++step;
            p->gameObject().SetActive(true);
        }
        if (show == Show::Fight) Fight(*p, t);
        if (show == Show::GameOver && step == 1 && t > 0.3f) {
            ++step;
            Hit(player.Get(), 100);
            p->PopupGameOver().Active();
        }
        if (IsVictory(show) && step == 1 && t > 0.3f) {
            ++step;
            Hit(enemy.Get(), 100);
            p->PopupVictory().Active();
        }
        // The player collects the crate; it flies into the row and the spin begins.
        if (show == Show::Spin && step == 2 && t > 1.2f) {
            ++step;
            if (Transform* collect = p->transform().Find("PopupVictory/CrateContainer/btnCollect"))
                collect->GetComponent<ui::Button>()->onClick.Invoke();
        }
    }

  private:
    static void Hit(HealthBar* bar, float damage) {
        if (bar) bar->SetValue(bar->value() - damage);
    }
    void Fight(PanelGameplay& p, float t) {
        if (step == 1 && t > 1.0f) {
            ++step;
            if (auto* c = p.Control(HudControl::DodgeLeft)) c->StartCooldown(4);
        }
        if (step == 2 && t > 2.5f) {
            ++step;
            p.SetBulletAmount(samplePlayer.bullets = 9);
            Hit(enemy.Get(), 36);
        }
        if (step == 3 && t > 2.8f) {
            ++step;
            Hit(player.Get(), 28);
            p.PlayDamageIndicator();
        }
    }
};

// The crates and the stage the victory finds: a fresh profile, or one whose slots are all
// taken, or one about to win the first box stage.
void SampleProfile(Show show) {
    using QuorvaneFighter::Scripts::DataManager;
    using QuorvaneFighter::Scripts::Definition::Enums::CrateType;
    DataManager* profile = DataManager::Singleton();
    if (!profile) return;
    const int stage = show == Show::VictoryBox ? 4 : 1;
    while (profile->IndexStage() < stage) profile->SetIndexEnemy(profile->IndexEnemy() + 1);
    for (auto& slot : profile->DataCrates) slot.SetEmpty();
    profile->DataCrates[0].Type = CrateType::RARE;
    if (show == Show::VictoryFull) {
        for (auto& slot : profile->DataCrates) slot.Type = CrateType::BASIC;
        profile->DataCrates[2].Type = CrateType::EXOTIC;
    }
    DataManager::SaveCrate();
}

void BuildPreview(Show show) {
    GameObject* back = ui::NewUiObject("Arena", nullptr);
    auto* backCanvas = back->AddComponent<ui::Canvas>();
    backCanvas->sortingOrder = -1;
    GameObject* arena = ui::NewUiObject("imgArena", &back->transform());
    ui::Stretch(ui::RectOf(*arena));
    arena->AddComponent<ui::Image>()->SetSprite(PaintArena());

    GameObject* hud = ui::NewUiObject("CanvasGamePlay", nullptr);
    hud->AddComponent<ui::Canvas>();
    hud->AddComponent<ui::GraphicRaycaster>();
    hud->SetActive(false);
    QuorvaneFighter::Scenes::BuildGameplayHud(hud->transform());
    auto* panel = hud->GetComponent<PanelGameplay>();
    panel->SetPlayer(&samplePlayer);
    samplePlayer.panel = panel;

    if (IsVictory(show)) {
        // The crate is a model: it needs a camera to be seen through and a light.
        GameObject* eye = GameObject::Create("Main Camera");
        eye->AddComponent<render::Camera>();
        GameObject* sun = GameObject::Create("Sun");
        sun->transform().SetEulerAngles({40, -30, 0});
        sun->AddComponent<render::Light>();
        SampleProfile(show);
        LendCrateRow(*panel);
        panel->HandleRewarded = QuorvaneFighter::Scenes::BuildRewardScreen();
    }

    auto* director = back->AddComponent<Director>();
    director->show = show;
    director->panel = panel;
    if (Transform* bar = hud->transform().Find("PanelPlaying/HealthBar/PlayerHealthBar")) {
        director->player = bar->GetComponent<HealthBar>();
        samplePlayer.health = director->player.Get();
    }
    if (Transform* bar = hud->transform().Find("PanelPlaying/HealthBar/EnemyHealthBar"))
        director->enemy = bar->GetComponent<HealthBar>();
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::AppInfo info{"Quorvane Fighter: battle screen preview", "quorvane-hud",
                            "quorvane-fighter", "The battle HUD over a painted arena."};
    const QuorvaneFighter::Shell::GameCommandLine parsed =
        QuorvaneFighter::Shell::ParseGameCommandLine(args, info);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quorvane-hud: %s\n\n%s", parsed.error.c_str(),
                     QuorvaneFighter::Shell::GameUsage(info).c_str());
        return 2;
    }
    const app::LaunchOptions& options = parsed.runner;
    if (options.help) {
        std::fputs(QuorvaneFighter::Shell::GameUsage(info).c_str(), stdout);
        return 0;
    }
    const std::string scene = parsed.game.scene.empty() ? "HudFight" : parsed.game.scene;
    const std::pair<const char*, Show> scenes[] = {
        {"HudFight", Show::Fight},           {"HudGameOver", Show::GameOver},
        {"HudVictory", Show::Victory},       {"HudVictoryFull", Show::VictoryFull},
        {"HudVictoryBox", Show::VictoryBox}, {"HudSpin", Show::Spin}};
    bool known = false;
    for (const auto& [name, show] : scenes) known = known || scene == name;
    if (!known) {
        std::fprintf(stderr,
                     "quorvane-hud: no scene '%s' (HudFight, HudGameOver, HudVictory, "
                     "HudVictoryFull, HudVictoryBox, HudSpin)\n",
                     scene.c_str());
        return 2;
    }
    Engine engine;
    assets::AssetCatalogue::Instance().SetRoot(assets::AssetCatalogue::DefaultRoot());
    Content::RegisterArt();
    Content::RegisterAudioAssets();
    const auto ads = sdk::MakeRewardedVideo(parsed.game.ads);
    for (const auto& [name, show] : scenes)
        engine.RegisterScene(name, [show = show] { BuildPreview(show); });
    QuorvaneFighter::Scripts::RegisterItemAssets();
    // Where the popups send the player: the fight again.
    engine.RegisterScene("Main", [] { BuildPreview(Show::Fight); });
    const auto boot = [&engine, &ads, scene] {
        GameObject* service = GameObject::Create("AdsManager");
        service->AddComponent<QuorvaneFighter::Scripts::API::Ads::AdsManager>(ads);
        GameObject::DontDestroyOnLoad(service);
        using QuorvaneFighter::Scripts::DataManager;
        DataManager::OnLoaded().Subscribe([scene] { Engine::Current().LoadSceneAsync(scene); });
        DataManager::CreateSingleton();
    };
    const int code =
        options.headless ? app::RunHeadless(options, boot) : app::RunWindowed(options, boot);
    QuorvaneFighter::Scripts::DataManager::DestroySingleton();
    return code;
}
