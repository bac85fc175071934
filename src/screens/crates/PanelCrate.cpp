/*
 * Pairs each crate record with the slot widget of the same index. A refresh reads the record and
 * shows the slot as empty, locked, counting down or ready. Claiming rolls the pack, passes the
 * cards to the reward screen, empties and saves the record, and redraws the slot. The row and the
 * home canvas are then switched off, and the screen's close event brings them back through one
 * stored subscription.
 */
#include "screens/crates/PanelCrate.h"

#include <fmt/format.h>

#include <utility>

#include "framework/tweens/AnimationExtensions.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"
#include "profile/RewardExtension.h"
#include "profile/definitions/Const.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::AnimationExtensions;
using Definition::Const;
using Definition::Enums::CrateType;
using Models::Data::CrateModel;

namespace {
void Show(platform::Transform* part, bool value) {
    if (part) part->gameObject().SetActive(value);
}
}  // namespace

void PanelCrate::OnEnable() {
    LoadData();
    CheckModelActiveSelf();
}

void PanelCrate::OnDisable() {
    for (SlotCrate* slot : SlotCrates) {
        if (slot) slot->HideModel();
    }
}

void PanelCrate::LateUpdate() {
    for (SlotCrate* slot : SlotCrates) {
        if (slot) slot->UpdateModelPosition();
    }
}

SlotCrate* PanelCrate::Slot(int index) const {
    // An index outside the row gives null, and an entry inside it may be null as well, so callers
    // test the result.
    if (index < 0 || static_cast<std::size_t>(index) >= SlotCrates.size()) return nullptr;
    return SlotCrates[static_cast<std::size_t>(index)];
}

const Const::CrateRewardPack* PanelCrate::PackOf(CrateType type) {
    auto pack = Const::PresetCrateData().find(type);
    return pack == Const::PresetCrateData().end() ? nullptr : &pack->second;
}

void PanelCrate::LoadData() {
    if (!DataManager::Singleton()) return;
    // The count comes from the records, not the widgets, so a record with no widget is reported by
    // Refresh instead of being passed over.
    const int count = static_cast<int>(DataManager::Singleton()->DataCrates.size());
    for (int i = 0; i < count; ++i) Refresh(i);
}

void PanelCrate::CheckModelActiveSelf() {
    for (SlotCrate* slot : SlotCrates) {
        if (slot) slot->CheckModelActiveSelf();
    }
}

// Needs the data manager to exist. An index outside the records, negative ones included, makes
// `at` throw. The result refers to the profile's own record, so a change made through it is a
// change to the profile.
CrateModel& PanelCrate::GetDataCrate(int index) {
    return DataManager::Singleton()->DataCrates.at(static_cast<std::size_t>(index));
}

void PanelCrate::Refresh(int index) {
    SlotCrate* w = Slot(index);
    if (!w) {
        platform::Debug::LogError(fmt::format("PanelCrate: no slot widget for crate {}", index));
        return;
    }
    const CrateModel& r = GetDataCrate(index);
    const Const::CrateRewardPack* pack = PackOf(r.Type);
    // PackOf gives null both for an empty slot and for an unknown type; only the second is worth
    // an error.
    if (!pack && r.Type != CrateType::NONE) {
        platform::Debug::LogError(fmt::format(
            "PanelCrate: crate slot {} holds unknown crate type {}; shown empty, record kept",
            index, static_cast<int>(r.Type)));
    }
    Show(w->EmptyMark, !pack);
    if (!pack) {
        Show(w->Location, false);
        Show(w->Lock, false);
        Show(w->Remaining, false);
        Show(w->Success, false);
        w->HideModel();
        return;
    }
    Show(w->Location, true);
    w->CheckModelActiveSelf();
    w->SetModelRender(r.Type);
    // One group at a time: a slot refilled after a ready crate must not keep its ready mark.
    if (!r.IsUnlock) {
        Show(w->Lock, true);
        Show(w->Remaining, false);
        Show(w->Success, false);
        if (w->TxtCountdown) w->TxtCountdown->SetText(pack->GetCountdownString());
        return;
    }
    platform::clock::TimeSpan span;
    // IsConfirmed answers whether the crate is due and also fills `span`, the time left from which
    // the countdown starts.
    if (!r.IsConfirmed(span)) {
        Show(w->Remaining, true);
        w->ExecuteCountdown(pack->RequireDuration, pack->PriceGem, span);
        return;
    }
    Show(w->Lock, false);
    Show(w->Remaining, false);
    Show(w->Success, true);
}

void PanelCrate::ExecuteCountdown(int slotIndex, platform::clock::TimeSpan span) {
    SlotCrate* w = Slot(slotIndex);
    // The record is fetched before the tests below, so the index must belong to a record even when
    // the slot has no widget.
    const CrateModel& r = GetDataCrate(slotIndex);
    const Const::CrateRewardPack* pack = PackOf(r.Type);
    if (!w || !pack) return;
    w->ExecuteCountdown(pack->RequireDuration, pack->PriceGem, span);
}

void PanelCrate::ClaimReward(int slotIndex) {
    CrateModel& r = GetDataCrate(slotIndex);
    const Const::CrateRewardPack* pack = PackOf(r.Type);
    if (!pack) {
        platform::Debug::LogWarning(
            fmt::format("PanelCrate: crate slot {} holds no crate to open", slotIndex));
        return;
    }
    const CrateType type = r.Type;
    std::vector<Models::Data::RewardedModelPtr> cards =
        Helpers::RewardExtension::RollRewardPack(*pack, 1, Helpers::PackKind::Crate);
    PanelRewarded* screen = Rewarded.Get();
    if (screen) {
        // The reward screen counts crate types from 0 while the records count from 1: a RARE
        // crate, 2 here, is passed as 1.
        screen->OpenCrate(static_cast<int>(type) - 1, std::move(cards));
        // The subscription of the previous crate is dropped first; otherwise each crate opened
        // would add one more Reactivate to a single close.
        screen->OnClose.Unsubscribe(closeSubscription_);
        // The callback holds a reference it can test, so a close that comes after the row is gone
        // does nothing.
        platform::ObjectRef<PanelCrate> self(this);
        closeSubscription_ = screen->OnClose.Subscribe([self] {
            if (self) self->Reactivate();
        });
    }
    // Emptied after the roll, which needs the crate's pack, and before the redraw, which must read
    // the record as it now stands.
    r.SetEmpty();
    DataManager::SaveCrate();
    Refresh(slotIndex);
    CheckModelActiveSelf();
    // Without a reward screen the row and the home stay on, since no close event would come to
    // switch them back.
    if (!screen) {
        platform::Debug::LogWarning(
            "PanelCrate: no reward screen in the scene; the crate's rewards went to the profile");
        return;
    }
    gameObject().SetActive(false);
    if (CanvasHome) CanvasHome->SetActive(false);
}

// Dropping the subscription makes the return a one-time reaction to the close. Switching the
// object on again leads to OnEnable, which redraws every slot from the profile.
void PanelCrate::Reactivate() {
    if (PanelRewarded* screen = Rewarded.Get()) screen->OnClose.Unsubscribe(closeSubscription_);
    gameObject().SetActive(true);
    if (CanvasHome) CanvasHome->SetActive(true);
}

void PanelCrate::Slide(glm::vec2 from, glm::vec2 to, float duration,
                       std::function<void()> onCompleted) {
    // A row that is not active is put at its end position without a tween, and the callback runs
    // before this returns, so a caller waiting for the end of the slide still goes on.
    if (!SlotContainer || !SlotContainer->gameObject().ActiveInHierarchy()) {
        if (SlotContainer) SlotContainer->SetAnchoredPosition(to);
        if (onCompleted) onCompleted();
        return;
    }
    // A slide still running is stopped first, or two tweens would move the row at once. The new
    // one starts from `from`, wherever the old one had got to.
    AnimationExtensions::DOKill(*SlotContainer);
    SlotContainer->SetAnchoredPosition(from);
    auto move = AnimationExtensions::DOAnchoredMove(*SlotContainer, {from, 0}, {to, 0});
    move->SetDuration(duration);
    if (onCompleted) move->OnComplete(std::move(onCompleted));
    move->Play();
}

void PanelCrate::FadeIn(float duration) {
    Slide(kHidden, kShown, duration, nullptr);
}

void PanelCrate::FadeOut(float duration, std::function<void()> onCompleted) {
    Slide(kShown, kHidden, duration, std::move(onCompleted));
}

// The guide points at the first slot while its crate waits to be unlocked and opened, else at the
// loot boxes.
void PanelCrate::FadeInCompleted() {
    Tutorial::TutorialController* guide = Guideline.Get();
    if (!guide) return;
    const DataManager* data = DataManager::Singleton();
    // Only the first record decides; a missing profile or an empty list counts as no crate
    // waiting.
    guide->GuideHomeReturn(data && !data->DataCrates.empty() &&
                           data->DataCrates.front().Type != CrateType::NONE);
}

}  // namespace QuorvaneFighter::Scripts::UI
