/*
 * Runs the battle HUD: it passes the controls to the player, keeps the reticle over the aim point,
 * shows bullets and damage, and brings the fight widgets in and out. Awake finds the widgets
 * before it binds the controls, then builds the popups; Start registers the panel with the player.
 * Widgets are held through checked references, so a missing one is skipped where it is used. Both
 * fades go through Animate, which first stops the tweens still running on the same widgets.
 */
#include "screens/PanelGameplay.h"

#include <string>

#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/Log.h"
#include "platform/ui/Layout.h"
#include "profile/DataManager.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::PresetCurves;
using BaseFeatures::TransformExtensions;

PanelGameplay::PanelGameplay() = default;
PanelGameplay::~PanelGameplay() = default;

void PanelGameplay::Awake() {
    BasePanel::Awake();
    FindWidgets();
    BindControls();
    if (platform::Transform* root =
            TransformExtensions::FindDeepChilds(&transform(), "PopupVictory"))
        popupVictory_ = std::make_unique<class PopupVictory>(*this, *root);
    if (platform::Transform* root =
            TransformExtensions::FindDeepChilds(&transform(), "PopupGameOver"))
        popupGameOver_ = std::make_unique<class PopupGameOver>(*this, *root);
}

void PanelGameplay::FindWidgets() {
    platform::Transform* self = &transform();
    _panelPlaying = TransformExtensions::FindDeepChilds(self, "PanelPlaying");
    platform::Transform* playing = _panelPlaying.Get();
    if (!playing) return;
    _controlButtons = TransformExtensions::FindDeepChilds(playing, "ControlButtons");
    _icTarget = TransformExtensions::FindDeepChilds(playing, "icTarget");
    if (platform::Transform* target = _icTarget.Get())
        _txtBulletAmount =
            TransformExtensions::FindDeepChilds<platform::ui::Text>(target, "txtBullet");
    _healthBar =
        TransformExtensions::FindDeepChilds<platform::ui::RectTransform>(playing, "HealthBar");
    _imgDamageIndicator =
        TransformExtensions::FindDeepChilds<platform::ui::Image>(self, "DamageIndicator");
    if (platform::Transform* buttons = _controlButtons.Get()) {
        // The index ties the three together: `controls_[i]`, `kControlNames[i]` and the HudControl
        // of value i must mean the same control.
        for (std::size_t i = 0; i < kControlNames.size(); ++i)
            controls_[i] =
                TransformExtensions::FindDeepChilds<HoldControl>(buttons, kControlNames[i]);
    }
}

// The controls' press and release go straight to the player's entry points.
void PanelGameplay::BindControls() {
    using Call = std::function<void(Interfaces::IPlayerInput&)>;
    // The player is read when the control is used, not when it is bound, so one set after Awake
    // still gets the calls, and with none set the press is dropped.
    const auto forward = [this](Call call) {
        return [this, call = std::move(call)] {
            if (player_) call(*player_);
        };
    };
    const auto bind = [&](HudControl which, Call press, Call release) {
        HoldControl* control = Control(which);
        if (!control) return;
        control->onPress.AddPersistentListener(forward(std::move(press)));
        // Dodges and defence pass a null release, which leaves the function empty; binding it
        // would end in a call to an empty std::function, which throws.
        if (release) control->onRelease.AddPersistentListener(forward(std::move(release)));
    };
    bind(
        HudControl::AttackLeft, [](auto& p) { p.OnHoldHandLeft(); },
        [](auto& p) { p.OnReleaseHandLeft(); });
    bind(
        HudControl::AttackRight, [](auto& p) { p.OnHoldHandRight(); },
        [](auto& p) { p.OnReleaseHandRight(); });
    bind(
        HudControl::DodgeLeft, [](auto& p) { p.OnDodgeLeft(); }, nullptr);
    bind(
        HudControl::DodgeRight, [](auto& p) { p.OnDodgeRight(); }, nullptr);
    bind(
        HudControl::Defense, [](auto& p) { p.OnDefense(); }, nullptr);
}

void PanelGameplay::Start() {
    // The player must be set before Start to get this panel as its listener; SetPlayer by itself
    // only stores the pointer.
    if (player_) player_->SetUIListener(this);
    ShowEnemyPortrait();
}

void PanelGameplay::ShowEnemyPortrait() {
    platform::ui::Image* image = ImgIconEnemy.Get();
    DataManager* profile = DataManager::Singleton();
    if (!image || !profile) return;
    const int index = profile->IndexEnemy();
    // Checked as a signed number before the cast below, where -1 would turn into a huge index.
    // With 3 portraits, 0 to 2 pass; 3 logs a warning and the image keeps the sprite it had.
    if (index < 0 || index >= static_cast<int>(IconEnemies.size())) {
        platform::Debug::LogWarning("PanelGameplay: no portrait for enemy " +
                                    std::to_string(index) + " of " +
                                    std::to_string(IconEnemies.size()));
        return;
    }
    image->SetSprite(IconEnemies[static_cast<std::size_t>(index)]);
}

void PanelGameplay::Update() {
    if (popupGameOver_) popupGameOver_->Tick();
}

// After the camera has moved for the frame (shakes included).
void PanelGameplay::LateUpdate() {
    platform::Transform* aim = AimPoint.Get();
    platform::render::Camera* camera = AimCamera.Get();
    platform::Transform* target = _icTarget.Get();
    auto* rect = target ? dynamic_cast<platform::ui::RectTransform*>(target) : nullptr;
    auto* parent = rect && rect->Parent()
                       ? dynamic_cast<platform::ui::RectTransform*>(rect->Parent())
                       : nullptr;
    if (!aim || !camera || !parent) return;
    // The point goes from world to screen, then into the space of the reticle's parent, since the
    // anchored position is set relative to that parent. The z part is the depth tested next.
    const glm::vec3 screen = camera->WorldToScreenPoint(aim->Position());
    if (screen.z <= 0.0f) return;  // behind the camera: keep the last place
    rect->SetAnchoredPosition(platform::ui::ScreenToLocal(*parent, glm::vec2(screen)));
}

// A flash cut off by the panel going away would otherwise leave its image on, and an image
// left on means every later hit is taken for an overlap and never flashes.
void PanelGameplay::OnDisable() {
    BasePanel::OnDisable();
    if (platform::ui::Image* flash = _imgDamageIndicator.Get()) {
        AnimationExtensions::DOKill(*flash);
        flash->gameObject().SetActive(false);
    }
}

void PanelGameplay::SetBulletAmount(int amount) {
    platform::ui::Text* text = _txtBulletAmount.Get();
    if (!text) return;
    // DeactivateAmount hides the count, so the next amount has to show it again.
    if (!text->gameObject().ActiveSelf()) text->gameObject().SetActive(true);
    text->SetText(std::to_string(amount));
}

void PanelGameplay::SetAttackCaptions(const std::string& left, const std::string& right) {
    const auto set = [this](HudControl which, const std::string& caption) {
        // Looked up from the panel on each call rather than kept by Awake, so captions can be set
        // before the panel first wakes. The left hand's path is
        // "PanelPlaying/ControlButtons/btnAttackLeft/txtCaption".
        const std::string path = std::string("PanelPlaying/ControlButtons/") +
                                 kControlNames[static_cast<std::size_t>(which)] + "/txtCaption";
        if (platform::Transform* t = transform().Find(path)) {
            if (auto* text = t->GetComponent<platform::ui::Text>()) text->SetText(caption);
        }
    };
    set(HudControl::AttackLeft, left);
    set(HudControl::AttackRight, right);
}

void PanelGameplay::DeactivateAmount() {
    if (platform::ui::Text* text = _txtBulletAmount.Get()) text->gameObject().SetActive(false);
}

void PanelGameplay::PlayDamageIndicator() {
    platform::ui::Image* flash = _imgDamageIndicator.Get();
    // The image's active state doubles as the mark of a running flash: a hit 0.4 s into the 1 s
    // flash is ignored and doesn't restart it.
    if (!flash || flash->gameObject().ActiveSelf()) return;
    flash->gameObject().SetActive(true);
    // The tween's end may come after the image is destroyed, so the callback holds a reference it
    // can test.
    platform::ObjectRef<platform::ui::Image> target(flash);
    AnimationExtensions::DOColorImage(*flash, kDamageIndicator2, kDamageIndicator1)
        ->SetDuration(kFlashSeconds)
        .OnComplete([target] {
            if (platform::ui::Image* image = target.Get()) image->gameObject().SetActive(false);
        })
        .Play();
}

// Stops the tweens on the three widgets that Animate moves, so that an old fade and a new one
// don't drive the same widget at once.
void PanelGameplay::KillFades() {
    if (platform::Transform* t = _controlButtons.Get()) AnimationExtensions::DOKill(*t);
    if (platform::Transform* t = _icTarget.Get()) AnimationExtensions::DOKill(*t);
    if (platform::ui::RectTransform* t = _healthBar.Get()) AnimationExtensions::DOKill(*t);
}

// The controls and the reticle scale together, after `controlsDelay` cycles; the bars slide at
// once. The controls' tween carries the completion.
void PanelGameplay::Animate(float fromScale, float toScale, glm::vec2 barsFrom, glm::vec2 barsTo,
                            float duration, float controlsDelay,
                            const BaseFeatures::CurvePtr& curve,
                            std::function<void()> onCompleted) {
    KillFades();
    const auto scale = [&](platform::Transform& target) {
        auto tween = AnimationExtensions::DOScale(target, glm::vec3(fromScale), glm::vec3(toScale));
        // The delay counts in cycles of the duration: for a fade of 0.5 s, 3.5 cycles hold the
        // controls back 1.75 s and they finish at 2.25 s, while the bars are done at 0.5 s.
        tween->SetDuration(duration).SetDelay(controlsDelay).SetCurve(curve);
        return tween;
    };
    if (platform::Transform* buttons = _controlButtons.Get()) {
        // Only this tween gets the completion; the reticle's runs for the same time without one,
        // so the caller is told once.
        scale(*buttons)->OnComplete(std::move(onCompleted)).Play();
    } else if (onCompleted) {
        // With no controls there is no tween to carry the completion, so it runs at once and the
        // caller isn't left waiting.
        onCompleted();
    }
    if (platform::Transform* target = _icTarget.Get()) scale(*target)->Play();
    if (platform::ui::RectTransform* bars = _healthBar.Get()) {
        AnimationExtensions::DOAnchoredMove(*bars, glm::vec3(barsFrom, 0), glm::vec3(barsTo, 0))
            ->SetDuration(duration)
            .SetCurve(curve)
            .Play();
    }
}

// Scales from 0 to 1 while the bars drop from y 100 to y -280. The controls come last, so the
// completion runs after the bars have settled.
void PanelGameplay::FadeIn(std::function<void()> onCompleted) {
    Animate(0, 1, kBarsHidden, kBarsShown, FADE_IN_DURATION(), kControlsDelayCycles,
            PresetCurves::OutBounce(), std::move(onCompleted));
}

// The fade-in's ends swapped and no delay, so the widgets leave together within `fadeOutDuration`.
// The start values are fixed, not read from the widgets: cutting off a half-done fade-in starts
// from the fully shown state.
void PanelGameplay::FadeOut(float fadeOutDuration, std::function<void()> onCompleted) {
    Animate(1, 0, kBarsShown, kBarsHidden, fadeOutDuration, 0, PresetCurves::InClimb(),
            std::move(onCompleted));
}

void PanelGameplay::OnlyFadeOut() {
    FadeOut(0.5f, nullptr);
    // A result can come while the fade-in still runs (a defeat soon after a revive); that fade's
    // end, which lets touches through, is cut off above, and the popups must take taps.
    if (_group) _group->SetInteractable(true);
}

}  // namespace QuorvaneFighter::Scripts::UI
