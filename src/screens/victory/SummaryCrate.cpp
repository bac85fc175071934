/*
 * Runs the crate award from the choice of crate to the hand-over to the lucky spin. Active picks
 * the crate, dresses and places the model and wires the buttons; each button then leads to the
 * spin by its own way: a flight into the slot, a plain dismissal, or the reward screen. All these
 * ways end in ActiveSpindle, which lets only the first call through. The crate model, the crate
 * row and the reward screen belong to the holder's controller and are fetched again at each use,
 * and a missing one shortens the way instead of stopping the victory.
 */
#include "screens/victory/SummaryCrate.h"

#include <string>
#include <vector>

#include "combat/PlayerHelper.h"
#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/CommonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "profile/DataManager.h"
#include "profile/RewardExtension.h"
#include "profile/definitions/Const.h"
#include "screens/PanelGameplay.h"
#include "screens/PopupVictory.h"
#include "screens/crates/ModelOnAnchor.h"
#include "screens/victory/Shown.h"
#include "screens/victory/SummarySpindle.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::ButtonExtensions;
using BaseFeatures::CommonExtensions;
using BaseFeatures::PresetCurves;
using BaseFeatures::TransformExtensions;
using Definition::Enums::CrateType;

// Looks the widgets up by name under the root. One that is not found leaves its reference empty,
// which is why each use below tests it first.
SummaryCrate::SummaryCrate(PopupVictory& holder, platform::Transform& root)
    : _holder(holder), _root(&root) {
    _txtDetail = TransformExtensions::FindDeepChilds<platform::ui::Text>(&root, "txtDetail");
    _txtFullSlot = TransformExtensions::FindDeepChilds<platform::ui::Text>(&root, "txtFullSlot");
    _btnWatchAds = TransformExtensions::FindDeepChilds<platform::ui::Button>(&root, "btnWatchAds");
    _btnCollect = TransformExtensions::FindDeepChilds<platform::ui::Button>(&root, "btnCollect");
    _btnNoThanks = TransformExtensions::FindDeepChilds<platform::ui::Button>(&root, "btnNoThanks");
    _crateLocation = TransformExtensions::FindDeepChilds(&root, "CrateLocation");
}

void SummaryCrate::Active() {
    // The subscription has to stand before the Switch call further down, since that call is what
    // brings the option to SwitchCrate. Dropping the former token first keeps a repeated Active
    // from leaving two handlers behind.
    if (Switchable::TreasureSwitchable* switcher = _switcher()) {
        switcher->onSwitchGUI.Unsubscribe(switched_);
        switched_ = switcher->onSwitchGUI.Subscribe(
            [this](const Models::UI::TreasureUI& option) { SwitchCrate(option); });
    }
    DataManager* profile = DataManager::Singleton();
    if (!profile) {
        platform::Debug::LogWarning("SummaryCrate: no profile, so no crate; on to the spin");
        ActiveSpindle();
        return;
    }
    int indexCrate = 0;
    // Read before the enemy index moves on at the end of this method, so the award is that of the
    // fight just won.
    const Helpers::StageOnProcess stage =
        Helpers::PlayerHelper::GetCurrentStageOnProcess(profile->IndexStage());
    boxStage_ = stage.levelOnPhase == stage.boxLevel;
    fullSlots_ = false;
    Interfaces::ICrateRow* row = _holder.Controller().HandleCrate;
    // A box stage leaves the row and its slots alone: the crate is only offered here. A draw of 50
    // or more makes it EXOTIC, a lower one RARE.
    if (boxStage_) {
        BoxType = CommonExtensions::Random(99) >= 50 ? CrateType::EXOTIC : CrateType::RARE;
    } else {
        // The row comes in first, so the slot that takes the crate still shows it empty until
        // the crate lands.
        if (row) {
            // Touches stay off for the rest of the victory, as nothing in this class turns them on
            // again.
            row->SetTouchable(false);
            row->FadeIn(kRowSlideIn);
        }
        // Fills indexCrate with the slot that took the crate. NONE means that no slot was free;
        // indexCrate then goes unused, because the button is wired to ContinueOnClicked.
        BoxType = DataManager::TryCollectCrate(indexCrate);
        if (BoxType == CrateType::NONE) {
            fullSlots_ = true;
            // Shown only; the draw never reaches the last type, so it is BASIC or RARE.
            BoxType = CommonExtensions::Random<CrateType>(std::vector<CrateType>{CrateType::NONE});
        }
    }

    if (platform::ui::Text* detail = _txtDetail.Get()) detail->SetText("你获得一个宝箱");
    // BoxType is no longer NONE on either branch, so the options, which count from the type after
    // NONE, get a valid index.
    if (Switchable::TreasureSwitchable* switcher = _switcher())
        switcher->Switch(static_cast<int>(BoxType) - 1);

    // Collect and the pair of offer buttons exclude each other: an ordinary stage shows the first,
    // a box stage the other two.
    SetShown(_btnCollect.Get(), !boxStage_);
    SetShown(_btnWatchAds.Get(), boxStage_);
    SetShown(_btnNoThanks.Get(), boxStage_);
    SetShown(_txtFullSlot.Get(), fullSlots_);
    if (platform::ui::Button* collect = _btnCollect.Get()) {
        if (platform::ui::Text* caption =
                collect->gameObject().GetComponentInChildren<platform::ui::Text>(true))
            caption->SetText(fullSlots_ ? "CONTINUE" : "获取");
        // With full slots there is nothing to fly into, so the same button only dismisses the
        // crate. The slot index is captured by value because the click comes long after this
        // method has returned.
        if (fullSlots_)
            ButtonExtensions::SetAction(collect, [this] { ContinueOnClicked(); });
        else
            ButtonExtensions::SetAction(collect,
                                        [this, indexCrate] { CollectCrateOnClicked(indexCrate); });
    }
    if (platform::ui::Button* watch = _btnWatchAds.Get())
        ButtonExtensions::SetAction(watch, [this] { WatchAds(); });
    if (platform::ui::Button* noThanks = _btnNoThanks.Get())
        ButtonExtensions::SetAction(noThanks, [this] { ActiveSpindle(); });

    // Placed before it is shown, and before a click can start the flight, which needs the fit_ set
    // here.
    if (platform::Transform* crate = _crate()) StandOnLocation(*crate);
    SetCrateShown(true);
    SetShown(_root.Get(), true);

    profile->SetIndexEnemy(profile->IndexEnemy() + 1);
}

// The slot already owns the crate by now; the flight only shows it, and the slot's picture is
// refreshed on landing.
void SummaryCrate::CollectCrateOnClicked(int indexCrate) {
    // Hidden first, so that a second press cannot start a second flight.
    SetShown(_btnCollect.Get(), false);
    platform::Transform* crate = _crate();
    Interfaces::ICrateRow* row = _holder.Controller().HandleCrate;
    if (!crate || !row) {
        platform::Debug::LogWarning("SummaryCrate: no crate model or crate row to fly into");
        // Without a flight there is no landing to refresh the slot, so it is done here.
        if (row) row->Refresh(indexCrate);
        ActiveSpindle();
        return;
    }
    // The scales are multiples of the standing size: with a fit_ of 2 the crate jumps to 2.5 and
    // shrinks to 1.
    AnimationExtensions::DOScale(*crate, glm::vec3(kFlightStartScale * fit_),
                                 glm::vec3(kFlightEndScale * fit_))
        ->SetCurve(PresetCurves::InEase())
        .Play();
    // The middle point lies kFlightRise above the start and bends the path upward. A start at
    // height 1 gives a control point at height 6.
    const glm::vec3 from = crate->Position();
    platform::ObjectRef<platform::Transform> flying(crate);
    AnimationExtensions::DOMoveBezier(
        *crate, {from, from + glm::vec3(0, kFlightRise, 0), row->SlotModelPosition(indexCrate)})
        ->SetCurve(PresetCurves::InEase())
        .SetDuration(kFlightSeconds)
        .OnComplete([this, indexCrate, flying] {
            Interfaces::ICrateRow* landing = _holder.Controller().HandleCrate;
            // The slot shows its own crate before the flying one is hidden, so the crate does not
            // blink out between the two. The spin waits until the row has slid out.
            if (landing) landing->Refresh(indexCrate);
            SetShown(flying.Get(), false);
            if (landing)
                landing->FadeOut(kRowSlideOutAfterFlight, [this] { ActiveSpindle(); });
            else
                ActiveSpindle();
        })
        .Play();
}

void SummaryCrate::ContinueOnClicked() {
    SetCrateShown(false);
    SetShown(_btnCollect.Get(), false);
    if (Interfaces::ICrateRow* row = _holder.Controller().HandleCrate)
        row->FadeOut(kRowSlideOutOnContinue, [this] { ActiveSpindle(); });
    else
        ActiveSpindle();
}

void SummaryCrate::WatchAds() {
    // Both offers end here: leaving the crate as well would start the spin a second time when
    // the reward screen closes.
    SetShown(_btnWatchAds.Get(), false);
    SetShown(_btnNoThanks.Get(), false);
    SetCrateShown(false);
    onReceiveRewardAds();
}

void SummaryCrate::onReceiveRewardAds() {
    const auto& packs = Definition::Const::PresetCrateData();
    // BoxType was drawn in Active, so the pack opened is that of the crate on show.
    const auto pack = packs.find(BoxType);
    if (pack == packs.end()) {
        platform::Debug::LogError("SummaryCrate: no reward pack for the offered crate");
        ActiveSpindle();
        return;
    }
    std::vector<Models::Data::RewardedModelPtr> cards =
        Helpers::RewardExtension::RollRewardPack(pack->second, 1, Helpers::PackKind::Crate);
    PanelRewarded* rewarded = _holder.Controller().HandleRewarded.Get();
    if (!rewarded) {
        // The cards are already in the profile; only their reveal is missing.
        platform::Debug::LogWarning("SummaryCrate: no reward screen to reveal the crate");
        ActiveSpindle();
        return;
    }
    // Subscribed before the screen opens, so its closing cannot be missed. The token is kept for
    // NextSpindle to let go of.
    rewardClosed_ = rewarded->OnClose.Subscribe([this] { NextSpindle(); });
    rewarded->OpenCrate(static_cast<int>(BoxType) - 1, std::move(cards));
}

// Lets go of the close event first, so later closings of the shared reward screen do not come back
// here.
void SummaryCrate::NextSpindle() {
    if (PanelRewarded* rewarded = _holder.Controller().HandleRewarded.Get())
        rewarded->OnClose.Unsubscribe(rewardClosed_);
    ActiveSpindle();
}

// Several buttons and callbacks can end up here. The flag is never cleared, so the spin starts
// once in the life of this object.
void SummaryCrate::ActiveSpindle() {
    if (spinStarted_) return;
    spinStarted_ = true;
    SetShown(_root.Get(), false);
    SetCrateShown(false);
    _holder.HandleSpindle().Active();
}

void SummaryCrate::SetCrateShown(bool shown) {
    SetShown(_crate(), shown);
}

void SummaryCrate::SwitchCrate(const Models::UI::TreasureUI& option) {
    if (platform::Transform* crate = _crate()) {
        std::vector<platform::render::MeshRenderer*> renderers;
        // The true takes in inactive children too, which matters because Active shows the crate
        // only after the switch.
        crate->gameObject().GetComponentsInChildren(renderers, true);
        for (platform::render::MeshRenderer* renderer : renderers) {
            // The floor glow is skinned: it takes the option's glow, the crate's parts its box.
            if (dynamic_cast<platform::render::SkinnedMeshRenderer*>(renderer))
                renderer->SetSharedMaterial(option.GlowMaterial);
            else
                renderer->SetSharedMaterial(option.BoxMaterial);
        }
    }
    // One switch is enough for an award; later switches by other users of the switcher leave this
    // crate alone.
    if (Switchable::TreasureSwitchable* switcher = _switcher())
        switcher->onSwitchGUI.Unsubscribe(switched_);
}

platform::Transform* SummaryCrate::_crate() const {
    return _holder.Controller().CrateModel.Get();
}

Switchable::TreasureSwitchable* SummaryCrate::_switcher() const {
    return _holder.Controller().TreasureSwitcher.Get();
}

// The crate stands on its anchor as the crate row's models stand on theirs, so that it lands in
// a slot at the depth the slot's own crate stands.
void SummaryCrate::StandOnLocation(platform::Transform& crate) {
    // Stays at 1 when the crate cannot be fitted, so the flight's scales then count as plain
    // scales.
    fit_ = 1.0f;
    // The cast gives null both for a missing location and for one that is not a RectTransform; the
    // crate then stays where it is.
    const auto* anchor = dynamic_cast<const platform::ui::RectTransform*>(_crateLocation.Get());
    if (!anchor) return;
    if (!StandOnAnchor(crate, *anchor, kCratePose)) {
        crate.SetPosition(anchor->Position());
        return;
    }
    // Only x is read, as the flight scales all three axes alike.
    fit_ = crate.LocalScale().x;
}

}  // namespace QuorvaneFighter::Scripts::UI
