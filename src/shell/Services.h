#pragma once
// The one place where the game's process-wide services are built and wired, in the order the
// loading scene starts them.
#include <filesystem>

#include "platform/sdk/AdsMode.h"

namespace QuorvaneFighter::Shell {

struct StartupSettings {
    std::filesystem::path dataDir;
    platform::sdk::AdsMode ads = platform::sdk::AdsMode::Fill;
};

// The desktop stand-ins behind the cloud services and the attribution events, writing into the
// data folder.
void InstallServiceBackends(const std::filesystem::path& dataDir);

// Cloud services and remote config, the profile store (which starts loading the item
// properties), the audio manager, the vibration bridge and the tween driver, in that order.
void StartServices(const StartupSettings& settings);

// The rewarded-video wrapper on its own surviving object, over the package `settings.ads` chose
// (one package per run: a second wrapper made by a later load shares it, and removes itself).
void AddAdsManager(const StartupSettings& settings);

// True once StartServices ran in the current engine: a later load of the loading scene starts
// nothing twice.
bool ServicesStarted();

// Commits and closes the profile at the end of the run.
void StopServices();

}  // namespace QuorvaneFighter::Shell
