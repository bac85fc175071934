/*
 * Shows one crate record at a time and offers the button that fits its state: open when ready,
 * unlock when idle, or pay to open while this or another crate is unlocking. Opening the popup
 * stores the slot index, and the click handlers use it to fetch the record again on each press.
 * While the crate counts down, the slot's events drive the time and the price. Free and paid
 * opening end in the same claim, made after the popup is hidden. Disabling the popup drops the
 * subscriptions and the index.
 */
#include "screens/crates/PopupCrate.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "framework/audio/AudioUtilities.h"
#include "framework/extensions/ButtonExtensions.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "profile/CrateTimer.h"
#include "profile/DataManager.h"
#include "profile/definitions/AudioId.h"
#include "profile/definitions/Const.h"
#include "screens/PopupNotEnough.h"
#include "screens/crates/CrateCountdown.h"
#include "screens/crates/PanelCrate.h"
#include "screens/crates/SlotCrate.h"
#include "screens/elements/PopupFade.h"
#include "screens/treasure/HashTreasure.h"

namespace QuorvaneFighter::Scripts::UI {

using Definition::Const;
using CrateRecord = Models::Data::CrateModel;
using platform::clock::TimeSpan;
using TutorialCheckpoint = Tutorial::TutorialData::TutorialCheckpoint;

namespace {

void Show(platform::Component* part, bool value) {
    if (part) part->gameObject().SetActive(value);
}

// Switches the part's parent, so whatever shares a container with the time text appears and
// disappears with it.
void ShowParent(platform::Component* part, bool value) {
    if (!part) return;
    if (platform::Transform* parent = part->transform().Parent())
        parent->gameObject().SetActive(value);
}

void PlayUi(Audios::AudioId::UI id) {
    if (!DataManager::Singleton()) return;
    if (auto clip = DataManager::Audios().UIs.Get(id))
        BaseFeatures::AudioUtilities::PlaySound(clip, 1);
}

std::string Range(const Definition::IntRange& range) {
    return fmt::format("{0} - {1}", range.first, range.second);
}

}  // namespace

void PopupCrate::Awake() {
    BasePanel::Awake();
    BaseFeatures::ButtonExtensions::SetAction(BtnUnlock, [this] { UnlockOnClicked(); });
    BaseFeatures::ButtonExtensions::SetAction(BtnOpenImmediate,
                                              [this] { OpenImmediateOnClicked(); });
    BaseFeatures::ButtonExtensions::SetAction(BtnOpen, [this] { OpenOnClicked(); });
}

void PopupCrate::OnEnable() {
    BasePanel::OnEnable();
    PlayUi(Audios::AudioId::UI::open_popup);
}

void PopupCrate::OnDeActive(float fadeOutDuration) {
    PlayUi(Audios::AudioId::UI::close_popup);
    BasePanel::OnDeActive(fadeOutDuration);
}

void PopupCrate::OnDisable() {
    Unbind();
    // With -1 the click handlers and CountdownComplete return at once, so a late call cannot act
    // on the slot shown last.
    _slotIndex = -1;
}

void PopupCrate::LateUpdate() {
    if (!CrateModel || !CrateLocation) return;
    StandOnAnchor(*CrateModel, *CrateLocation, Pose);
}

// With no slot bound, or the slot already gone, only the reference is reset, so this can be called
// before every new binding.
void PopupCrate::Unbind() {
    if (SlotCrate* slot = boundSlot_.Get()) {
        slot->OnSameDisplayTime.Unsubscribe(displaySubscription_);
        slot->OnComplete.Unsubscribe(completeSubscription_);
    }
    boundSlot_.Reset();
}

void PopupCrate::Open(int indexCrate) {
    if (!Controller) {
        platform::Debug::LogError("PopupCrate: no crate row to open a slot of");
        return;
    }
    const CrateRecord& r = Controller->GetDataCrate(indexCrate);
    // Every slot's tap leads here; an empty one has nothing to show.
    const Const::CrateRewardPack* pack = PanelCrate::PackOf(r.Type);
    if (!pack) return;
    // A popup still bound to another slot must not keep following that slot's countdown.
    Unbind();
    if (Guideline) Guideline->Deactivate();
    gameObject().SetActive(true);
    // Set before ReloadData, which uses the index to find the slot whose countdown it follows.
    _slotIndex = indexCrate;
    auto preset = PresetUIs.find(r.Type);
    // A type with no preset keeps the pictures and material of the crate shown before; the ranges
    // and buttons are still updated.
    if (preset != PresetUIs.end()) {
        if (ImgHeader) ImgHeader->SetSprite(preset->second.Header);
        if (ImgTitle) ImgTitle->SetSprite(preset->second.Title);
        // Collected on the first opening that needs it and then kept, so later openings only swap
        // the material.
        if (TreasureRenderers.empty() && CrateModel)
            CrateModel->gameObject().GetComponentsInChildren(TreasureRenderers, true);
        for (platform::render::MeshRenderer* renderer : TreasureRenderers) {
            if (renderer) renderer->SetSharedMaterial(preset->second.TreasureMaterial);
        }
    }
    if (TxtGold) TxtGold->SetText(Range(pack->Gold));
    if (TxtCard) TxtCard->SetText(Range(pack->Fragment));
    ReloadData(r);
}

// Ready comes first: a crate whose timer ran out opens free even while another crate unlocks.
void PopupCrate::ReloadData(const CrateRecord& slotData) {
    // Every reload starts unbound and only the counting branch binds again, so repeated reloads
    // never stack up subscriptions.
    Unbind();
    TimeSpan span;
    const bool ready = slotData.IsConfirmed(span);
    const Const::CrateRewardPack* pack = PanelCrate::PackOf(slotData.Type);
    if (!pack) return;
    if (ready) {
        ShowParent(TxtTime, false);
        Show(BtnOpenImmediate, false);
        Show(BtnUnlock, false);
        Show(BtnOpen, true);
        return;
    }
    // While another crate holds the unlock, this one can only be bought, at the pack's full price
    // and with no time shown.
    if (DataManager::HasOtherCrateUnlocking(&slotData)) {
        _currentGem = pack->PriceGem;
        if (TxtRequireGem) TxtRequireGem->SetText(std::to_string(_currentGem));
        Show(BtnOpenImmediate, true);
        Show(BtnOpen, false);
        Show(BtnUnlock, false);
        ShowParent(TxtTime, false);
        return;
    }
    if (slotData.IsUnlock) {
        ShowParent(TxtTime, true);
        Show(BtnOpenImmediate, true);
        Show(BtnUnlock, false);
        Show(BtnOpen, false);
        // Text and price come from the same rounded second, so they agree with each other.
        const long long seconds = CrateCountdown::SecondsLeft(span);
        PasteRemaining(CrateCountdown::RemainingText(seconds),
                       CrateCountdown::OpenNowPrice(seconds, *pack));
        // When the index has no widget, the popup keeps the time and price just pasted and follows
        // nothing.
        if (Controller && _slotIndex >= 0 &&
            static_cast<std::size_t>(_slotIndex) < Controller->SlotCrates.size()) {
            SlotCrate* slot = Controller->SlotCrates[static_cast<std::size_t>(_slotIndex)];
            if (!slot) return;
            boundSlot_.Reset(slot);
            // The handlers test this reference, so a slot that outlives the popup can still raise
            // its events.
            platform::ObjectRef<PopupCrate> self(this);
            displaySubscription_ =
                slot->OnSameDisplayTime.Subscribe([self](const std::string& text, int gem) {
                    if (self) self->PasteRemaining(text, gem);
                });
            completeSubscription_ = slot->OnComplete.Subscribe([self] {
                if (self) self->CountdownComplete();
            });
        }
        return;
    }
    ShowParent(TxtTime, false);
    Show(BtnOpenImmediate, false);
    Show(BtnOpen, false);
    Show(BtnUnlock, true);
}

void PopupCrate::PasteRemaining(const std::string& value, int currentGem) {
    // Kept as well as shown, because the paid button uses it as the upper limit of what it
    // charges.
    _currentGem = currentGem;
    if (TxtTime) TxtTime->SetText(value);
    if (TxtRequireGem) TxtRequireGem->SetText(std::to_string(currentGem));
}

void PopupCrate::CountdownComplete() {
    if (_slotIndex < 0 || !Controller) return;
    // This runs inside the slot's OnComplete, and the reload unsubscribes from that same event
    // while it is being raised. The crate is normally due by now, so the reload ends in the ready
    // state.
    ReloadData(Controller->GetDataCrate(_slotIndex));
}

void PopupCrate::UnlockOnClicked() {
    if (_slotIndex < 0 || !Controller) return;
    CrateRecord& r = Controller->GetDataCrate(_slotIndex);
    const Const::CrateRewardPack* pack = PanelCrate::PackOf(r.Type);
    if (!pack) return;
    // A refused start changes nothing here but the display, which is redrawn from the record as it
    // stands.
    if (!Helpers::CrateTimer::StartUnlock(r)) {
        ReloadData(r);
        return;
    }
    const TimeSpan span = TimeSpan::FromSeconds(pack->RequireDuration);
    // The reload binds the popup to the slot before the countdown starts on the next line, so its
    // first step already reaches the popup.
    ReloadData(r);
    Controller->ExecuteCountdown(_slotIndex, span);
    // The first crate opens without waiting for its timer.
    if (Tutorial::TutorialController* guide = Guideline.Get()) {
        guide->Deactivate(TutorialCheckpoint::UNLOCK_CRATE);
        if (guide->ExecuteReceiveCrate()) ShowGuidedOpen();
    }
}

// A crate whose unlock has not started costs the full price. Once it runs, the price falls with
// the time: for a pack of 3600 s and 50 gems, 1800 s left gives 24.99, cut to 24, plus 1, so 25.
int PopupCrate::PriceNow(const CrateRecord& r, const Const::CrateRewardPack& pack) const {
    if (!r.IsUnlock) return pack.PriceGem;
    TimeSpan span;
    if (r.IsConfirmed(span)) return 0;
    return CrateCountdown::OpenNowPrice(CrateCountdown::SecondsLeft(span), pack);
}

void PopupCrate::OpenImmediateOnClicked() {
    if (_slotIndex < 0 || !Controller) return;
    const CrateRecord& r = Controller->GetDataCrate(_slotIndex);
    const Const::CrateRewardPack* pack = PanelCrate::PackOf(r.Type);
    if (!pack) return;
    // The price shown may be a step old: the clock decides, and never above what was shown.
    int price = PriceNow(r, *pack);
    // With 25 shown and 24 due by the clock, 24 is charged; with 24 shown and 25 by the clock, 24
    // again. A shown price of 0 sets no limit.
    if (_currentGem > 0) price = std::min(price, _currentGem);
    // The timer ran out while the paid button was still up: the crate opens free.
    if (price <= 0) {
        OpenOnClicked();
        return;
    }
    DataManager* data = DataManager::Singleton();
    if (!data->IsEnoughGem(price)) {
        HideAtOnce();
        if (Notice) {
            Notice->Active(Definition::Enums::RewardType::GEM);
        } else {
            platform::Debug::LogWarning("PopupCrate: not enough gems, and no shortage popup");
        }
        return;
    }
    // Paid while the popup is still up, because OpenOnClicked needs the slot index, which is
    // cleared when the popup is disabled.
    data->SetGem(data->Gem() - price);
    OpenOnClicked();
}

// Reads no timer and takes no gems: a paying caller has settled the price beforehand, and the
// guided tutorial step relies on this to open a crate that is still counting down.
void PopupCrate::OpenOnClicked() {
    if (_slotIndex < 0 || !Controller) return;
    // Copied because hiding the popup can run OnDisable, which sets the member to -1 before the
    // claim needs it.
    const int index = _slotIndex;
    if (!PanelCrate::PackOf(Controller->GetDataCrate(index).Type)) return;
    // Hidden first: opening hides the home, and the popup's own close must not run after that.
    HideAtOnce();
    Controller->ClaimReward(index);
    if (Guideline) Guideline->Deactivate(TutorialCheckpoint::RECEIVE_CRATE);
}

void PopupCrate::HideAtOnce() {
    // The model is switched off on its own, ahead of a close whose fade has no length.
    if (CrateModel) CrateModel->gameObject().SetActive(false);
    OnDeActive(0);
}

void PopupCrate::FadeIn(std::function<void()> onCompleted) {
    platform::ObjectRef<PopupCrate> self(this);
    // The caller's callback runs even if the popup is gone by the end of the fade; only the
    // popup's own steps depend on it.
    PopIn(*_group, RootContainer, FADE_IN_DURATION(), nullptr,
          [self, onCompleted = std::move(onCompleted)] {
              if (self) {
                  self->ShowModel();
                  self->GuideShownCrate();
              }
              if (onCompleted) onCompleted();
          });
}

// The model waits for the body's bounce to end: a canvas fade does not fade a model.
void PopupCrate::ShowModel() {
    if (!CrateModel) return;
    CrateModel->gameObject().SetActive(true);
    // Placed right away instead of at the next late update, so the model is not seen at an old
    // position first.
    LateUpdate();
    // The intro starts from its beginning at each showing; a model without an animator simply
    // appears.
    if (auto* animator =
            CrateModel->gameObject().GetComponentInChildren<platform::anim::Animator>())
        animator->Play(HashTreasure::Intro, 0, 0);
}

void PopupCrate::GuideShownCrate() {
    Tutorial::TutorialController* guide = Guideline.Get();
    if (!guide) return;
    // A crate that is already unlocking has no unlock button to point at.
    const bool canUnlock = BtnUnlock && BtnUnlock->gameObject().ActiveInHierarchy();
    // The unlock step has precedence. When the button is hidden or the guide declines that step,
    // the open step is tried, and the buttons change only if the guide accepts it.
    if (canUnlock && guide->ExecuteUnlockCrate()) return;
    if (guide->ExecuteReceiveCrate()) ShowGuidedOpen();
}

// The open button stands where the paid one does, which would cover it.
void PopupCrate::ShowGuidedOpen() {
    Show(BtnOpenImmediate, false);
    Show(BtnOpen, true);
}

void PopupCrate::FadeOut(float fadeOutDuration, std::function<void()> onCompleted) {
    // Hidden before the body starts to pop out, or the model would stand there at full strength
    // while the panel around it fades.
    if (CrateModel) CrateModel->gameObject().SetActive(false);
    PopOut(*_group, RootContainer, fadeOutDuration, 0.25f, std::move(onCompleted));
}

}  // namespace QuorvaneFighter::Scripts::UI
