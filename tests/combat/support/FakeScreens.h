/*
 * Gives combat tests plain public fields to read after a fight has run. The bars keep the last
 * value written, the other recorders count calls or list their arguments in order, and nothing
 * resets them, so the totals run from construction. The guide also works in the other direction: a
 * test sets its flags beforehand, and its answers steer what the enemy does.
 */
#pragma once
// Stand-ins for what the screens side implements: they record the calls the fight makes.
#include <vector>

#include "combat/IGameplayUI.h"
#include "combat/IHealthBar.h"
#include "combat/IMatchScreens.h"

namespace qf::test {

struct RecordingBar final : QuorvaneFighter::Scripts::Interfaces::IHealthBar {
    // A bar starts full, with all three values at `max`; inside the initializers that name means
    // the parameter, not the member.
    explicit RecordingBar(float max = 0.0f) : value(max), max(max), sub(max) {}
    float Value() const override { return value; }
    void SetValue(float v) override { value = v; }
    float MaxValue() const override { return max; }
    void SetMaxValue(float v) override { max = v; }
    void SetSubValue(float v) override { sub = v; }
    float value, max, sub;
};

struct RecordingHud final : QuorvaneFighter::Scripts::Interfaces::IGameplayUI {
    void SetBulletAmount(int amount) override { amounts.push_back(amount); }
    void DeactivateAmount() override { ++hidden; }
    void PlayDamageIndicator() override { ++flashes; }
    std::vector<int> amounts;
    int hidden = 0;
    int flashes = 0;
};

struct RecordingScreens final : QuorvaneFighter::Scripts::Interfaces::IMatchScreens {
    void ShowGamePlay() override { ++gamePlay; }
    void HidePlayerOnUI() override { ++playerHidden; }
    void OpenVictory() override { ++victory; }
    void OpenGameOver() override { ++gameOver; }
    int gamePlay = 0, playerHidden = 0, victory = 0, gameOver = 0;
};

struct ScriptedGuide final : QuorvaneFighter::Scripts::Interfaces::ITutorialGuide {
    void Deactivate(TutorialCheckpoint checkpoint) override { closed.push_back(checkpoint); }
    // The comma operator counts the question first and then returns the flag, so a refused lesson
    // is counted too.
    bool ExecuteAttack() override { return ++attackAsked, opensAttack; }
    bool ExecuteDodge() override { return opensDodge; }
    bool ExecuteDefend() override { return opensDefend; }
    std::vector<TutorialCheckpoint> closed;
    int attackAsked = 0;
    bool opensAttack = false, opensDodge = false, opensDefend = false;
};

struct RecordingCrowd final : QuorvaneFighter::Scripts::Interfaces::ICrowdFigure {
    void Intro() override { ++intro; }
    void Outro() override { ++outro; }
    int intro = 0, outro = 0;
};

}  // namespace qf::test
