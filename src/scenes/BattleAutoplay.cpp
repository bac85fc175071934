/*
 * Plays a set number of battles as a small state machine, one step per `Update`, and writes a line
 * for each result. The phase goes from Home to Fighting to Leaving; the way back to Home is not
 * taken by `Leave` but by `OnNewMain`, when a new `UIController` appears. The object outlives
 * scene loads, so the count in `played_` carries over while the bot is dropped with the old scene.
 * `Report` does the counting and ends the Fighting phase, so a battle is counted once.
 */
#include "scenes/BattleAutoplay.h"

#include <fmt/format.h>

#include "combat/GameplayController.h"
#include "content/items/EnemyRoster.h"
#include "platform/app/HeadlessRunner.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "profile/DataManager.h"
#include "scenes/MainScene.h"
#include "screens/PanelGameplay.h"

namespace QuorvaneFighter::Scenes {

namespace {

using Scripts::Gameplay::GameplayController;
using Scripts::UI::PanelGameplay;
using Scripts::UI::UIController;

bool Shown(const platform::GameObject* o) {
    return o && o->ActiveInHierarchy();
}

// A button a player could press now: on screen and taking touches.
platform::ui::Button* Pressable(platform::GameObject* popup, const char* name) {
    if (!Shown(popup)) return nullptr;
    // The game over popup keeps its buttons on `imgCard`, while the victory popup hangs its
    // containers straight from its root, so the same name is tried in both places.
    platform::Transform* t = popup->transform().Find(std::string("imgCard/") + name);
    if (!t) t = popup->transform().Find(name);
    auto* button = t ? t->GetComponent<platform::ui::Button>() : nullptr;
    if (!button || !Shown(&button->gameObject()) || !button->IsInteractable()) return nullptr;
    return button;
}

}  // namespace

std::string FormatAutoplayLine(const AutoplayBattle& b) {
    return fmt::format("battle {}: stage {}, enemy {}, {}, {:.1f} s", b.number, b.stage, b.enemy,
                       b.result, b.seconds);
}

void BattleAutoplay::Update() {
    UIController* ui = UIController::Singleton();
    if (!ui || !GameplayController::Singleton()) return;  // between scenes
    if (ui_.Get() != ui) OnNewMain(*ui);
    switch (phase_) {
        case Phase::Home:
            StartBattle(*ui);
            break;
        case Phase::Fighting:
            Fight(*ui);
            break;
        case Phase::Leaving:
            Leave(*ui);
            break;
        case Phase::Done:
            break;
    }
}

void BattleAutoplay::OnNewMain(UIController& ui) {
    ui_ = &ui;
    // The bot was built on the previous scene's player, enemy and match, so it must go before
    // another fight starts.
    bot_.reset();
    left_ = false;
    // With `Battles` at 2, the controllers that find 0 and 1 played start a fight and the one that
    // finds 2 ends the run. Zero ends it at the first controller.
    if (played_ >= Battles) {
        phase_ = Phase::Done;
        if (!HandOverWhenDone) platform::app::RequestStop();
        return;
    }
    phase_ = Phase::Home;
}

void BattleAutoplay::StartBattle(UIController& ui) {
    // The home takes touches once it has faded in.
    if (!ui.CanvasHome || !ui.CanvasHome->TakesTouches()) return;
    Scripts::DataManager* profile = Scripts::DataManager::Singleton();
    current_ = {};
    current_.number = played_ + 1;
    current_.stage = profile ? profile->IndexStage() + 1 : 0;
    const int enemy = profile ? profile->IndexEnemy() : 0;
    // An index outside the roster is reported as the bare number.
    current_.enemy = enemy >= 0 && enemy < static_cast<int>(Content::kEnemyRoster.size())
                         ? std::string(Content::kEnemyRoster[static_cast<std::size_t>(enemy)])
                         : std::to_string(enemy);
    startedAt_ = platform::Time::GameTime();
    resultSeen_ = false;
    ui.OnBattle();
    phase_ = Phase::Fighting;
}

void BattleAutoplay::Fight(UIController& ui) {
    GameplayController& match = *GameplayController::Singleton();
    // The time is taken when the match is first found over, so the wait for the popup does not
    // count.
    if (!resultSeen_ && match.IsBattleOver()) {
        resultSeen_ = true;
        current_.seconds = platform::Time::GameTime() - startedAt_;
    }
    PanelGameplay* panel = ui.GamePlayPanel();
    if (panel && panel->PopupsBuilt()) {
        if (Shown(panel->PopupVictory().Panel())) return Report("victory");
        if (Shown(panel->PopupGameOver().Panel())) return Report("defeat");
    }
    // Tested after the popups, so a result already on screen at the limit still counts as one.
    if (platform::Time::GameTime() - startedAt_ > kBattleLimit) {
        // `Report` leaves the time alone once `resultSeen_` is set, so the full time is stored
        // here.
        current_.seconds = platform::Time::GameTime() - startedAt_;
        Report("unfinished");
        platform::Engine::Current().LoadSceneAsync(kMainScene);
        return;
    }
    Scripts::Gameplay::PlayerController* player = match.PlayerCtrl;
    Scripts::Gameplay::EnemyController* enemy = match.EnemyCtrl();
    if (!player || !enemy) return;
    // Like a player, it waits for the controls: they come up after the intro and a revive.
    if (!panel || !panel->TakesTouches()) return;
    if (!bot_)
        bot_ = std::make_unique<Scripts::Gameplay::Autoplay::BattleBot>(*player, *enemy, match);
    bot_->Act();
}

void BattleAutoplay::Report(const char* result) {
    current_.result = result;
    if (!resultSeen_) current_.seconds = platform::Time::GameTime() - startedAt_;
    ++played_;
    std::fprintf(out, "%s\n", FormatAutoplayLine(current_).c_str());
    std::fflush(out);
    phase_ = Phase::Leaving;
}

void BattleAutoplay::Leave(UIController& ui) {
    if (left_) return;
    PanelGameplay* panel = ui.GamePlayPanel();
    if (!panel || !panel->PopupsBuilt()) return;
    // A victory is left as a player leaves it: the crate taken (or the offer declined), then the
    // spin's base reward, which goes home.
    platform::GameObject* victory = panel->PopupVictory().Panel();
    // A press here returns without setting `left_`, because the spin's button still has to be
    // pressed on a later update.
    for (const char* step : {"CrateContainer/btnCollect", "CrateContainer/btnNoThanks"}) {
        if (platform::ui::Button* button = Pressable(victory, step)) {
            button->Press();
            return;
        }
    }
    platform::ui::Button* button = Pressable(victory, "SpindleContainer/btnNoThanks");
    if (!button) button = Pressable(panel->PopupGameOver().Panel(), "btnNoThanks");
    if (!button) return;
    // Set before the press, so later updates press nothing more until `OnNewMain` clears it.
    left_ = true;
    button->Press();
}

void StartAutoplay(int battles, bool handOverWhenDone) {
    platform::GameObject* o = platform::GameObject::Create("Autoplay");
    // The count and the phase live in this object, so it has to survive the scene load between two
    // battles.
    platform::GameObject::DontDestroyOnLoad(o);
    auto* bot = o->AddComponent<BattleAutoplay>();
    bot->Battles = battles;
    bot->HandOverWhenDone = handOverWhenDone;
}

}  // namespace QuorvaneFighter::Scenes
