#include "screens/tutorial/TutorialController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/tweens/AnimationExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "profile/DataManager.h"
#include "screens/elements/HoldControl.h"

namespace QuorvaneFighter::Scripts::Tutorial {

namespace {

using BaseFeatures::AnimationExtensions;
using TutorialCheckpoint = TutorialData::TutorialCheckpoint;

// The gold one simple loot box costs: the loot-box step must leave the player able to buy one.
constexpr int kSimpleLootBoxGold = 100;

// Where each UTF-8 character of `value` ends, so a hint types whole characters, Chinese included.
std::vector<std::size_t> CharacterEnds(const std::string& value) {
    std::vector<std::size_t> ends;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const auto next = static_cast<unsigned char>(i + 1 < value.size() ? value[i + 1] : 0);
        if (i + 1 == value.size() || (next & 0xC0u) != 0x80u) ends.push_back(i + 1);
    }
    return ends;
}

// The first character shows at once and each further one after 0.03 s of real time, counted
// from the start, so the hint keeps its pace whatever the frame rate or the game's time scale.
platform::Routine TypingRoutine(platform::ObjectRef<platform::ui::Text> text, std::string value) {
    const std::vector<std::size_t> ends = CharacterEnds(value);
    const float start = platform::Time::RealtimeSinceStartup();
    std::size_t shown = 0;
    if (text) text->SetText("");
    while (shown < ends.size()) {
        const float elapsed = platform::Time::RealtimeSinceStartup() - start;
        // A hair of slack so that 15 waits of 0.03 s land on 0.45 s despite float rounding.
        const auto due =
            static_cast<std::size_t>((elapsed + 1e-4f) / TutorialController::kTypingInterval) + 1;
        const std::size_t count = std::min(due, ends.size());
        if (count > shown) {
            shown = count;
            if (!text) co_return;
            text->SetText(value.substr(0, ends[shown - 1]));
        }
        if (shown < ends.size()) co_await platform::NextFrame{};
    }
}

platform::GameObject* ObjectOf(const TutorialController::Target& target) {
    return target ? &target->gameObject() : nullptr;
}

// The hole takes the target's shape and rectangle as it stands at its own scale of 1, so that a
// zoom running on its scale ends exactly on the target.
void FitHole(platform::ui::HoleMask& hole, platform::ui::RectTransform& target) {
    const auto* image = target.gameObject().GetComponent<platform::ui::Image>();
    hole.SetShape(image ? image->sprite() : nullptr);
    hole.fitTarget = &target;
    const glm::vec3 zoom = hole.transform().LocalScale();
    hole.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    hole.Fit();
    hole.transform().SetLocalScale(zoom);
}

}  // namespace

TutorialData* TutorialController::Data() {
    DataManager* data = DataManager::Singleton();
    return data ? data->Guideline.get() : nullptr;
}

void TutorialController::Awake() {
    _imgUnmask1 = Unmask_1 ? Unmask_1->HoleImage() : nullptr;
    _imgUnmask2 = Unmask_2 ? Unmask_2->HoleImage() : nullptr;
}

bool TutorialController::IsShown() const {
    return gameObject().ActiveInHierarchy();
}

bool TutorialController::Execute() {
    return Show({TutorialCheckpoint::FIRST_PLAY, &TargetBattle, nullptr, nullptr});
}

bool TutorialController::ExecuteDodge() {
    return Show({TutorialCheckpoint::DODGE, &TargetDodgeLeft, &TargetDodgeRight, kHintDodge});
}

bool TutorialController::ExecuteDefend() {
    return Show({TutorialCheckpoint::DEFEND, &TargetDefend, nullptr, kHintDefend});
}

bool TutorialController::ExecuteAttack() {
    return Show({TutorialCheckpoint::ATTACK, &TargetAttackLeft, &TargetAttackRight, kHintAttack});
}

bool TutorialController::ExecuteUnlockCrate() {
    return Show({TutorialCheckpoint::UNLOCK_CRATE, &TargetUnlockCrate, nullptr, nullptr, true});
}

bool TutorialController::ExecuteReceiveCrate() {
    return Show({TutorialCheckpoint::RECEIVE_CRATE, &TargetOpenCrate, nullptr, nullptr, true});
}

bool TutorialController::ExecuteOpenCrate() {
    const TutorialData* data = Data();
    // The slot stays pointed at while either crate checkpoint is open; the step's own
    // checkpoint is the first one still open.
    const TutorialCheckpoint open = data && data->IsPass(TutorialCheckpoint::UNLOCK_CRATE)
                                        ? TutorialCheckpoint::RECEIVE_CRATE
                                        : TutorialCheckpoint::UNLOCK_CRATE;
    return Show({open, &TargetSlotCrate, nullptr, nullptr});
}

bool TutorialController::ExecuteLootBox() {
    return Show({TutorialCheckpoint::OPEN_LOOT_BOX, &TargetLootBox, nullptr, nullptr});
}

bool TutorialController::ExecuteOpenLootBox() {
    return Show({TutorialCheckpoint::OPEN_LOOT_BOX, &TargetOpenLootBox, nullptr, nullptr});
}

void TutorialController::GuideHomeReturn(bool firstSlotHoldsCrate) {
    // The home guides past the battle only once the player has been into one.
    const TutorialData* tutorial = Data();
    if (!tutorial || !tutorial->IsPass(TutorialCheckpoint::FIRST_PLAY)) return;
    if (firstSlotHoldsCrate && ExecuteOpenCrate()) return;
    if (!ExecuteLootBox()) return;
    // Topped up, never set: a player who came back richer keeps what they own.
    DataManager* data = DataManager::Singleton();
    if (data && data->Gold() < kSimpleLootBoxGold) data->SetGold(kSimpleLootBoxGold);
}

bool TutorialController::Show(const Step& step) {
    const TutorialData* data = Data();
    if (!data || data->IsPass(step.checkpoint)) return false;
    // A step without its widget would leave a dark screen with nothing to press.
    if (!*step.first || (step.second && !*step.second)) {
        platform::Debug::LogWarning("tutorial: the widget of step " +
                                    platform::EnumToString(step.checkpoint) +
                                    " is not in the scene; the step is skipped");
        return false;
    }
    if (!Unmask_1) {
        platform::Debug::LogError("tutorial: the overlay has no hole; no step can show");
        return false;
    }
    const bool wasShown = IsShown();
    if (Unmask_2) {
        // One-hole steps hide the second hole: a step shown over a two-hole one would otherwise
        // keep exposing a widget that has nothing to do with it.
        Unmask_2->gameObject().SetActive(step.second != nullptr);
        if (step.second && wasShown && _imgUnmask2 && _imgUnmask1) {
            // Joining a shown overlay, the second hole takes the first one's state.
            _imgUnmask2->SetRaycastTarget(_imgUnmask1->RaycastTarget());
            Unmask_2->fitOnLateUpdate = Unmask_1->fitOnLateUpdate;
        }
    }
    SetPlaneDistance(step.overCratePopup);
    gameObject().SetActive(true);

    FitHole(*Unmask_1, **step.first);
    if (step.second && Unmask_2) FitHole(*Unmask_2, **step.second);
    if (step.hint) {
        PrepareBattleStep(step);
    } else if (TxtGuide) {
        TxtGuide->StopAllCoroutines();
        TxtGuide->gameObject().SetActive(false);
    }
    return true;
}

void TutorialController::PrepareBattleStep(const Step& step) {
    if (GameplayUIRaycaster) GameplayUIRaycaster->SetEnabled(true);
    // The exposed controls must take the player's press while the battle waits for it: a
    // cooldown counted in game time would never end in the frozen battle, and a panel caught
    // mid-fade by the freeze would never open for touches again.
    for (const Target* target : {step.first, step.second}) {
        platform::GameObject* control = target ? ObjectOf(*target) : nullptr;
        if (!control) continue;
        if (auto* hold = control->GetComponent<UI::HoldControl>()) hold->StartCooldown(0.0f);
        for (platform::Transform* t = &control->transform(); t; t = t->Parent()) {
            if (auto* group = t->gameObject().GetComponent<platform::ui::CanvasGroup>()) {
                group->SetInteractable(true);
                group->SetBlocksRaycasts(true);
            }
        }
    }
    platform::Time::SetTimeScale(0.0f);
    ShowGuideText(TxtGuide.Get(), step.hint);
}

void TutorialController::SetPlaneDistance(bool overCratePopup) {
    platform::ui::Canvas* canvas = _canvas.Get();
    if (!canvas) return;
    if (!scenePlaneDistance_) scenePlaneDistance_ = canvas->planeDistance;
    canvas->planeDistance = overCratePopup ? kCratePlaneDistance : *scenePlaneDistance_;
}

void TutorialController::OnEnable() {
    StartZoom();
}

void TutorialController::SetHolesCatchTouches(bool catchTouches) {
    for (platform::ui::HoleMask* hole : {Unmask_1.Get(), Unmask_2.Get()}) {
        if (!hole || !hole->gameObject().ActiveSelf()) continue;
        if (platform::ui::Image* image = hole->HoleImage()) image->SetRaycastTarget(catchTouches);
        hole->fitOnLateUpdate = !catchTouches;
    }
}

// The holes close in from far beyond the screen onto their targets, in unscaled time so that
// they also arrive while the battle is frozen; touches on them wait for the arrival.
void TutorialController::StartZoom() {
    SetHolesCatchTouches(true);
    zooming_ = true;
    const platform::ObjectRef<TutorialController> self(this);
    const glm::vec3 from{kZoomFromScale, kZoomFromScale, 1.0f};
    const glm::vec3 to{1.0f, 1.0f, 1.0f};
    if (Unmask_1) {
        AnimationExtensions::DOKill(*Unmask_1);
        AnimationExtensions::DOScale(*Unmask_1, from, to)
            ->SetDuration(kZoomSeconds)
            .SetUnscaleTime()
            .OnComplete([self] {
                if (!self) return;
                self->zooming_ = false;
                self->SetHolesCatchTouches(false);
            })
            .Play();
    }
    if (Unmask_2 && Unmask_2->gameObject().ActiveSelf()) {
        AnimationExtensions::DOKill(*Unmask_2);
        AnimationExtensions::DOScale(*Unmask_2, from, to)
            ->SetDuration(kZoomSeconds)
            .SetUnscaleTime()
            .Play();
    }
}

void TutorialController::Deactivate(TutorialCheckpoint checkpoint) {
    End(&checkpoint);
}

void TutorialController::Deactivate() {
    End(nullptr);
}

void TutorialController::End(const TutorialCheckpoint* record) {
    if (!IsShown()) return;
    gameObject().SetActive(false);
    if (TxtGuide) TxtGuide->gameObject().SetActive(false);
    if (Unmask_2 && Unmask_2->gameObject().ActiveSelf()) Unmask_2->gameObject().SetActive(false);
    zooming_ = false;
    TutorialData* data = Data();
    if (record && data) data->Save(*record);
    if (GameplayUIRaycaster) GameplayUIRaycaster->SetEnabled(data && data->IsPassGuideGameplay());
}

void TutorialController::ShowGuideText(platform::ui::Text* text, std::string value) {
    if (!text) return;
    text->gameObject().SetActive(true);
    // One hint at a time: a routine still typing the previous hint would write over this one.
    text->StopAllCoroutines();
    text->StartCoroutine(
        TypingRoutine(platform::ObjectRef<platform::ui::Text>(text), std::move(value)));
}

}  // namespace QuorvaneFighter::Scripts::Tutorial
