// The program: reads the command line, prepares the data folder and the asset catalogue, and runs
// the frame loop headless or in a window.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "content/art/ArtAssets.h"
#include "content/audio/AudioAssets.h"
#include "content/audio/PlaySoundCommand.h"
#include "content/gallery/Gallery.h"
#include "framework/audio/AudioManager.h"
#include "framework/extensions/AndroidVibration.h"
#include "framework/extensions/CommonExtensions.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/DumpProfile.h"
#include "profile/ProfileBoot.h"

#ifndef QF_VERSION
#define QF_VERSION "0.0.0"
#endif

namespace {

using platform::app::LaunchOptions;

constexpr const char* kEmptyScene = "Empty";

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

// The surviving services every scene expects; the profile registers the item assets itself.
void StartServices(const LaunchOptions& options) {
    QuorvaneFighter::Scripts::BootProfile(options.dataDir);
    BaseFeatures::AnimationBehaviour::CreateSingleton();
    BaseFeatures::AudioManager::Initialize();
    BaseFeatures::AndroidVibration::Initialise();
}

void RegisterScenes(platform::Engine& engine) {
    engine.RegisterScene(kEmptyScene, [] {});
    QuorvaneFighter::Content::RegisterGallery(engine);
}

// Until the game's own scenes exist, a window opens on the widget gallery; headless runs keep
// the empty scene.
std::string FirstScene(const LaunchOptions& options) {
    if (!options.scene.empty()) return options.scene;
    return options.headless ? kEmptyScene : QuorvaneFighter::Content::kGalleryScene;
}

// Services, then the first scene (main has checked that it exists).
void Boot(const LaunchOptions& options) {
    StartServices(options);
    platform::Engine::Current().LoadSceneAsync(FirstScene(options));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const platform::app::ParseResult parsed = platform::app::ParseCommandLine(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quorvane-fighter: %s\n\n%s", parsed.error.c_str(),
                     platform::app::Usage().c_str());
        return 2;
    }
    const LaunchOptions& options = parsed.options;
    if (options.help) {
        std::fputs(platform::app::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("quorvane-fighter %s\n", QF_VERSION);
        return 0;
    }
    if (options.dumpProfile) return platform::prefs::DumpProfile(options.dataDir, std::cout);
    if (options.headless || options.noSound)
        platform::audio::AudioSystem::Instance().UseNullDevice();
    if (!options.playSound.empty()) {
        UseAssetFolder();  // the command registers the sounds it plays
        return QuorvaneFighter::Content::PlaySoundCommand(options.playSound);
    }
    if (!options.headless && !HasDisplay()) {
        std::fprintf(stderr,
                     "quorvane-fighter: no display found (DISPLAY and WAYLAND_DISPLAY are unset).\n"
                     "Run it headless instead, for example:\n"
                     "  quorvane-fighter --headless --quit-after 10\n"
                     "or start a virtual display: xvfb-run -a quorvane-fighter\n");
        return 1;
    }
    if (!PrepareDataDir(options.dataDir)) return 1;
    if (!QuorvaneFighter::Scripts::OpenProfile(options.dataDir)) return 1;
    if (options.seed) BaseFeatures::CommonExtensions::SetSeed(*options.seed);

    platform::Engine engine;
    RegisterContent();
    RegisterScenes(engine);
    if (!options.scene.empty() && !engine.HasScene(options.scene)) {
        std::fprintf(stderr, "quorvane-fighter: unknown scene '%s'\n", options.scene.c_str());
        return 2;
    }

    const auto boot = [&options] { Boot(options); };
    const int code = options.headless ? platform::app::RunHeadless(options, boot)
                                      : platform::app::RunWindowed(options, boot);
    QuorvaneFighter::Scripts::ShutdownProfile();
    return code;
}
