#pragma once
// "Main" the way the game starts it, without its runner: services, a profile in a temporary
// folder and the scene, for the benchmarks that time whole frames of it. Frame() steps one
// 1/60 s frame and draws it with the given renderer, the UI's draw list on top.
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "content/art/ArtAssets.h"
#include "content/audio/AudioAssets.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/clock/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiSystem.h"
#include "scenes/MainScene.h"
#include "screens/PopupDailyReward.h"
#include "shell/Services.h"

namespace qf::bench {

// A fresh data folder for the profile, removed with the case.
struct TemporaryDataDir {
    std::filesystem::path path;
    TemporaryDataDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qf-bench-XXXXXX");
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~TemporaryDataDir() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
    TemporaryDataDir(const TemporaryDataDir&) = delete;
    TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;
};

// A player back for more, written into the profile before a MainRun opens it: every step of the
// guide behind and today's reward claimed, so neither the guide nor a popup stands over the screen.
inline bool SeedReturningPlayer(const std::filesystem::path& dataDir) {
    using QuorvaneFighter::Scripts::UI::PopupDailyReward;
    platform::prefs::PreferenceStore store;
    if (!store.Open(dataDir)) return false;
    store.SetString("pref_tutorial", "[0,1,2,3,4,5,6]");
    store.SetInt(PopupDailyReward::DAY_COUNT, 1);
    store.SetString(PopupDailyReward::LAST_TIME, platform::clock::DateTime::Now().ToString());
    const bool saved = store.Save();
    store.Close();
    return saved;
}

struct MainRun {
    static constexpr double kFrame = 1.0 / 60.0;

    platform::Engine engine;
    platform::render::DrawList overlay;
    double clock = 0;
    bool built = false;

    // `beforeLoad` runs once the profile is open and before "Main" is built (to set what the
    // scene reads from it).
    explicit MainRun(const std::filesystem::path& dataDir,
                     const std::function<void()>& beforeLoad = {}) {
        platform::audio::AudioSystem::Instance().UseNullDevice();
        engine.SetRealtimeSource([this] { return clock; });
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.SetRoot(platform::assets::AssetCatalogue::DefaultRoot());
        QuorvaneFighter::Content::RegisterArt();
        QuorvaneFighter::Content::RegisterAudioAssets();
        RegisterMainScene(engine);
        const QuorvaneFighter::Shell::StartupSettings settings{dataDir};
        QuorvaneFighter::Shell::StartServices(settings);
        QuorvaneFighter::Shell::AddAdsManager(settings);
        if (beforeLoad) beforeLoad();
        loaded_ = engine.sceneLoaded.Subscribe([this](const std::string& name) {
            if (name == QuorvaneFighter::Scenes::kMainScene) built = true;
        });
        engine.LoadSceneAsync(QuorvaneFighter::Scenes::kMainScene);
    }
    ~MainRun() { QuorvaneFighter::Shell::StopServices(); }
    MainRun(const MainRun&) = delete;
    MainRun& operator=(const MainRun&) = delete;

    // In the game loop's order: the step and the lists of this frame, then `present` shows the
    // frame before (not called before the first), then this frame is drawn.
    template <typename Present>
    void Frame(platform::render::Renderer& renderer, const platform::render::Viewport& viewport,
               Present&& present) {
        clock += kFrame;
        engine.Step(kFrame);
        renderer.PrepareScene();
        overlay.Clear();
        platform::ui::UiSystem::Instance().BuildDrawList(overlay);
        if (drawn_) present();
        // As the game's loop does: the viewport fills the benchmarks' drawables.
        renderer.BeginFrame(viewport, viewport);
        renderer.RenderScene(viewport);
        renderer.RenderOverlay(viewport, overlay);
        drawn_ = true;
    }

  private:
    platform::Subscription loaded_;
    bool drawn_ = false;
};

}  // namespace qf::bench
