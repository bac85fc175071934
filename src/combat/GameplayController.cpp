/*
 * Runs a battle from the intro to its one result. DeployIntro turns the camera and then calls
 * IntroGame, which starts the player, wakes the enemy and changes the music. A defeat on either
 * side goes through Claim, which records the first result and takes back what is still flying. A
 * game over can be reopened by OnPlayerRevived, a victory can't. The intro flag isn't reset, so
 * one controller plays its intro once.
 */
#include "combat/GameplayController.h"

#include "combat/CombatAudio.h"
#include "combat/DebugAnimationFlag.h"
#include "combat/PlayerController.h"
#include "combat/enemy/BulletEnemy.h"
#include "combat/enemy/EnemyController.h"
#include "combat/weapons/BaseProjectile.h"
#include "framework/extensions/CommonExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/basic/SimpleMove.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"

namespace QuorvaneFighter::Scripts::Gameplay {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::CommonExtensions;
using Music = Audios::AudioId::Music;
using TutorialCheckpoint = Tutorial::TutorialData::TutorialCheckpoint;

GameplayController::~GameplayController() {
    if (singleton_ == this) singleton_ = nullptr;
}

void GameplayController::Awake() {
    singleton_ = this;
}

void GameplayController::Start() {
    CombatAudio::PlayMusic(CommonExtensions::Random(1) == 0 ? Music::main_menu : Music::main_menu_2,
                           kMusicVolume);
}

void GameplayController::OnDestroy() {
    // A newer controller may have taken the pointer in its Awake; the test keeps an old one from
    // clearing it.
    if (singleton_ == this) singleton_ = nullptr;
}

void GameplayController::Update() {
    EventUpdate.Invoke();
}

EnemyController* GameplayController::EnemyCtrl() const {
    if (Enemies.empty()) return nullptr;
    // Without a profile the first enemy in the list is used.
    const int index = DataManager::Singleton() ? DataManager::Singleton()->IndexEnemy() : 0;
    if (index < 0 || index >= static_cast<int>(Enemies.size())) {
        platform::Debug::LogError("Enemy index " + std::to_string(index) + " is outside the " +
                                  std::to_string(Enemies.size()) +
                                  " enemies of the arena; the first one fights");
        return Enemies.front();
    }
    return Enemies[static_cast<std::size_t>(index)];
}

void GameplayController::DeployIntro() {
    // A second tap on the battle control while the camera turns builds nothing twice.
    if (introDeployed_) return;
    introDeployed_ = true;
    DebugAnimationFlag::IsDebug = false;
    if (Guideline) Guideline->Deactivate(TutorialCheckpoint::FIRST_PLAY);
    if (!ContainCamera) {
        platform::Debug::LogError(
            "The arena has no camera rig; the fight starts without its intro");
        IntroGame();
        return;
    }
    // The tweens outlive a scene reload mid-turn; they call back only while we are alive.
    const platform::ObjectRef<GameplayController> self(this);
    // Captures self rather than this, because the callback can come after the controller is gone.
    AnimationExtensions::DORotate(*ContainCamera, {355.0f, 180.0f, 0.0f}, {359.0f, 360.0f, 0.0f})
        ->SetDuration(kIntroTime)
        .OnComplete([self] {
            if (self) self.Get()->IntroGame();
        })
        .Play();
    auto move =
        AnimationExtensions::DOMove(*ContainCamera, {0.0f, -1.5f, 4.0f}, {0.0f, 0.1f, 0.0f});
    move->SetLocal();
    move->SetDuration(kIntroTime)
        .OnEventTrigger(BaseFeatures::MakeTriggerEvents(
            {{0.5f, [self] {
                  // Tested separately from the rotation's callback, since the two tweens call back
                  // on their own.
                  if (!self) return;
                  GameplayController& match = *self.Get();
                  if (match.Screens) match.Screens->HidePlayerOnUI();
                  for (Interfaces::ICrowdFigure* figure : match.Stickmans) {
                      if (figure) figure->Intro();
                  }
              }}}));
    move->Play();
}

void GameplayController::IntroGame() {
    if (PlayerCtrl) PlayerCtrl->Intro();
    if (!DebugAnimationFlag::IsDebug) {
        if (EnemyController* enemy = EnemyCtrl()) {
            // With a parent, it is the parent's object that is switched on; the enemy's own active
            // flag isn't touched.
            platform::Transform* parent = enemy->transform().Parent();
            (parent ? parent->gameObject() : enemy->gameObject()).SetActive(true);
        }
    }
    CombatAudio::ChangeMusic(
        CommonExtensions::Random(1) == 0 ? Music::music_gameplay_1 : Music::music_gameplay_2,
        kMusicVolume);
}

bool GameplayController::Claim(BattleResult result) {
    // Claiming the same result again succeeds without retiring anything twice. That lets
    // OnPlayerDown record the game over first and ShowGameOver still pass afterwards, while a
    // victory claimed in between fails.
    if (result_ != BattleResult::None) return result_ == result;
    result_ = result;
    Projectiles::BaseProjectile::RetireAll();
    Enemy::BulletEnemy::RetireAll();
    return true;
}

void GameplayController::ShowVictory() {
    // Claim returns true for a repeated Victory, so the first test is what stops a second call
    // from starting another coroutine and a second outro.
    if (result_ == BattleResult::Victory || !Claim(BattleResult::Victory)) return;
    StartCoroutine(OpenVictoryLater());
    for (Interfaces::ICrowdFigure* figure : Stickmans) {
        if (figure) figure->Outro();
    }
}

platform::Routine GameplayController::OpenVictoryLater() {
    co_await platform::WaitForSeconds{kVictoryDelay};
    if (Screens) Screens->OpenVictory();
}

void GameplayController::OnPlayerDown() {
    // Records the result at once, so the enemy's fall can't turn it into a victory; the screen is
    // left to ShowGameOver.
    Claim(BattleResult::GameOver);
}

void GameplayController::ShowGameOver() {
    // The flag is needed because Claim accepts repeats; without it the screen would be opened on
    // each call.
    if (!Claim(BattleResult::GameOver) || gameOverShown_) return;
    gameOverShown_ = true;
    if (Screens) Screens->OpenGameOver();
}

void GameplayController::OnPlayerRevived() {
    // A victory or a running battle is left as it is.
    if (result_ != BattleResult::GameOver) return;
    result_ = BattleResult::None;
    // Cleared along with the result, or the next death would end the battle without showing the
    // screen.
    gameOverShown_ = false;
}

void GameplayController::DebugAnimation() {
    DeployIntro();
    // Set after DeployIntro because that clears the flag. With a camera rig, IntroGame runs when
    // the turn completes and reads true by then.
    DebugAnimationFlag::IsDebug = true;
}

}  // namespace QuorvaneFighter::Scripts::Gameplay
