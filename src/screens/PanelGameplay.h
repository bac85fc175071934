#pragma once
// The battle canvas: the five fighting controls, the aim reticle with the bullet count, both
// health bars, the red damage flash, the enemy's portrait, and the two result popups inside it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "combat/IEnemyControl.h"
#include "combat/IGameplayUI.h"
#include "combat/IMapControl.h"
#include "combat/IPlayerInput.h"
#include "framework/tweens/AnimationCurve.h"
#include "platform/core/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/BasePanel.h"
#include "screens/PanelRewarded.h"
#include "screens/PopupGameOver.h"
#include "screens/PopupVictory.h"
#include "screens/elements/HoldControl.h"
#include "screens/victory/VictoryLinks.h"

namespace QuorvaneFighter::Scripts::UI {

// The controls in the order of their names in `kControlNames`.
enum class HudControl : int {
    AttackLeft = 0,
    AttackRight = 1,
    DodgeLeft = 2,
    DodgeRight = 3,
    Defense = 4
};

class PanelGameplay : public BasePanel, public Interfaces::IGameplayUI {
  public:
    static constexpr std::array<const char*, 5> kControlNames{
        "btnAttackLeft", "btnAttackRight", "btnDodgeLeft", "btnDodgeRight", "btnDefense"};
    // The flash runs from the first colour to the transparent second one.
    static constexpr platform::Color kDamageIndicator2{1, 0, 0, 0.75f};
    static constexpr platform::Color kDamageIndicator1{1, 0, 0, 0};
    static constexpr float kFlashSeconds = 1.0f;
    static constexpr float kControlsDelayCycles = 3.5f;
    static constexpr glm::vec2 kBarsHidden{0, 100};
    static constexpr glm::vec2 kBarsShown{0, -280};

    PanelGameplay();
    ~PanelGameplay() override;

    // IGameplayUI
    void SetBulletAmount(int amount) override;
    void DeactivateAmount() override;
    void PlayDamageIndicator() override;

    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;
    // Hides the fight widgets but leaves the panel (and the popups in it) active.
    void OnlyFadeOut();

    // The attack controls' captions say what each hand's weapon does ("PUNCH", "SHOOT", ...).
    void SetAttackCaptions(const std::string& left, const std::string& right);

    // Wiring: the fighters and the arena rotation; each may stay unset.
    void SetPlayer(Interfaces::IPlayerInput* player) { player_ = player; }
    void SetEnemy(Interfaces::IEnemyControl* enemy) { enemy_ = enemy; }
    Interfaces::IPlayerInput* Player() const { return player_; }
    Interfaces::IEnemyControl* Enemy() const { return enemy_; }
    Interfaces::IMapControl* HandleMaps = nullptr;
    // Lent to the victory rewards: the crate shown on the popup with its looks, the home's
    // crate row and the reward screen; each may stay unset.
    platform::ObjectRef<platform::Transform> CrateModel;
    platform::ObjectRef<Switchable::TreasureSwitchable> TreasureSwitcher;
    Interfaces::ICrateRow* HandleCrate = nullptr;
    platform::ObjectRef<PanelRewarded> HandleRewarded;

    // Where the player's strikes go, seen through the fight's camera: the reticle is kept over
    // it, on any screen shape. Unset, the reticle stays where the scene put it.
    platform::ObjectRef<platform::Transform> AimPoint;
    platform::ObjectRef<platform::render::Camera> AimCamera;

    // One portrait per entry of the battle's enemy list.
    std::vector<platform::render::SpritePtr> IconEnemies;
    platform::ObjectRef<platform::ui::Image> ImgIconEnemy;

    // The popups are built when the panel first wakes, the first time the fight shows it.
    bool PopupsBuilt() const { return popupVictory_ && popupGameOver_; }
    class PopupVictory& PopupVictory() {
        return *popupVictory_;
    }
    class PopupGameOver& PopupGameOver() {
        return *popupGameOver_;
    }

    // The control whose image is that cooldown image; null before the panel was created.
    HoldControl* Control(HudControl which) const {
        return controls_[static_cast<int>(which)].Get();
    }
    platform::ui::Text* TxtBulletAmount() const { return _txtBulletAmount.Get(); }
    platform::ui::Image* ImgDamageIndicator() const { return _imgDamageIndicator.Get(); }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void FindWidgets();
    void BindControls();
    void ShowEnemyPortrait();
    void KillFades();
    void Animate(float fromScale, float toScale, glm::vec2 barsFrom, glm::vec2 barsTo,
                 float duration, float controlsDelay, const BaseFeatures::CurvePtr& curve,
                 std::function<void()> onCompleted);

    platform::ObjectRef<platform::Transform> _panelPlaying;
    platform::ObjectRef<platform::Transform> _controlButtons;
    platform::ObjectRef<platform::Transform> _icTarget;
    platform::ObjectRef<platform::ui::Text> _txtBulletAmount;
    platform::ObjectRef<platform::ui::RectTransform> _healthBar;
    platform::ObjectRef<platform::ui::Image> _imgDamageIndicator;
    std::array<platform::ObjectRef<HoldControl>, 5> controls_;

    Interfaces::IPlayerInput* player_ = nullptr;
    Interfaces::IEnemyControl* enemy_ = nullptr;
    std::unique_ptr<class PopupVictory> popupVictory_;
    std::unique_ptr<class PopupGameOver> popupGameOver_;
};

}  // namespace QuorvaneFighter::Scripts::UI
