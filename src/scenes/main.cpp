// The home on its own: the program's options, services and art, with "Main" as the only scene.
// The start-up shell loads the same scene through RegisterMainScene.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/art/ArtAssets.h"
#include "content/audio/AudioAssets.h"
#include "framework/audio/AudioManager.h"
#include "framework/extensions/AndroidVibration.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "profile/ProfileBoot.h"
#include "scenes/MainScene.h"

// Order matters here: audio device, engine, asset and scene registration, then the runner, and the
// profile's shutdown last.
int main(int argc, char** argv) {
    // Starts at argv + 1, so the program name is not parsed as an option.
    const std::vector<std::string> args(argv + 1, argv + argc);
    const platform::app::ParseResult parsed = platform::app::ParseCommandLine(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quorvane-home: %s\n\n%s", parsed.error.c_str(),
                     platform::app::Usage().c_str());
        return 2;
    }
    const platform::app::LaunchOptions& options = parsed.options;
    // A headless run takes the null device even without the no-sound option, and the choice is
    // made before boot initialises AudioManager.
    if (options.headless || options.noSound)
        platform::audio::AudioSystem::Instance().UseNullDevice();
    // With an error_code the call does not throw, and a folder that already exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);

    platform::Engine engine;
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    catalogue.SetRoot(platform::assets::AssetCatalogue::DefaultRoot());
    QuorvaneFighter::Content::RegisterArt();
    QuorvaneFighter::Content::RegisterAudioAssets();
    // Must come before the runner starts, since boot loads this scene by its name.
    RegisterMainScene(engine);
    // Holds options by reference, which is valid because main's parsed result outlives both runner
    // calls. The profile is booted before the scene is requested.
    const auto boot = [&options] {
        QuorvaneFighter::Scripts::BootProfile(options.dataDir);
        BaseFeatures::AnimationBehaviour::CreateSingleton();
        BaseFeatures::AudioManager::Initialize();
        BaseFeatures::AndroidVibration::Initialise();
        platform::Engine::Current().LoadSceneAsync(QuorvaneFighter::Scenes::kMainScene);
    };
    const int code = options.headless ? platform::app::RunHeadless(options, boot)
                                      : platform::app::RunWindowed(options, boot);
    // Runs once the runner has returned, while engine is still in scope.
    QuorvaneFighter::Scripts::ShutdownProfile();
    return code;
}
