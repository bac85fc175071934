// The home screen's popups on their own, with sample values, for looking at them: one scene per
// popup ("Popups/DailyReward", "Popups/Rate", "Popups/Shop", "Popups/Notice"), chosen with
// `--scene`. The shortage popup is the inventory's, given the shop. Takes the game's command line,
// so `--screenshot F --at S` photographs it. The profile lives in memory only: the preview never
// touches a player's saved game.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "content/art/ArtAssets.h"
#include "content/audio/AudioAssets.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/app/WindowedRunner.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/clock/DateTime.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/RewardedVideoFactory.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "profile/DataManager.h"
#include "profile/ProfileBoot.h"
#include "profile/definitions/RewardEnums.h"
#include "scenes/InventoryScene.h"
#include "scenes/Popups.h"
#include "screens/PanelShop.h"
#include "screens/PopupDailyReward.h"
#include "screens/PopupNotEnough.h"
#include "services/AdsManager.h"
#include "shell/GameCommandLine.h"

namespace {

using namespace platform;
using namespace platform::ui;
using QuorvaneFighter::Scripts::DataManager;
namespace UI = QuorvaneFighter::Scripts::UI;
namespace Scenes = QuorvaneFighter::Scenes;

// The first entry is the default when no scene is given, and the help text in main names it so.
// Each name is also compared in Open, so a new scene needs an entry here, a branch there and a
// place in the help text.
constexpr const char* kScenes[] = {"Popups/DailyReward", "Popups/Rate", "Popups/Shop",
                                   "Popups/Notice"};

// A stand-in for the home screen behind the popups: its colours and a few shapes, so the dim
// backdrop and the popup's edges can be judged.
Transform& HomeCanvas() {
    // The canvas is a root object, and the backdrop shapes are added to it before Open builds any
    // popup, so they come first among its children.
    GameObject* root = NewUiObject("CanvasHome", nullptr);
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    GameObject* bg = NewUiObject("imgBackground", &root->transform());
    Stretch(RectOf(*bg));
    bg->AddComponent<Image>()->SetColor({0.20f, 0.27f, 0.55f, 1});
    for (int i = 0; i < 4; ++i) {
        GameObject* block = NewUiObject("imgBlock", &root->transform());
        // The four blocks get x = -390, -130, 130 and 390. At 220 wide and 260 apart, they leave
        // gaps of 40. Green falls from 0.75 to 0.39 in steps of 0.12, which tells them apart.
        Place(RectOf(*block), {0.5f, 0}, {-390.0f + 260.0f * i, 180}, {220, 220});
        block->AddComponent<Image>()->SetColor({0.95f, 0.75f - 0.12f * i, 0.25f, 1});
    }
    GameObject* title = NewUiObject("txtHome", &root->transform());
    Place(RectOf(*title), {0.5f, 1}, {0, -120}, {1000, 140});
    auto* text = title->AddComponent<Text>();
    text->SetText("主页");
    text->SetFontSize(90);
    text->SetBold(true);
    return root->transform();
}

// Builds the whole set of popups for every scene and then opens one of them. Both Build calls must
// come before the Find calls, which look the popups up by name under this canvas.
void Open(const std::string& scene) {
    Transform& canvas = HomeCanvas();
    Scenes::BuildInventory(canvas);
    Scenes::BuildHomePopups(canvas);
    if (scene == "Popups/DailyReward") {
        // Entered through the popup's own LoadData rather than SetActive. The sample claims are
        // already stored by then, because boot writes them before it asks for a scene.
        canvas.Find(Scenes::kDailyRewardName)
            ->gameObject()
            .GetComponent<UI::PopupDailyReward>()
            ->LoadData();
    } else if (scene == "Popups/Rate") {
        // Activation is all it takes to open this one, as BasePanel.h lays down for panels.
        canvas.Find(Scenes::kPopupRateName)->gameObject().SetActive(true);
    } else if (scene == "Popups/Shop") {
        canvas.Find(Scenes::kPanelShopName)->gameObject().SetActive(true);
    } else {
        // Takes "Popups/Notice" and would take any other name too, but main has turned unknown
        // names away by now. The popup comes from BuildInventory and is shown for a lack of gold.
        canvas.Find(Scenes::kShortagePopupName)
            ->gameObject()
            .GetComponent<UI::PopupNotEnough>()
            ->Active(QuorvaneFighter::Scripts::Definition::Enums::RewardType::GOLD);
    }
}

// Two days claimed, the last one yesterday: the calendar shows both kinds of day mark.
void SampleProfile() {
    // By the rule in IsDailyRewardDue, 2 claims are below the limit of 7 and yesterday's date is
    // before today's, so a third claim is due. 86400 seconds are one day.
    prefs::Prefs::SetInt(UI::PopupDailyReward::DAY_COUNT, 2);
    prefs::Prefs::SetString(UI::PopupDailyReward::LAST_TIME,
                            clock::DateTime::Now().AddSeconds(-86400).ToString());
}

}  // namespace

// Bad arguments and unknown scenes return 2, help returns 0, and otherwise the runner's code is
// passed on.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::AppInfo info{"Quorvane Fighter: popups preview", "quorvane-popups",
                            "quorvane-fighter", "The home's popups over sample values."};
    const QuorvaneFighter::Shell::GameCommandLine parsed =
        QuorvaneFighter::Shell::ParseGameCommandLine(args, info);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "quorvane-popups: %s\n\n%s", parsed.error.c_str(),
                     QuorvaneFighter::Shell::GameUsage(info).c_str());
        return 2;
    }
    const app::LaunchOptions& options = parsed.runner;
    // Handled before the scene name is looked at, so help is printed even beside an unknown scene.
    // It goes to stdout, while errors go to stderr.
    if (options.help) {
        std::fputs(QuorvaneFighter::Shell::GameUsage(info).c_str(), stdout);
        std::fputs(
            "\nScenes: Popups/DailyReward (default), Popups/Rate, Popups/Shop, "
            "Popups/Notice\n",
            stdout);
        return 0;
    }
    const std::string sceneName = parsed.game.scene.empty() ? kScenes[0] : parsed.game.scene;

    Engine engine;
    for (const char* name : kScenes) {
        // Each callback owns a copy of its name, so the single Open function can serve all the
        // scenes.
        engine.RegisterScene(name, [scene = std::string(name)] { Open(scene); });
    }
    // Has to follow the loop, as it asks the engine for names registered there.
    if (!engine.HasScene(sceneName)) {
        std::fprintf(stderr, "quorvane-popups: unknown scene '%s'\n", sceneName.c_str());
        return 2;
    }
    assets::AssetCatalogue::Instance().SetRoot(assets::AssetCatalogue::DefaultRoot());
    QuorvaneFighter::Content::RegisterArt();
    QuorvaneFighter::Content::RegisterAudioAssets();
    QuorvaneFighter::Scripts::RegisterItemAssets();

    // Shared ownership: main keeps one reference and boot captures another, which it passes to
    // AdsManager.
    const std::shared_ptr<sdk::IRewardedVideo> ads = sdk::MakeRewardedVideo(parsed.game.ads);
    // Captures by value, so boot does not depend on how long main's locals live.
    const auto boot = [sceneName, ads] {
        BaseFeatures::AnimationBehaviour::CreateSingleton();
        GameObject* adsObject = GameObject::Create("AdsManager");
        adsObject->AddComponent<QuorvaneFighter::Scripts::API::Ads::AdsManager>(ads);
        // Keeps the ads object through the scene load requested further down.
        GameObject::DontDestroyOnLoad(adsObject);
        // Written before DataManager exists and before a scene is requested, so the popups find
        // the values in place.
        SampleProfile();
        // Subscribed before CreateSingleton, so a load that finishes inside that call is still
        // heard. The scene is requested only from this handler, which means no popup is built
        // before the profile has loaded.
        DataManager::OnLoaded().Subscribe(
            [scene = sceneName] { Engine::Current().LoadSceneAsync(scene); });
        DataManager::CreateSingleton();
    };
    const int code =
        options.headless ? app::RunHeadless(options, boot) : app::RunWindowed(options, boot);
    // Called after the runner has returned and before engine goes out of scope.
    DataManager::DestroySingleton();
    return code;
}
