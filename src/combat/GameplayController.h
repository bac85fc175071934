#pragma once
// The arena's controller: the menu music on the home screen, the camera's turn to the arena when
// a battle starts, waking the player and the enemy of the stage, the per-frame tick of both, and
// the one result of the battle.
#include <vector>

#include "combat/IHealthBar.h"
#include "combat/IMatchScreens.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace QuorvaneFighter::Scripts::Gameplay {

class PlayerController;
class EnemyController;

class GameplayController : public platform::Component {
  public:
    enum class BattleResult : int { None = 0, Victory = 1, GameOver = 2 };

    static constexpr float kIntroTime = 1.5f;
    static constexpr float kVictoryDelay = 4.0f;
    static constexpr float kMusicVolume = 0.3f;

    GameplayController() = default;
    ~GameplayController() override;

    static GameplayController* Singleton() { return singleton_; }

    platform::Event<> EventUpdate;
    PlayerController* PlayerCtrl = nullptr;
    std::vector<EnemyController*> Enemies;
    platform::Transform* ContainCamera = nullptr;
    Interfaces::IHealthBar* EnemyHealthBar = nullptr;
    Interfaces::ITutorialGuide* Guideline = nullptr;
    std::vector<Interfaces::ICrowdFigure*> Stickmans;
    Interfaces::IMatchScreens* Screens = nullptr;

    // The enemy of the profile's enemy index; an index outside the list is logged and the first
    // enemy fights instead.
    EnemyController* EnemyCtrl() const;

    void DeployIntro();
    void IntroGame();
    void ShowVictory();
    void ShowGameOver();
    void DebugAnimation();

    // The first result of a battle wins: once the enemy or the player is down, neither side takes
    // damage and what is still flying is taken back.
    BattleResult Result() const { return result_; }
    bool IsBattleOver() const { return result_ != BattleResult::None; }
    void OnPlayerDown();
    void OnPlayerRevived();
    bool IsIntroDeployed() const { return introDeployed_; }

    void Update() override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    bool Claim(BattleResult result);
    platform::Routine OpenVictoryLater();

    BattleResult result_ = BattleResult::None;
    bool introDeployed_ = false;
    bool gameOverShown_ = false;

    static inline GameplayController* singleton_ = nullptr;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay
