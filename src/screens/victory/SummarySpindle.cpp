/*
 * Runs the lucky spin that ends the victory: draws the battle's gold and gems, swings a needle
 * over the dial and pays once before loading the main scene. The player either stops the needle
 * with a rewarded video, which multiplies the gold, or takes the base reward. Three flags guard
 * the order: active_ opens the choices, videoShowing_ blocks them while a video runs, and paid_
 * closes them for good. A video that ends unpaid is noticed by a watcher that polls the ads
 * manager and gives the choices back.
 */
#include "screens/victory/SummarySpindle.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "content/art/SpinDial.h"
#include "framework/extensions/CommonExtensions.h"
#include "framework/extensions/DebugExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"
#include "profile/definitions/Const.h"
#include "screens/PanelGameplay.h"
#include "screens/PanelShop.h"
#include "screens/PopupVictory.h"
#include "screens/victory/Shown.h"
#include "services/AdsManager.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::CommonExtensions;
using BaseFeatures::PresetCurves;
using BaseFeatures::TransformExtensions;

namespace {

// A free function, so the delayed call to it holds no pointer to the spindle.
void LoadMain() {
    platform::Engine::Current().LoadSceneAsync("Main");
}

}  // namespace

SummarySpindle::SummarySpindle(PopupVictory& controller, platform::Transform& root)
    : _controller(controller), _root(&root) {
    // The list is a path of names: the needle is looked for within imgLuckySpin, and likewise
    // txtAmount within the reward button.
    _needle = TransformExtensions::FindDeepChilds(
        &root, std::vector<std::string>{"imgLuckySpin", "Needle"});
    _txtAmount = TransformExtensions::FindDeepChilds<platform::ui::Text>(
        &root, std::vector<std::string>{"btnGetReward", "txtAmount"});
    _tmpCurrencyReward =
        TransformExtensions::FindDeepChilds<platform::ui::Text>(&root, "tmpCurrencyReward");
    _btnNoThanks = TransformExtensions::FindDeepChilds<platform::ui::Button>(&root, "btnNoThanks");
    btnGetReward_ =
        TransformExtensions::FindDeepChilds<platform::ui::Button>(&root, "btnGetReward");
    // Wired once here and not in Active. A click before the spin has begun is turned away by
    // active_ in the handlers.
    if (platform::ui::Button* button = _btnNoThanks.Get())
        button->onClick.AddPersistentListener([this] { TakeBaseReward(); });
    if (platform::ui::Button* button = btnGetReward_.Get())
        button->onClick.AddPersistentListener([this] { StopSpin(); });
}

// Takes the first sector whose end lies beyond the angle, so the sectors must be sorted by rising
// toDeg. An angle exactly on a border belongs to the next sector: with ends at 30 and 60, 30 falls
// into the second.
int SummarySpindle::GetMultiply(float angle) {
    for (const Content::SpinSector& sector : Content::kSpinSectors) {
        if (angle < sector.toDeg) return sector.multiplier;
    }
    // Past the dial's left end the needle reads as its last sector, as it does just below 360.
    return Content::kSpinSectors.back().multiplier;
}

void SummarySpindle::Active() {
    // The spin is reached once per victory; a second hand-over would draw and pay again.
    if (active_) {
        platform::Debug::LogWarning("SummarySpindle: the spin is already running");
        return;
    }
    active_ = true;
    // Drawn once and kept, so the text, the running amount and either payout all rest on the same
    // numbers.
    _goldEarned = CommonExtensions::Random(Definition::Const::GoldEarnedPerGame);
    _gemEarned = CommonExtensions::Random(Definition::Const::GemEarnedPerGame);

    SetShown(_root.Get(), true);
    if (platform::ui::Text* reward = _tmpCurrencyReward.Get())
        reward->SetText(fmt::format("{0}<sprite=0>\n{1}<sprite=1>", _goldEarned, _gemEarned));

    // The way out without a video appears only after kNoThanksDelay. The callback holds a
    // reference to the button and not the spindle, and does nothing if the button is gone by then.
    if (platform::ui::Button* noThanks = _btnNoThanks.Get()) {
        noThanks->gameObject().SetActive(false);
        platform::ObjectRef<platform::ui::Button> target(noThanks);
        AnimationExtensions::DOSchedule(
            *noThanks, [target] { SetShown(target.Get(), true); }, kNoThanksDelay);
    }

    platform::Transform* needle = _needle.Get();
    if (!needle) {
        platform::Debug::LogWarning("SummarySpindle: the dial has no needle");
        return;
    }
    // Swings between 0 and 180 degrees and back without end, until StopSpin kills it.
    AnimationExtensions::DORotate(*needle, glm::vec3(0), glm::vec3(0, 0, 180))
        ->SetDuration(kSwingSeconds)
        .SetCurve(PresetCurves::PingPong())
        .SetLoop(-1)
        .Play();
    // Keeps the amount in step with the needle: 100 gold on a sector of 3 reads 300.
    AnimationExtensions::DOMakeUpdate(
        *needle,
        [this](float) {
            if (platform::ui::Text* amount = _txtAmount.Get())
                amount->SetText(fmt::format("{0}", _goldEarned * GetMultiply(NeedleAngle())));
        })
        ->SetLoop(-1)
        .Play();
}

void SummarySpindle::StopSpin() {
    if (!active_ || paid_ || videoShowing_) return;
    API::Ads::AdsManager* ads = API::Ads::AdsManager::Instance();
    if (!ads) {
        platform::Debug::LogWarning("SummarySpindle: no rewarded videos in this run");
        return;
    }
    // The reward belongs to the battle panel: a scene load that destroys it drops the payout.
    if (!ads->ShowRewardedVideo(_controller.Controller(), [this] { OnRewardedVideo(); })) return;
    videoShowing_ = true;
    SetChoicesEnabled(false);
    // The needle has to stand still from here on, because OnRewardedVideo reads its angle only
    // after the video.
    if (platform::Transform* needle = _needle.Get()) AnimationExtensions::DOKill(*needle);
    WatchForUnpaidClose();
}

void SummarySpindle::OnRewardedVideo() {
    videoShowing_ = false;
    if (paid_) return;
    // Set before anything is paid, so neither a repeated callback nor the other button can pay
    // again.
    paid_ = true;
    if (platform::ui::Button* noThanks = _btnNoThanks.Get()) {
        // The button may still be waiting for its delayed entrance and would otherwise pop up
        // after the payout.
        AnimationExtensions::CancelSchedule(*noThanks);
        noThanks->gameObject().SetActive(false);
    }
    const int m = GetMultiply(NeedleAngle());
    const int gold = SaturatingAdd(0, _goldEarned * m);
    if (platform::ui::Text* amount = _txtAmount.Get()) amount->SetText(fmt::format("{0}", gold));
    if (DataManager* profile = DataManager::Singleton()) {
        profile->SetGold(SaturatingAdd(profile->Gold(), gold));
        // The multiplier counts for gold only: 100 gold and 2 gems on a sector of 3 pay 300 gold
        // and 2 gems.
        profile->SetGem(SaturatingAdd(profile->Gem(), _gemEarned));
    }
    platform::Debug::Log(BaseFeatures::DebugExtensions::AddColor(
        fmt::format("multiply rewarded: {0}", gold), "lime"));
    // The delay leaves the final amount on screen for a while. It needs an object to run on, so
    // without a needle the scene loads at once.
    if (platform::Transform* needle = _needle.Get())
        AnimationExtensions::DOSchedule(*needle, &LoadMain, kLoadDelay);
    else
        LoadMain();
}

// Pays the drawn amounts as they are, wherever the needle points, and loads the main scene without
// a delay.
void SummarySpindle::TakeBaseReward() {
    if (!active_ || paid_ || videoShowing_) return;
    paid_ = true;
    SetChoicesEnabled(false);
    if (DataManager* profile = DataManager::Singleton()) {
        profile->SetGold(SaturatingAdd(profile->Gold(), _goldEarned));
        profile->SetGem(SaturatingAdd(profile->Gem(), _gemEarned));
    }
    // The multiplied payout has its own line; this one lets a run tell what the battle paid.
    platform::Debug::Log(
        fmt::format("base reward taken: {0} gold, {1} gems", _goldEarned, _gemEarned));
    LoadMain();
}

// The wrapper drops the pending reward when a video closes unpaid or fails to show; from then on
// the player chooses again.
void SummarySpindle::WatchForUnpaidClose() {
    platform::Transform* root = _root.Get();
    if (!root) return;
    // Each video gets a fresh watch; one left from an earlier try is stopped first.
    if (closeWatch_) closeWatch_->Stop();
    closeWatch_ = AnimationExtensions::DOMakeUpdate(*root, [this](float) {
        API::Ads::AdsManager* ads = API::Ads::AdsManager::Instance();
        // Paid, or no longer showing: the outcome is settled elsewhere, and the watch must not
        // enable the buttons again.
        if (paid_ || !videoShowing_) {
            if (closeWatch_) closeWatch_->Stop();
            return;
        }
        // A reward still pending means the video's outcome is open. With no ads manager left the
        // video counts as unpaid.
        if (ads && ads->HasPendingReward()) return;
        videoShowing_ = false;
        // The swing is not started again, so the needle keeps the angle at which it was stopped.
        SetChoicesEnabled(true);
        if (closeWatch_) closeWatch_->Stop();
    });
    // Runs on unscaled time, so the watch goes on even if the game's time stands still during the
    // video.
    closeWatch_->SetLoop(-1).SetUnscaleTime().Play();
}

// Changes only whether the buttons react, not whether they show, so the delayed entrance of the
// no-thanks button is left alone.
void SummarySpindle::SetChoicesEnabled(bool enabled) {
    if (platform::ui::Button* button = _btnNoThanks.Get()) button->SetInteractable(enabled);
    if (platform::ui::Button* button = btnGetReward_.Get()) button->SetInteractable(enabled);
}

float SummarySpindle::NeedleAngle() const {
    const platform::Transform* needle = _needle.Get();
    // Without a needle the angle reads 0, which pays by the sector that holds 0.
    return needle ? needle->EulerAngles().z : 0.0f;
}

}  // namespace QuorvaneFighter::Scripts::UI
