#pragma once
// The home's crate row: one slot widget per crate record. It redraws the slots from the profile,
// runs their countdowns, opens a crate (the reward is rolled and applied before anything shows)
// and hands the cards to the reward screen, bringing the home back when that closes. The victory
// popup slides the row in and out and refreshes a slot after a won crate flew into it.
#include <functional>
#include <vector>

#include "platform/clock/DateTime.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "profile/CrateModel.h"
#include "profile/definitions/Const.h"
#include "screens/PanelRewarded.h"
#include "screens/crates/SlotCrate.h"
#include "screens/tutorial/TutorialController.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelCrate : public platform::Component {
  public:
    // Where the slot row stands while shown, and where it waits below the screen.
    static constexpr glm::vec2 kShown{0, 296};
    static constexpr glm::vec2 kHidden{0, -256};

    // Scene references.
    platform::ui::RectTransform* SlotContainer = nullptr;
    platform::ObjectRef<PanelRewarded> Rewarded;
    platform::ObjectRef<Tutorial::TutorialController> Guideline;
    platform::GameObject* CanvasHome = nullptr;
    std::vector<SlotCrate*> SlotCrates;

    // The reward pack of a crate type; none for an empty slot, or a stored type the game does
    // not know (such a slot shows as empty and keeps its record).
    static const Definition::Const::CrateRewardPack* PackOf(Definition::Enums::CrateType type);

    void LoadData();
    void CheckModelActiveSelf();
    Models::Data::CrateModel& GetDataCrate(int index);
    void Refresh(int index);
    void ExecuteCountdown(int slotIndex, platform::clock::TimeSpan span);
    // Opens the crate of `slotIndex`; an empty slot is refused with a log line.
    void ClaimReward(int slotIndex);
    void Reactivate();
    void FadeIn(float duration);
    void FadeOut(float duration, std::function<void()> onCompleted);
    // Called by the home after its fade-in: the hand-off to the tutorial's crate and loot box
    // steps once the tutorial overlay is part of the home.
    void FadeInCompleted();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  public:
    // After the tweens of the frame moved the row.
    void LateUpdate() override;

  private:
    SlotCrate* Slot(int index) const;
    void Slide(glm::vec2 from, glm::vec2 to, float duration, std::function<void()> onCompleted);

    platform::Subscription closeSubscription_;
};

}  // namespace QuorvaneFighter::Scripts::UI
