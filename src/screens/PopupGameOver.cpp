/*
 * Shows the defeat panel and races a revive offer against a countdown. Active() starts four
 * animations that run side by side; when the count ends it loads "Main", unless the player has
 * revived first. A shown video freezes those still running, Tick() lets them go on once no reward
 * is pending, and OnRevived() ends them and returns to the fight. Tick() therefore has to be
 * called while the panel is up, or a video closed early leaves the countdown frozen.
 */
#include "screens/PopupGameOver.h"

#include "framework/audio/AudioUtilities.h"
#include "framework/extensions/Progression.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"
#include "screens/PanelGameplay.h"
#include "screens/elements/PopIn.h"
#include "services/AdsManager.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::PresetCurves;
using BaseFeatures::TransformExtensions;

namespace {

void LoadMain() {
    platform::Engine::Current().LoadSceneAsync("Main");
}

void SetShown(platform::Component* widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace

// Listeners are added once here rather than in Active(), so repeated defeats do not stack them.
// The revive listener keeps a bare this, so the popup must outlive the button.
PopupGameOver::PopupGameOver(PanelGameplay& controller, platform::Transform& panel)
    : _controller(controller), _panel(&panel.gameObject()) {
    _txtCount = TransformExtensions::FindDeepChilds<platform::ui::Text>(
        &panel, std::vector<std::string>{"imgClock", "Text"});
    _imgFill = TransformExtensions::FindDeepChilds<platform::ui::Image>(
        &panel, std::vector<std::string>{"imgClock", "imgFill"});
    _btnRevive = TransformExtensions::FindDeepChilds<platform::ui::Button>(&panel, "btnRevive");
    _btnNoThanks = TransformExtensions::FindDeepChilds<platform::ui::Button>(&panel, "btnNoThanks");
    if (platform::ui::Button* button = _btnNoThanks.Get())
        button->onClick.AddPersistentListener(&LoadMain);
    if (platform::ui::Button* button = _btnRevive.Get())
        button->onClick.AddPersistentListener([this] { ReviveOnClick(); });
}

void PopupGameOver::Active() {
    platform::GameObject* panel = _panel.Get();
    if (!panel) return;
    if (Interfaces::IEnemyControl* enemy = _controller.Enemy()) enemy->StopAll();
    panel->SetActive(true);
    // A second defeat after a revive starts from a whole popup again.
    SetShown(_btnRevive.Get(), true);
    SetShown(_txtCount.Get(), true);
    SetShown(_btnNoThanks.Get(), false);
    videoShowing_ = false;
    if (platform::Transform* card =
            TransformExtensions::FindDeepChilds(&panel->transform(), "imgCard"))
        PopIn(*card);

    // The callbacks hold references to the widgets rather than this, so a widget destroyed before
    // the callback runs is simply skipped.
    platform::ObjectRef<platform::ui::Button> noThanks = _btnNoThanks;
    noThanksTimer_ = AnimationExtensions::DOSchedule(
        _controller, [noThanks] { SetShown(noThanks.Get(), true); }, kNoThanksDelay);

    if (platform::ui::Image* fill = _imgFill.Get()) {
        platform::ObjectRef<platform::ui::Image> target(fill);
        auto clock = AnimationExtensions::DOFloatProgression(*fill, 1, 0, [target](float value) {
            if (platform::ui::Image* image = target.Get()) image->SetFillAmount(value);
        });
        clock->SetDuration(kClockSeconds).SetCurve(PresetCurves::Linear());
        clock_ = clock->Play();
    }

    if (platform::ui::Text* count = _txtCount.Get()) {
        // A revive can stop the pulse half-way, for instance at scale 1.1, so the text goes back
        // to 1 before a new count.
        count->transform().SetLocalScale(glm::vec3(1));
        platform::ObjectRef<platform::ui::Button> revive = _btnRevive;
        count_ = BaseFeatures::Progression(*count, kCountFrom, 0, kCountSeenCycles, kCountSeconds);
        // Loading is asynchronous, so both buttons are hidden first; a late tap can then neither
        // ask for a video nor load again.
        count_->OnComplete([revive, noThanks] {
            SetShown(revive.Get(), false);
            SetShown(noThanks.Get(), false);
            LoadMain();
        });
        platform::ObjectRef<platform::ui::Text> text(count);
        // Each one-second loop swells to 1.2 at a quarter, is back at 1 by the half and rests
        // until the end; kPulseLoops loops take five seconds, the length of the clock.
        pulse_ = AnimationExtensions::DOScale(*count, {{0.0f, glm::vec3(1)},
                                                       {0.25f, glm::vec3(1.2f)},
                                                       {0.5f, glm::vec3(1)},
                                                       {1.0f, glm::vec3(1)}});
        pulse_->SetDuration(1)
            .SetLoop(kPulseLoops)
            .SetCurve(PresetCurves::InOutEase())
            .OnComplete([text] { SetShown(text.Get(), false); })
            .Play();
    }

    _controller.OnlyFadeOut();
    if (DataManager::Singleton()) {
        DataManager::Cache().SeasonBattle += 1;
        BaseFeatures::AudioUtilities::PlaySound(
            DataManager::Audios().UIs.Get(Audios::AudioId::UI::defeat), 1);
    }
}

void PopupGameOver::ReviveOnClick() {
    // One show at a time: a second tap while the video is up asks for nothing.
    if (videoShowing_) return;
    API::Ads::AdsManager* ads = API::Ads::AdsManager::Instance();
    if (!ads) {
        platform::Debug::LogWarning("PopupGameOver: no rewarded videos in this run");
        return;
    }
    // The reward belongs to the panel: a scene reload that destroys it drops the revive too.
    if (!ads->ShowRewardedVideo(_controller, [this] { OnRevived(); })) return;
    // Set only once a show was accepted: a refused one leaves the countdown running.
    videoShowing_ = true;
    HoldCountdown(true);
}

void PopupGameOver::Tick() {
    if (!videoShowing_) return;
    API::Ads::AdsManager* ads = API::Ads::AdsManager::Instance();
    // A missing ads manager counts as no pending reward, so the countdown cannot stay frozen.
    // After a paid video OnRevived() has cleared the flag and this is not reached.
    if (ads && ads->HasPendingReward()) return;
    // Closed without paying (or failed to show): the offer runs on where it stood.
    videoShowing_ = false;
    HoldCountdown(false);
}

void PopupGameOver::HoldCountdown(bool hold) {
    const float speed = hold ? 0.0f : 1.0f;
    // Parts that have ended or were never started are skipped, such as the no-thanks timer after
    // its three seconds. Resuming relies on a part at speed 0 still reporting IsPlaying().
    for (const BaseFeatures::AnimationPtr& part : {noThanksTimer_, clock_, count_, pulse_}) {
        if (part && part->IsPlaying()) part->SetSpeed(speed);
    }
}

// Has to come before the fight goes on: a count left running would load "Main" under the revived
// player. The count and the pulse both run on the text, so one DOKill() serves them.
void PopupGameOver::StopCountdown() {
    AnimationExtensions::CancelSchedule(_controller);
    if (platform::ui::Image* fill = _imgFill.Get()) AnimationExtensions::DOKill(*fill);
    if (platform::ui::Text* count = _txtCount.Get()) AnimationExtensions::DOKill(*count);
    noThanksTimer_.reset();
    clock_.reset();
    count_.reset();
    pulse_.reset();
}

void PopupGameOver::OnRevived() {
    videoShowing_ = false;
    StopCountdown();
    if (platform::GameObject* panel = _panel.Get()) panel->SetActive(false);
    _controller.gameObject().SetActive(false);
    if (Interfaces::IPlayerInput* player = _controller.Player()) player->Revive();
    if (Interfaces::IEnemyControl* enemy = _controller.Enemy()) enemy->ResetControlAI();
}

}  // namespace QuorvaneFighter::Scripts::UI
