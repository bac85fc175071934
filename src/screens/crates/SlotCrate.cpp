/*
 * Dresses one slot's 3-D crate and runs its countdown as a coroutine hosted by the remaining-time
 * label. ExecuteCountdown swaps the state objects and starts CountdownProcessing, which passes a
 * fresh span to ShowStep on each turn. ShowStep writes the labels, keeps the price in _currentGem
 * and raises OnSameDisplayTime, until no whole second is left. Then OnComplete fires before
 * Controller refreshes the slot.
 */
#include "screens/crates/SlotCrate.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "profile/DataManager.h"
#include "screens/crates/CrateCountdown.h"
#include "screens/crates/PanelCrate.h"

namespace QuorvaneFighter::Scripts::UI {

using platform::clock::TimeSpan;

void SlotCrate::SetModelRender(CrateType type) {
    if (!CrateModel || !SwitchableModel) return;
    // The renderer list is gathered on the first call and reused, so a renderer added under the
    // model later does not get the new material.
    if (!renderersCollected_) {
        CrateModel->gameObject().GetComponentsInChildren(_treasureRenderers, true);
        renderersCollected_ = true;
    }
    platform::ObjectRef<SlotCrate> self(this);
    // The handler is attached only around Switch, so a switch made through the same object at
    // another time leaves this crate's materials alone.
    platform::Subscription switched =
        SwitchableModel->onSwitchGUI.Subscribe([self](const Models::UI::TreasureUI& option) {
            if (self) self->onSwitchableModel(option);
        });
    // Entries count from 0 while types are shifted by one: type value 1 picks entry 0, value 3
    // picks entry 2.
    SwitchableModel->Switch(static_cast<int>(type) - 1);
    SwitchableModel->onSwitchGUI.Unsubscribe(switched);
}

void SlotCrate::onSwitchableModel(const Models::UI::TreasureUI& option) {
    for (platform::render::MeshRenderer* renderer : _treasureRenderers) {
        if (renderer) renderer->SetSharedMaterial(option.BoxMaterial);
    }
}

void SlotCrate::UpdateModelPosition() {
    if (!CrateModel || !Location) return;
    StandOnAnchor(*CrateModel, *Location, Pose);
}

void SlotCrate::CheckModelActiveSelf() {
    if (!CrateModel || !Location) return;
    CrateModel->gameObject().SetActive(Location->gameObject().ActiveInHierarchy());
}

void SlotCrate::HideModel() {
    if (CrateModel) CrateModel->gameObject().SetActive(false);
}

bool SlotCrate::IsCountingDown() const {
    return TxtRemainingTime && TxtRemainingTime->IsRoutineRunning(countdown_);
}

void SlotCrate::ExecuteCountdown(double requireDuration, int requireGem, TimeSpan span) {
    if (Lock) Lock->gameObject().SetActive(false);
    if (Success) Success->gameObject().SetActive(false);
    if (Remaining) Remaining->gameObject().SetActive(true);
    if (!TxtRemainingTime) return;
    // The old routine is stopped first; otherwise two of them would write the same labels and
    // raise the same event.
    TxtRemainingTime->StopCoroutine(countdown_);
    countdown_ = TxtRemainingTime->StartCoroutine(CountdownProcessing(
        platform::ObjectRef<SlotCrate>(this), requireDuration, requireGem, span));
}

void SlotCrate::InvokeEventImmediate() {
    // Repeats the last shown step between ticks, reading the text back from the label; the price
    // is 0 if no step has run yet.
    if (!OnSameDisplayTime.HasSubscribers()) return;
    OnSameDisplayTime.Invoke(TxtRemainingTime ? TxtRemainingTime->text() : std::string(),
                             _currentGem);
}

bool SlotCrate::ShowStep(double requireDuration, int requireGem, const TimeSpan& span) {
    const long long seconds = CrateCountdown::SecondsLeft(span);
    // Leaves before any label or _currentGem changes, so the last shown values stay once the crate
    // is due.
    if (seconds <= 0) return false;
    Definition::Const::CrateRewardPack pack;
    pack.RequireDuration = requireDuration;
    pack.PriceGem = requireGem;
    _currentGem = CrateCountdown::OpenNowPrice(seconds, pack);
    std::string text = CrateCountdown::RemainingText(seconds);
    if (TxtRemainingTime) TxtRemainingTime->SetText(text);
    if (TxtGem) TxtGem->SetText(std::to_string(_currentGem));
    OnSameDisplayTime.Invoke(std::move(text), _currentGem);
    return true;
}

// The first step shows the span it was given; each later one takes the span from the record's
// due time, so the text never drifts from the clock the unlock was stored against.
platform::Routine SlotCrate::CountdownProcessing(platform::ObjectRef<SlotCrate> self,
                                                 double requireDuration, int requireGem,
                                                 TimeSpan span) {
    for (bool first = true;; first = false) {
        // The slot may have been destroyed during the wait, so this test comes before any member
        // is used.
        if (!self) co_return;
        if (!first) {
            if (!self->Controller) co_return;
            const Models::Data::CrateModel& record =
                self->Controller->GetDataCrate(self->SlotIndex);
            // Emptied or opened meanwhile: nothing left to count.
            if (record.Type == Definition::Enums::CrateType::NONE || !record.IsUnlock) co_return;
            // Called for the span it fills in; the returned value is dropped because ShowStep
            // decides whether the crate is due.
            record.IsConfirmed(span);
        }
        if (!self->ShowStep(requireDuration, requireGem, span)) {
            if (self->OnComplete.HasSubscribers()) self->OnComplete.Invoke();
            // A subscriber of OnComplete may have destroyed the slot, hence the second test of
            // self.
            if (self && self->Controller) self->Controller->Refresh(self->SlotIndex);
            co_return;
        }
        co_await platform::WaitForSeconds{CrateCountdown::UntilNextSecond(span)};
    }
}

}  // namespace QuorvaneFighter::Scripts::UI
