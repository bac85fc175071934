/*
 * Draws the home panel from the profile and slides its widgets in and out. Awake finds the buttons
 * and the badge, OnEnable recounts the badge at each showing, and Start draws the stage track and
 * wakes the crate row. Both fades walk the list from Slides, in opposite directions, and its last
 * entry carries the completion. After the fade-in, control passes to the guide or, if that has
 * nothing to do, to the crate row.
 */
#include "screens/PanelHome.h"

#include <string>
#include <utility>

#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "profile/DataManager.h"
#include "screens/StageMilestones.h"
#include "screens/UpgradeNotify.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::TransformExtensions;

platform::ui::Button* FindButton(platform::Transform& root, const char* name) {
    return TransformExtensions::FindDeepChilds<platform::ui::Button>(&root, name);
}

platform::ui::RectTransform* RectOf(platform::ui::Button* button) {
    return button ? &platform::ui::RectOf(button->gameObject()) : nullptr;
}

// Copies the anchored position as it is, so the marker lands on the icon only when both are
// anchored alike in matching parents.
void MoveTo(platform::ui::RectTransform* marker, const platform::ui::Image* icon) {
    if (!marker || !icon) return;
    marker->SetAnchoredPosition(platform::ui::RectOf(icon->gameObject()).AnchoredPosition());
}

}  // namespace

void PanelHome::Awake() {
    BasePanel::Awake();
    _btnBattle = FindButton(transform(), "btnBattle");
    _btnUpgrade = FindButton(transform(), "btnUpgrade");
    _btnShop = FindButton(transform(), "btnShop");
    _btnLootBox = FindButton(transform(), "btnLootBox");
    if (_btnUpgrade) {
        // Searched under the upgrade button, so an "icNotify" elsewhere on the panel isn't taken
        // for this badge.
        if (platform::Transform* badge =
                TransformExtensions::FindDeepChilds(&_btnUpgrade->transform(), "icNotify")) {
            _icNotify = &badge->gameObject();
            _tmpNotifyCount = badge->gameObject().GetComponentInChildren<platform::ui::Text>(true);
        }
    }
}

void PanelHome::Start() {
    LoadStage();
    LoadNotify();
    if (!CrateController) return;
    // The row wakes after the panel's first slide began without it, so it slides in on its own.
    CrateController->gameObject().SetActive(true);
    CrateController->FadeIn(FADE_IN_DURATION());
}

void PanelHome::OnEnable() {
    BasePanel::OnEnable();
    LoadNotify();
}

void PanelHome::LoadStage() {
    const DataManager* data = DataManager::Singleton();
    if (!data || StageIcons.empty()) return;
    const int stage = data->IndexStage();
    const StageOnProcess on = GetCurrentStageOnProcess(stage);
    auto icon = [this](int i) -> platform::ui::Image* {
        // An index off the track gives null, which MoveTo takes as leaving the marker where it is.
        if (i < 0 || static_cast<std::size_t>(i) >= StageIcons.size()) return nullptr;
        return StageIcons[static_cast<std::size_t>(i)];
    };
    // Stages count from 0 in the profile and from 1 on screen: index 0 shows "1".
    if (TxtCurrentStage) TxtCurrentStage->SetText(std::to_string(stage + 1));
    MoveTo(CurrentStage, icon(on.level));
    if (PointerBox) {
        // The pointer goes away once the player is past the box: with the box at 1 and the level
        // at 2 it is hidden, with both at 2 it still shows.
        const bool boxBehind = on.box < on.level;
        PointerBox->gameObject().SetActive(!boxBehind);
        if (!boxBehind) MoveTo(PointerBox, icon(on.box));
    }
    MoveTo(PointerBoss, icon(on.boss));
    for (std::size_t i = 0; i < StageIcons.size(); ++i) {
        if (!StageIcons[i]) continue;
        // At level 2, icons 0 and 1 show as passed; the current one and those after it use
        // `IconNext`.
        StageIcons[i]->SetSprite(static_cast<int>(i) < on.level ? IconPassed : IconNext);
    }
}

void PanelHome::LoadNotify() {
    const DataManager* data = DataManager::Singleton();
    // Without a profile the count is 0, which hides the badge.
    UpdateNotify(data ? CountUpgradableItems(*data) : 0);
}

void PanelHome::UpdateNotify(int count) {
    if (!_icNotify) return;
    _icNotify->SetActive(count > 0);
    if (count > 0 && _tmpNotifyCount) _tmpNotifyCount->SetText(std::to_string(count));
}

// Delays are in cycles of each move's own duration (0.2 of 0.5 s is 0.1 s).
std::vector<PanelHome::Slide> PanelHome::Slides() const {
    // The upgrade button must stay last: both fades hang the completion on the last entry and test
    // this button to see whether it ran. It also has the longest delay, so it ends after the
    // others: at 0.5 s a move, it starts at 0.3 s and lands at 0.8 s.
    return {
        {StageProcess, {-1080, -300}, {0, -300}, 0},
        {RectOf(_btnBattle), {0, -113}, {0, 550}, 0},
        {RectOf(_btnShop), {285, -10}, {7.5f, -10}, 0.2f},
        {RectOf(_btnLootBox), {285, -300}, {6, -300}, 0.4f},
        {RectOf(_btnUpgrade), {-285, -300}, {-6, -300}, 0.6f},
    };
}

void PanelHome::FadeIn(std::function<void()> onCompleted) {
    const float d = FADE_IN_DURATION();
    platform::ObjectRef<PanelHome> self(this);
    const std::vector<Slide> slides = Slides();
    for (std::size_t i = 0; i < slides.size(); ++i) {
        const Slide& s = slides[i];
        if (!s.target) continue;
        AnimationExtensions::DOKill(*s.target);
        // Put at the start place now, so a button still waiting out its delay isn't seen at its
        // old place.
        s.target->SetAnchoredPosition(s.from);
        auto move = AnimationExtensions::DOAnchoredMove(*s.target, {s.from, 0}, {s.to, 0});
        move->SetDuration(d).SetDelay(s.delayCycles);
        if (i + 1 == slides.size()) {
            // The panel is tested after the callback, which may have destroyed it.
            move->OnComplete([self, onCompleted] {
                if (onCompleted) onCompleted();
                if (self) self->GuideStep();
            });
        }
        move->Play();
    }
    // Without an upgrade button the last slide was skipped and no move carries the completion, so
    // it is called here.
    if (!RectOf(_btnUpgrade) && onCompleted) onCompleted();
    if (CrateController) CrateController->FadeIn(d);
}

void PanelHome::FadeOut(float fadeOutDuration, std::function<void()> onCompleted) {
    const std::vector<Slide> slides = Slides();
    for (std::size_t i = 0; i < slides.size(); ++i) {
        const Slide& s = slides[i];
        if (!s.target) continue;
        AnimationExtensions::DOKill(*s.target);
        // The fade-in's ends swapped: each widget leaves from its shown place to the edge it came
        // from.
        auto move = AnimationExtensions::DOAnchoredMove(*s.target, {s.to, 0}, {s.from, 0});
        move->SetDuration(fadeOutDuration).SetDelay(s.delayCycles);
        if (i + 1 == slides.size()) move->OnComplete(onCompleted);
        move->Play();
    }
    if (!RectOf(_btnUpgrade) && onCompleted) onCompleted();
    // The row gets no completion of its own, since the caller is already told by the upgrade
    // button's move or the line above.
    if (CrateController) CrateController->FadeOut(fadeOutDuration, nullptr);
}

// The first-play step over the battle button; once it is passed, the crate row's hand-off to the
// first crate or the first loot box.
void PanelHome::GuideStep() {
    Tutorial::TutorialController* guide = Guideline.Get();
    // A true result means the guide has taken this step, so the crate row's hand-off is held back.
    if (guide && guide->Execute()) return;
    if (CrateController) CrateController->FadeInCompleted();
}

}  // namespace QuorvaneFighter::Scripts::UI
