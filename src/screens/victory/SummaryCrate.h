#pragma once
// The crate award, the victory's first step. On an ordinary stage the next crate goes into the
// first free slot of the home's crate row, which slides in while the crate flies there; with
// every slot taken the crate is only shown and the player continues. On the phase's box stage a
// better crate is offered to open at once instead, or to leave. Then the lucky spin follows.
// The enemy and stage counters move as soon as the award opens, whatever the player does next.
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/definitions/RewardEnums.h"
#include "screens/crates/ModelOnAnchor.h"
#include "screens/treasure/TreasureSwitchable.h"

namespace QuorvaneFighter::Scripts::UI {

class PopupVictory;

class SummaryCrate {
  public:
    using CrateType = Definition::Enums::CrateType;

    static constexpr float kRowSlideIn = 0.5f;
    static constexpr float kRowSlideOutAfterFlight = 1.0f;
    static constexpr float kRowSlideOutOnContinue = 0.5f;
    static constexpr float kFlightSeconds = 1.0f;
    static constexpr float kFlightRise = 5.0f;  // world units above the crate's start
    static constexpr float kFlightStartScale = 1.25f;
    static constexpr float kFlightEndScale = 0.5f;
    // How much of its anchor's height the crate fills, and its lean and turn to show the lid.
    static constexpr ModelPose kCratePose{0.55f, 20.0f, 35.0f};

    SummaryCrate(PopupVictory& holder, platform::Transform& root);

    void Active();
    // Puts the shown type's look on the crate model, then lets go of the switcher.
    void SwitchCrate(const Models::UI::TreasureUI& option);
    // The offered crate of a box stage: opened at once and revealed by the reward screen.
    void WatchAds();
    void onReceiveRewardAds();
    void NextSpindle();
    void ActiveSpindle();
    void CollectCrateOnClicked(int indexCrate);
    void ContinueOnClicked();

    CrateType BoxType = CrateType::NONE;
    bool IsBoxStage() const { return boxStage_; }
    bool AllSlotsFull() const { return fullSlots_; }

    // The crate's shown size: its scale while it stands, the unit of the flight's scales.
    float CrateFit() const { return fit_; }

  private:
    platform::Transform* _crate() const;
    Switchable::TreasureSwitchable* _switcher() const;
    void StandOnLocation(platform::Transform& crate);
    void SetCrateShown(bool shown);

    PopupVictory& _holder;
    platform::ObjectRef<platform::Transform> _root;
    platform::ObjectRef<platform::ui::Text> _txtDetail;
    platform::ObjectRef<platform::ui::Text> _txtFullSlot;
    platform::ObjectRef<platform::ui::Button> _btnWatchAds;
    platform::ObjectRef<platform::ui::Button> _btnCollect;
    platform::ObjectRef<platform::ui::Button> _btnNoThanks;
    platform::ObjectRef<platform::Transform> _crateLocation;
    bool boxStage_ = false;
    bool fullSlots_ = false;
    bool spinStarted_ = false;
    float fit_ = 1.0f;
    platform::Subscription rewardClosed_;
    platform::Subscription switched_;
};

}  // namespace QuorvaneFighter::Scripts::UI
