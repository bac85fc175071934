// The home on its own: the program's options, services and art, with "Main" as the only scene.
// The start-up shell loads the same scene through RegisterMainScene.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/art/ArtAssets.h"
#include "content/audio/AudioAssets.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "scenes/MainScene.h"
#include "shell/GameCommandLine.h"
#include "shell/Services.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const platform::app::AppInfo app{"Quorvane Fighter: home", "quorvane-home", "quorvane-fighter",
                                     "The home scene on its own, without the loading scene."};
    const QuorvaneFighter::Shell::GameCommandLine parsed =
        QuorvaneFighter::Shell::ParseGameCommandLine(args, app);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quorvane-home: %s\n\n%s", parsed.error.c_str(),
                     QuorvaneFighter::Shell::GameUsage(app).c_str());
        return 2;
    }
    const platform::app::LaunchOptions& options = parsed.runner;
    const QuorvaneFighter::Shell::StartupSettings settings{options.dataDir, parsed.game.ads};
    if (options.headless || options.noSound)
        platform::audio::AudioSystem::Instance().UseNullDevice();
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);

    platform::Engine engine;
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    catalogue.SetRoot(platform::assets::AssetCatalogue::DefaultRoot());
    QuorvaneFighter::Content::RegisterArt();
    QuorvaneFighter::Content::RegisterAudioAssets();
    RegisterMainScene(engine);
    const auto boot = [&settings] {
        QuorvaneFighter::Shell::StartServices(settings);
        QuorvaneFighter::Shell::AddAdsManager(settings);
        platform::Engine::Current().LoadSceneAsync(QuorvaneFighter::Scenes::kMainScene);
    };
    const int code = options.headless ? platform::app::RunHeadless(options, boot)
                                      : platform::app::RunWindowed(options, boot);
    QuorvaneFighter::Shell::StopServices();
    return code;
}
