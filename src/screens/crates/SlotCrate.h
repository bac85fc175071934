#pragma once
// One crate slot of the home's row: empty, locked (with its unlock time), unlocking (with a live
// countdown and the price of opening it now) or ready. The countdown runs on the remaining-time
// label, so it stops for good when the row is hidden; the row's next refresh starts it again.
#include <string>
#include <vector>

#include "platform/clock/DateTime.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/definitions/RewardEnums.h"
#include "screens/crates/ModelOnAnchor.h"
#include "screens/treasure/TreasureSwitchable.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelCrate;

class SlotCrate : public platform::Component {
  public:
    using CrateType = Definition::Enums::CrateType;

    // Scene references.
    PanelCrate* Controller = nullptr;
    int SlotIndex = 0;
    // The 3-D crate, standing on `Location` every frame, in the look `SwitchableModel` holds
    // per crate type (BASIC, RARE, EXOTIC).
    platform::Transform* CrateModel = nullptr;
    platform::ui::RectTransform* Location = nullptr;
    Switchable::TreasureSwitchable* SwitchableModel = nullptr;
    ModelPose Pose;
    platform::Transform* Lock = nullptr;
    platform::ui::Text* TxtCountdown = nullptr;
    platform::Transform* Remaining = nullptr;
    platform::ui::Text* TxtRemainingTime = nullptr;
    platform::ui::Text* TxtGem = nullptr;
    platform::Transform* Success = nullptr;
    // Our own mark of an empty slot, shown only while the slot holds nothing.
    platform::Transform* EmptyMark = nullptr;

    // Every countdown step: the remaining-time text and the open-now price.
    platform::Event<std::string, int> OnSameDisplayTime;
    // The countdown reached zero.
    platform::Event<> OnComplete;

    void SetModelRender(CrateType type);
    void UpdateModelPosition();
    void CheckModelActiveSelf();
    void HideModel();
    // Starts (or restarts) the countdown from `span`; later steps read the remaining time from
    // the slot's record, so a clock that moved, or game time that stood still, is caught up.
    void ExecuteCountdown(double requireDuration, int requireGem, platform::clock::TimeSpan span);
    void InvokeEventImmediate();

    int CurrentGem() const { return _currentGem; }
    bool IsCountingDown() const;

  private:
    static platform::Routine CountdownProcessing(platform::ObjectRef<SlotCrate> self,
                                                 double requireDuration, int requireGem,
                                                 platform::clock::TimeSpan span);
    // One step: shows the time and price of `span`; false once the crate is due.
    bool ShowStep(double requireDuration, int requireGem, const platform::clock::TimeSpan& span);

    void onSwitchableModel(const Models::UI::TreasureUI& option);

    std::vector<platform::render::MeshRenderer*> _treasureRenderers;
    bool renderersCollected_ = false;
    int _currentGem = 0;
    platform::RoutineHandle countdown_;
};

}  // namespace QuorvaneFighter::Scripts::UI
