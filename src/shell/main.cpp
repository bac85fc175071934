// The program: reads the command line, prepares the data folder and the asset catalogue, and runs
// the frame loop headless or in a window, starting in the loading scene.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "content/art/ArtAssets.h"
#include "content/audio/AudioAssets.h"
#include "content/audio/PlaySoundCommand.h"
#include "content/gallery/Gallery.h"
#include "framework/extensions/CommonExtensions.h"
#include "platform/app/GlDriverWarmUp.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/prefs/DumpProfile.h"
#include "profile/ProfileBoot.h"
#include "scenes/BattleAutoplay.h"
#include "scenes/LoadingScene.h"
#include "scenes/MainScene.h"
#include "shell/GameCommandLine.h"
#include "shell/Services.h"

#ifndef QF_VERSION
#define QF_VERSION "0.0.0"
#endif

namespace {

using platform::app::LaunchOptions;
using QuorvaneFighter::Shell::GameOptions;

bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

bool PrepareDataDir(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        std::fprintf(stderr, "quorvane-fighter: cannot use the data folder '%s': %s\n", dir.c_str(),
                     ec ? ec.message().c_str() : "not a folder");
        return false;
    }
    return true;
}

void UseAssetFolder() {
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    catalogue.SetRoot(platform::assets::AssetCatalogue::DefaultRoot());
}

void RegisterContent() {
    UseAssetFolder();
    // Art first: the item files look their icons up by address as they load.
    QuorvaneFighter::Content::RegisterArt();
    QuorvaneFighter::Content::RegisterAudioAssets();
}

void RegisterScenes(platform::Engine& engine, const QuorvaneFighter::Shell::StartupSettings& s) {
    QuorvaneFighter::Scenes::RegisterLoadingScene(engine, s);
    RegisterMainScene(engine);
    QuorvaneFighter::Content::RegisterGallery(engine);
}

bool StartsInLoadingScene(const GameOptions& game) {
    return game.scene.empty() || game.scene == QuorvaneFighter::Scenes::kLoadingScene;
}

// The game starts in the loading scene, which starts the services. A scene asked for by name
// opens at once, with the services already started.
void Boot(const GameOptions& game, const QuorvaneFighter::Shell::StartupSettings& settings,
          bool scripted) {
    platform::Engine& engine = platform::Engine::Current();
    if (game.autoplay > 0) QuorvaneFighter::Scenes::StartAutoplay(game.autoplay, scripted);
    if (StartsInLoadingScene(game)) {
        engine.LoadSceneAsync(QuorvaneFighter::Scenes::kLoadingScene);
        return;
    }
    QuorvaneFighter::Shell::StartServices(settings);
    QuorvaneFighter::Shell::AddAdsManager(settings);
    engine.LoadSceneAsync(game.scene);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const QuorvaneFighter::Shell::GameCommandLine parsed =
        QuorvaneFighter::Shell::ParseGameCommandLine(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quorvane-fighter: %s\n\n%s", parsed.error.c_str(),
                     QuorvaneFighter::Shell::GameUsage().c_str());
        return 2;
    }
    LaunchOptions options = parsed.runner;
    const GameOptions& game = parsed.game;
    if (options.help) {
        std::fputs(QuorvaneFighter::Shell::GameUsage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("quorvane-fighter %s\n", QF_VERSION);
        return 0;
    }
    if (game.dumpProfile) return platform::prefs::DumpProfile(options.dataDir, std::cout);
    if (options.headless || options.noSound)
        platform::audio::AudioSystem::Instance().UseNullDevice();
    if (!game.playSound.empty()) {
        UseAssetFolder();  // the command registers the sounds it plays
        return QuorvaneFighter::Content::PlaySoundCommand(game.playSound);
    }
    if (!options.headless && !HasDisplay()) {
        std::fprintf(stderr,
                     "quorvane-fighter: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Run it headless instead, for example:\n"
                     "  quorvane-fighter --headless --quit-after 10\n"
                     "or start a virtual display: xvfb-run -a quorvane-fighter\n");
        return 1;
    }
    // In a window the splash's art is painted and the GL driver loads while the main thread
    // opens the profile, the display and the window. The painter's thread is made first: while
    // the driver's libraries load, making a thread waits for them.
    if (!options.headless && StartsInLoadingScene(game))
        QuorvaneFighter::Scenes::PaintLoadingArtAhead();
    std::optional<platform::app::GlDriverWarmUp> driverWarmUp;
    if (!options.headless) driverWarmUp.emplace();
    if (!PrepareDataDir(options.dataDir)) return 1;
    if (!QuorvaneFighter::Scripts::OpenProfile(options.dataDir)) return 1;
    if (game.seed) BaseFeatures::CommonExtensions::SetSeed(*game.seed);

    const QuorvaneFighter::Shell::StartupSettings settings{options.dataDir, game.ads};
    platform::Engine engine;
    RegisterContent();
    RegisterScenes(engine, settings);
    if (!game.scene.empty() && !engine.HasScene(game.scene)) {
        std::fprintf(stderr, "quorvane-fighter: unknown scene '%s'\n", game.scene.c_str());
        return 2;
    }

    // Headless, the bot's battles run as fast as they can; the limit only ends a run that hangs.
    if (game.autoplay > 0 && options.headless && !options.quitAfter) {
        options.quitAfter =
            game.autoplay * (QuorvaneFighter::Scenes::BattleAutoplay::kBattleLimit + 60.0);
    }
    const bool scripted = options.script.has_value();
    const auto boot = [&game, &settings, scripted] { Boot(game, settings, scripted); };
    const int code = options.headless ? platform::app::RunHeadless(options, boot)
                                      : platform::app::RunWindowed(
                                            options, boot, driverWarmUp ? &*driverWarmUp : nullptr);
    QuorvaneFighter::Shell::StopServices();
    return code;
}
