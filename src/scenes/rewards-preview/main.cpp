// The reward screen on its own, over a fresh profile: `quorvane-rewards [--scene Crate|LootBox|
// Now]` with the game's command line (window size, screenshots, scripts). Crate opens a rolled
// RARE crate, LootBox a rolled ULTRA loot box, Now a summary of two item cards, gold and gems
// as the daily reward shows them. The rolls go into the preview's profile like the game's.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "profile/DataManager.h"
#include "profile/RewardExtension.h"
#include "profile/definitions/Const.h"
#include "scenes/PreviewRun.h"
#include "scenes/RewardScreen.h"
#include "shell/PreviewCommandLine.h"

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
    return Scenes::RunPreview(start, BuildPreview);
}
