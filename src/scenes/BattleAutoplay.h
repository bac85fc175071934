#pragma once
// `--autoplay N`: battles played from the home by the game's bot. It presses the battle button
// once the home has faded in, fights with the bot (the player's input entry points only), and
// leaves each result popup the way a player does: "CONTINUE" after a victory, "No thanks" on
// the game over (the revive is refused). One line per battle goes to `out`; after the N-th the
// run is asked to stop once the home is back, unless a script plays along: it then takes the
// home over, with the run's counters as the battles left them. A battle that has no result after
// `kBattleLimit` seconds is reported as unfinished and the home is loaded again.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "combat/autoplay/BattleBot.h"
#include "platform/core/Component.h"
#include "screens/UIController.h"

namespace QuorvaneFighter::Scenes {

struct AutoplayBattle {
    int number = 0;  // from 1
    int stage = 0;   // as the home shows it, from 1
    std::string enemy;
    std::string result;  // "victory", "defeat" or "unfinished"
    double seconds = 0;  // game time from the battle button to the result
};

std::string FormatAutoplayLine(const AutoplayBattle& battle);

class BattleAutoplay : public platform::Component {
  public:
    static constexpr double kBattleLimit = 900.0;

    int Battles = 0;
    bool HandOverWhenDone = false;
    std::FILE* out = stdout;

    int Played() const { return played_; }

  protected:
    void Update() override;

  private:
    enum class Phase { Home, Fighting, Leaving, Done };

    void OnNewMain(Scripts::UI::UIController& ui);
    void StartBattle(Scripts::UI::UIController& ui);
    void Fight(Scripts::UI::UIController& ui);
    void Leave(Scripts::UI::UIController& ui);
    void Report(const char* result);

    platform::ObjectRef<Scripts::UI::UIController> ui_;
    Phase phase_ = Phase::Home;
    std::unique_ptr<Scripts::Gameplay::Autoplay::BattleBot> bot_;
    AutoplayBattle current_;
    double startedAt_ = 0;
    bool resultSeen_ = false;
    bool left_ = false;
    int played_ = 0;
};

// Adds the bot's surviving object to the running engine.
void StartAutoplay(int battles, bool handOverWhenDone = false);

}  // namespace QuorvaneFighter::Scenes
