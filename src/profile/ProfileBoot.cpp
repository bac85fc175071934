/*
 * Brings the profile up and down around the preference store. OpenProfile comes first and tells
 * whether the store could be had. BootProfile then registers the item assets, hooks the commit,
 * installs the local services and builds DataManager last, because its construction reads the
 * store and starts loading item properties. ShutdownProfile removes the hook and closes the store.
 */
#include "profile/ProfileBoot.h"

#include <cstdio>

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/DataManager.h"
#include "profile/WeaponProperties.h"
#include "profile/definitions/Tags.h"
#include "services/AttributionTracking.h"
#include "services/CloudServicesController.h"

namespace QuorvaneFighter::Scripts {

namespace {
platform::HookId commitHook;
// Serial of the engine that issued commitHook, or 0 when no hook is held; the two change together.
std::uint64_t hookedEngine = 0;
}  // namespace

void RegisterItemAssets() {
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    catalogue.RegisterLoader("WeaponProperties", ScriptableObjs::LoadWeaponProperties);
    // The manifest lists the item files; reading it again only refreshes the same entries.
    if (catalogue.AddressesWithLabel(Definition::Tags::Label_Data_Weapon).empty())
        catalogue.LoadManifest();
}

bool OpenProfile(const std::filesystem::path& dataDir) {
    auto& store = platform::prefs::PreferenceStore::Current();
    store.Open(dataDir);
    if (store.Access() != platform::prefs::StoreAccess::Locked) return true;
    std::fprintf(stderr,
                 "quorvane-fighter: another copy of the game is using the profile in '%s'.\n"
                 "Close it (or whatever else holds '%s') and start again; the profile was not "
                 "touched.\n",
                 dataDir.c_str(), store.FilePath().c_str());
    return false;
}

void BootProfile(const std::filesystem::path& dataDir) {
    auto& store = platform::prefs::PreferenceStore::Current();
    if (!store.IsOpen() || store.FilePath() != dataDir / platform::prefs::kProfileFileName)
        store.Open(dataDir);
    RegisterItemAssets();
    platform::Engine& engine = platform::Engine::Current();
    // A second boot on the same engine would otherwise leave two hooks, each saving the store
    // every frame.
    if (hookedEngine == engine.Serial()) engine.RemoveHook(commitHook);
    hookedEngine = engine.Serial();
    commitHook = engine.AddHook(platform::FramePhase::EndOfFrame,
                                [] { platform::prefs::PreferenceStore::Current().Save(); });
    API::CloudServices::ICloudServices::Current() =
        std::make_shared<API::CloudServices::LocalCloudServices>(dataDir);
    BaseFeatures::API::AttributionTracking::SetSink(
        std::make_shared<BaseFeatures::API::LocalAttributionSink>(dataDir));
    API::CloudServices::CloudServicesController::Initialize();
    DataManager::CreateSingleton();
}

void ShutdownProfile() {
    // The engine may be gone or replaced by now, so the id is handed back only to the engine that
    // issued it.
    if (platform::Engine::HasCurrent() && platform::Engine::Current().Serial() == hookedEngine) {
        platform::Engine::Current().RemoveHook(commitHook);
    }
    hookedEngine = 0;
    platform::prefs::PreferenceStore::Current().Close();
}

}  // namespace QuorvaneFighter::Scripts
