#pragma once
// The guide of a first-time player: a dark overlay with one or two holes over the widgets to use,
// a typed hint, and the battle frozen while a fighting step waits for the player. The overlay never
// decides by itself when a step starts or ends: the screens and fighters call an Execute at their
// moment and Deactivate once the player has acted. Its object is active exactly while a step shows.
#include <optional>
#include <string>

#include "combat/IMatchScreens.h"
#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/HoleMask.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/TutorialData.h"

namespace QuorvaneFighter::Scripts::Tutorial {

class TutorialController : public platform::Component, public Interfaces::ITutorialGuide {
  public:
    using TutorialCheckpoint = TutorialData::TutorialCheckpoint;
    using Target = platform::ObjectRef<platform::ui::RectTransform>;

    static constexpr const char* GUIDE_DODGE = "Dodge the attack of opponent";
    static constexpr const char* GUIDE_DEFEND =
        "Raise your hand in defense at the right time can stun the opponent";
    static constexpr const char* GUIDE_ATTACK = "Drag to aim. Then release finger to attack";
    // The hints the player reads.
    static constexpr const char* kHintDodge = "躲避对手的攻击";
    static constexpr const char* kHintDefend = "在适当的时候举手防守可以击晕对手";
    static constexpr const char* kHintAttack = "拖动以瞄准。然后松开手指进行攻击";

    static constexpr float kZoomSeconds = 0.75f;
    static constexpr float kZoomFromScale = 20.0f;
    static constexpr float kTypingInterval = 0.03f;
    // The popup's crate model stands in front of the scene's own plane distance; the crate
    // popup's steps bring the overlay in front of it.
    static constexpr float kCratePlaneDistance = 15.0f;

    // Scene data.
    platform::ObjectRef<platform::ui::Canvas> _canvas;
    platform::ObjectRef<platform::ui::HoleMask> Unmask_1;
    platform::ObjectRef<platform::ui::HoleMask> Unmask_2;
    platform::ObjectRef<platform::ui::Text> TxtGuide;
    Target TargetBattle, TargetDodgeLeft, TargetDodgeRight, TargetDefend, TargetAttackLeft,
        TargetAttackRight, TargetSlotCrate, TargetUnlockCrate, TargetOpenCrate, TargetLootBox,
        TargetOpenLootBox;
    // The battle HUD's touch input, off while the fighting steps are not all passed.
    platform::ObjectRef<platform::ui::GraphicRaycaster> GameplayUIRaycaster;

    bool Execute();
    bool ExecuteDodge() override;
    bool ExecuteDefend() override;
    bool ExecuteAttack() override;
    bool ExecuteUnlockCrate();
    bool ExecuteReceiveCrate();
    // Shows the crate slot until both crate checkpoints are passed.
    bool ExecuteOpenCrate();
    bool ExecuteLootBox();
    bool ExecuteOpenLootBox();

    // The home's hand-off once it is in and the first battle is behind: the first slot's crate if
    // it holds one, else the loot box, with the gold for one simple box at least.
    void GuideHomeReturn(bool firstSlotHoldsCrate);

    // Ends the shown step and records it; nothing at all (no record) while no step shows.
    void Deactivate(TutorialCheckpoint checkpoint) override;
    // Ends the shown step without recording anything.
    void Deactivate();

    // Shows the widget and types the value into it, replacing what a previous call was typing.
    static void ShowGuideText(platform::ui::Text* text, std::string value);

    bool IsShown() const;
    // The holes are zooming onto their targets; touches on them stop there meanwhile.
    bool IsZooming() const { return zooming_; }

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    struct Step {
        TutorialCheckpoint checkpoint;
        const Target* first;
        const Target* second;  // nullptr: one hole
        const char* hint;      // nullptr: not a fighting step
        bool overCratePopup = false;
    };
    bool Show(const Step& step);
    void End(const TutorialCheckpoint* record);
    void SetPlaneDistance(bool overCratePopup);
    void StartZoom();
    void SetHolesCatchTouches(bool catchTouches);
    void PrepareBattleStep(const Step& step);
    static TutorialData* Data();

    platform::ui::Image* _imgUnmask1 = nullptr;
    platform::ui::Image* _imgUnmask2 = nullptr;
    bool zooming_ = false;
    std::optional<float> scenePlaneDistance_;
};

}  // namespace QuorvaneFighter::Scripts::Tutorial
