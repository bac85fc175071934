// The reward screen on its own, over a fresh profile: `quorvane-rewards [--scene Crate|LootBox|
// Now]` with the game's command line (window size, screenshots, scripts). Crate opens a rolled
// RARE crate, LootBox a rolled ULTRA loot box, Now a summary of two item cards, gold and gems
// as the daily reward shows them. The rolls go into the preview's profile like the game's.
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "content/art/ArtAssets.h"
#include "content/audio/AudioAssets.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/DumpProfile.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "profile/DataManager.h"
#include "profile/RewardExtension.h"
#include "profile/definitions/Const.h"
#include "scenes/RewardScreen.h"
#include "shell/GameCommandLine.h"
#include "shell/PreviewCommandLine.h"
#include "shell/Services.h"

namespace {

using namespace QuorvaneFighter;
using Scripts::Definition::Const;
using Scripts::Definition::Enums::CrateType;
using Scripts::Definition::Enums::LootBoxType;
using Scripts::Helpers::PackKind;
using Scripts::Helpers::RewardExtension;
using Scripts::UI::PanelRewarded;

const std::vector<std::string> kScenes{"Crate", "LootBox", "Now"};

PanelRewarded::Rewards DirectRewards() {
    PanelRewarded::Rewards cards;
    std::vector<Scripts::Definition::Enums::ItemIdentifier> recently;
    RewardExtension::MakeItemCard(4, cards, recently);
    RewardExtension::MakeItemCard(12, cards, recently);
    using Scripts::Definition::Enums::RewardType;
    using Scripts::Models::Data::RewardedModel;
    for (auto [type, amount] : {std::pair{RewardType::GOLD, 250}, std::pair{RewardType::GEM, 5}}) {
        auto card = std::make_shared<RewardedModel>(type, amount);
        card->Received();
        cards.push_back(std::move(card));
    }
    return cards;
}

void BuildPreview(const std::string& scene) {
    platform::GameObject* camera = platform::GameObject::Create("Main Camera");
    camera->AddComponent<platform::render::Camera>();
    platform::GameObject* light = platform::GameObject::Create("Key Light");
    light->AddComponent<platform::render::Light>();
    light->transform().SetEulerAngles({50, -30, 0});

    PanelRewarded* screen = Scenes::BuildRewardScreen();
    if (scene == "Crate") {
        const auto& pack = Const::PresetCrateData().at(CrateType::RARE);
        screen->OpenCrate(static_cast<int>(CrateType::RARE) - 1,
                          RewardExtension::RollRewardPack(pack, 1, PackKind::Crate));
    } else if (scene == "LootBox") {
        const auto& pack = Const::PresetRewardLootBox().at(LootBoxType::ULTRA);
        screen->OpenLootBox(static_cast<int>(LootBoxType::ULTRA),
                            RewardExtension::RollRewardPack(pack, 1, PackKind::SingleBox));
    } else {
        screen->OpenRewardNow(DirectRewards());
    }
    screen->OnClose.Subscribe([] { platform::Debug::Log("Reward screen closed"); });
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const platform::app::AppInfo app{"Quorvane Fighter: reward screen preview", "quorvane-rewards",
                                     "quorvane-fighter",
                                     "The reward screen opening a crate, a loot box or a summary."};
    const Shell::PreviewStart start = Shell::ParsePreviewCommandLine(args, app, kScenes);
    if (start.exitNow) return *start.exitNow;
    const Shell::GameCommandLine& parsed = start.parsed;
    const platform::app::LaunchOptions& options = parsed.runner;
    const std::string& scene = start.scene;
    std::error_code ec;
    std::filesystem::create_directories(options.dataDir, ec);
    if (options.headless || options.noSound)
        platform::audio::AudioSystem::Instance().UseNullDevice();

    platform::Engine engine;
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    catalogue.SetRoot(platform::assets::AssetCatalogue::DefaultRoot());
    Content::RegisterArt();
    Content::RegisterAudioAssets();
    engine.RegisterScene(scene, [scene] { BuildPreview(scene); });

    const Shell::StartupSettings settings{options.dataDir, parsed.game.ads};
    const auto boot = [&engine, scene, &settings] {
        Scripts::DataManager::OnLoaded().Subscribe(
            [&engine, scene] { engine.LoadSceneAsync(scene); });
        Shell::StartServices(settings);
    };
    const int code = options.headless ? platform::app::RunHeadless(options, boot)
                                      : platform::app::RunWindowed(options, boot);
    Shell::StopServices();
    return code;
}
