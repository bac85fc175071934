/*
 * Sets up an engine with one registered scene and hands a boot step to the headless or windowed
 * runner. Booting subscribes to the profile's load and then starts the services; once the profile
 * has loaded, `onLoaded` runs first and the scene is loaded after it. The services are stopped
 * when the runner returns, and its code becomes the result.
 */
#include "scenes/PreviewRun.h"

#include <filesystem>

#include "content/art/ArtAssets.h"
#include "content/audio/AudioAssets.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "profile/DataManager.h"
#include "shell/Services.h"

namespace QuorvaneFighter::Scenes {

int RunPreview(const Shell::PreviewStart& start, std::function<void(const std::string&)> build,
               std::function<void()> onLoaded) {
    const platform::app::LaunchOptions& options = start.parsed.runner;
    const std::string scene = start.scene;
    std::error_code ec;
    // With an error code passed in, a folder that cannot be made does not throw, and the run goes
    // on.
    std::filesystem::create_directories(options.dataDir, ec);
    if (options.headless || options.noSound)
        platform::audio::AudioSystem::Instance().UseNullDevice();

    platform::Engine engine;
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    catalogue.SetRoot(platform::assets::AssetCatalogue::DefaultRoot());
    Content::RegisterArt();
    Content::RegisterAudioAssets();
    engine.RegisterScene(scene, [build, scene] { build(scene); });

    const Shell::StartupSettings settings{options.dataDir, start.parsed.game.ads};
    const auto boot = [&engine, &scene, &settings, &onLoaded] {
        // Subscribed before StartServices, so a profile that loads during that call still brings
        // up the scene.
        Scripts::DataManager::OnLoaded().Subscribe([&engine, &scene, &onLoaded] {
            if (onLoaded) onLoaded();
            engine.LoadSceneAsync(scene);
        });
        Shell::StartServices(settings);
    };
    const int code = options.headless ? platform::app::RunHeadless(options, boot)
                                      : platform::app::RunWindowed(options, boot);
    Shell::StopServices();
    return code;
}

}  // namespace QuorvaneFighter::Scenes
