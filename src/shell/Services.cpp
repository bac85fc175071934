/*
 * Starts the game's services for the current engine and remembers, by the engine's serial, which
 * engine that was. StartServices needs a current engine and does not check for an earlier start
 * itself, so callers ask ServicesStarted first. The rewarded-video package is kept here too, so
 * wrappers made in one engine share it until StopServices lets it go.
 */
#include "shell/Services.h"

#include <cstdint>
#include <memory>

#include "content/items/EnemyRoster.h"
#include "framework/audio/AudioManager.h"
#include "framework/extensions/AndroidVibration.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/RewardedVideoFactory.h"
#include "profile/DataManager.h"
#include "profile/ProfileBoot.h"
#include "services/AdsManager.h"
#include "services/AttributionSink.h"
#include "services/AttributionTracking.h"
#include "services/CloudServices.h"
#include "services/CloudServicesController.h"
#include "services/RemoteConfigHandle.h"

namespace QuorvaneFighter::Shell {
namespace {
std::uint64_t startedEngine = 0;
std::uint64_t adsEngine = 0;
std::shared_ptr<platform::sdk::IRewardedVideo> adsPackage;
}  // namespace

bool ServicesStarted() {
    return platform::Engine::HasCurrent() && startedEngine == platform::Engine::Current().Serial();
}

void InstallServiceBackends(const std::filesystem::path& dataDir) {
    Scripts::API::CloudServices::ICloudServices::Current() =
        std::make_shared<Scripts::API::CloudServices::LocalCloudServices>(dataDir);
    BaseFeatures::API::AttributionTracking::SetSink(
        std::make_shared<BaseFeatures::API::LocalAttributionSink>(dataDir));
}

void StartServices(const StartupSettings& settings) {
    // Recorded before anything is built, so ServicesStarted already answers true to code that runs
    // during the steps below.
    startedEngine = platform::Engine::Current().Serial();
    // The backends must be in place before the controller initializes, so that it starts with them
    // as the current ones.
    InstallServiceBackends(settings.dataDir);
    Scripts::API::CloudServices::CloudServicesController::Initialize();

    Scripts::BootProfile(settings.dataDir);
    // The enemy counter wraps at the roster the battle scene's enemy list is built from.
    Scripts::DataManager::SetEnemyCount(
        [] { return static_cast<int>(Content::kEnemyRoster.size()); });
    Scripts::DataManager::CreateSingleton();
    // The tunable values' holder comes right after the store, as the store's last step would
    // make it; the profile itself never reaches into the services.
    Scripts::API::CloudServices::RemoteConfigHandle::Initialize();

    BaseFeatures::AudioManager::Initialize();
    BaseFeatures::AndroidVibration::Initialise();
    BaseFeatures::AnimationBehaviour::CreateSingleton();
}

void AddAdsManager(const StartupSettings& settings) {
    const std::uint64_t engine = platform::Engine::Current().Serial();
    // A second call in the same engine reuses the package; a new engine's serial differs and gets
    // a new one.
    if (!adsPackage || adsEngine != engine) {
        adsPackage = platform::sdk::MakeRewardedVideo(settings.ads);
        adsEngine = engine;
    }
    platform::GameObject::Create("AdsManager")
        ->AddComponent<Scripts::API::Ads::AdsManager>(adsPackage);
}

void StopServices() {
    Scripts::ShutdownProfile();
    // With the pointer empty, the next AddAdsManager builds a new package even in the same engine.
    adsPackage.reset();
}

}  // namespace QuorvaneFighter::Shell
