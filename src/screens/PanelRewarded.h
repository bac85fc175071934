#pragma once
// The reward screen: presents rewards that are already in the profile. A crate or loot box
// drops in; once the counter shows (0.5 s later) each tap opens the box again and reveals the
// next card, a tap during a card finishes it, the skip button jumps to the summary. The summary
// pops in the item cards, then the gold and gem totals; once they are in, a tap hides the
// screen, which raises OnClose. Direct rewards go to the summary at once. It never changes the
// profile.
//
// Scene contract: the screen's object holds everything; the tap target calls OnPress, the skip
// button is the child "btnOpenImmediately", the first child of ContentItems is the card
// template (children "Frame", "Icon", "txtName", "txtAmount"), ContentCurrency has "txtGold"
// and "txtGem". The card's animator raises "Done" on RewardAnimationCb at the end of each show.
#include <deque>
#include <memory>
#include <vector>

#include "framework/collections/InternalPool.h"
#include "framework/extensions/AnimationEventCallback.h"
#include "platform/anim/Animator.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/RewardedModel.h"
#include "screens/PanelRewardedCard.h"
#include "screens/treasure/TreasureSwitchable.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelRewarded : public platform::Component {
  public:
    enum class BoxType { LOOT_BOX = 0, CRATE = 1 };
    enum class ShowingState { NONE = 0, SHOWING = 1, SUMMARY = 2, DONE = 3 };

    using Rewards = std::vector<Models::Data::RewardedModelPtr>;

    static constexpr float kTickerDelay = 0.5f;
    // Between two pops of the summary (in the tween's own cycles) and before DONE (seconds).
    static constexpr float kSummaryStep = 0.35f;
    static constexpr float kSummaryPopDuration = 0.5f;
    static constexpr float kFlickDuration = 0.2f;
    static constexpr float kFlickScale = 1.3f;

    platform::ObjectRef<platform::Transform> CrateHolder;
    platform::ObjectRef<platform::ui::RectTransform> CrateLocation;
    platform::ObjectRef<platform::anim::Animator> LootBox;
    platform::ObjectRef<platform::render::SkinnedMeshRenderer> LootBoxRenderer;
    platform::ObjectRef<platform::render::SkinnedMeshRenderer> LootBoxGlow;
    // Our loot box keeps its lid apart from its body so the lid can swing; it takes the box
    // material like the body.
    std::vector<platform::ObjectRef<platform::render::MeshRenderer>> LootBoxParts;
    platform::ObjectRef<Switchable::TreasureSwitchable> LootBoxSwitchable;
    platform::ObjectRef<platform::anim::Animator> Crate;
    std::vector<platform::ObjectRef<platform::render::MeshRenderer>> CrateRenderers;
    platform::ObjectRef<platform::render::SkinnedMeshRenderer> CrateGlow;
    platform::ObjectRef<Switchable::TreasureSwitchable> CrateSwitchable;
    platform::ObjectRef<platform::Transform> Ticker;
    platform::ObjectRef<platform::ui::Text> txtTicker;
    platform::ObjectRef<platform::anim::Animator> Reward;
    platform::ObjectRef<platform::ui::Image> Frame;
    platform::ObjectRef<platform::ui::Image> Background;
    platform::ObjectRef<platform::ui::Image> Icon;
    platform::ObjectRef<platform::ui::Image> Glow;
    platform::ObjectRef<platform::ui::Text> txtName;
    platform::ObjectRef<platform::ui::Text> txtAmount;
    platform::ObjectRef<platform::ui::Text> TxtFragment;
    platform::ObjectRef<platform::ui::Slider> SldFragment;
    platform::ObjectRef<platform::GameObject> TextNewItem;
    platform::ObjectRef<Helpers::AnimationEventCallback> RewardAnimationCb;
    platform::ObjectRef<Switchable::RewardUISwitchable> RewardSwitchable;
    platform::ObjectRef<platform::Transform> Summary;
    platform::ObjectRef<platform::ui::RectTransform> ContentItems;
    platform::ObjectRef<platform::ui::RectTransform> ContentCurrency;

    // Raised once each time the screen is hidden.
    platform::Event<> OnClose;

    // `currentBox` = crate type − 1.
    void OpenCrate(int currentBox, Rewards rewards);
    // `currentBox` = the loot box type.
    void OpenLootBox(int currentBox, Rewards rewards);
    void OpenRewardNow(Rewards rewards);

    void OnPress();
    void OpenImmediately();
    void OnSummaryRewards();
    void FlickTicker();
    void ShowRewardDone();
    void SwitchCrateMethod(const Models::UI::TreasureUI& option);
    void SwitchLootBoxMethod(const Models::UI::TreasureUI& option);
    void SwitchRewardMethod(const Models::UI::RewardSwitchUI& option);

    ShowingState State() const { return _state; }
    BoxType ShownBox() const { return _boxType; }
    int Queued() const { return static_cast<int>(_rewardQueue.size()); }
    platform::ui::Button* SkipButton() const { return _btnOpenImmediately.Get(); }
    int SummaryCardCount() const { return _rewardItemPool ? _rewardItemPool->CountActive() : 0; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void OpenWithBox(BoxType box, int currentBox, Rewards rewards);
    void Sort(const Rewards& rewards);
    void Reveal(const Models::Data::RewardedModelPtr& reward);
    void PopIn(platform::Transform& target, int order);
    void Close();
    void PlaceBoxes();
    platform::anim::Animator* ShownModel() const;

    BoxType _boxType = BoxType::CRATE;
    platform::ObjectRef<platform::ui::Button> _btnOpenImmediately;
    std::unique_ptr<BaseFeatures::InternalPool<platform::Transform>> _rewardItemPool;
    ShowingState _state = ShowingState::NONE;
    std::deque<Models::Data::RewardedModelPtr> _rewardQueue;
    Rewards _rewardedItems;
    Rewards _rewardedCurrencies;

    platform::Subscription switchCrate_;
    platform::Subscription switchLootBox_;
    platform::Subscription switchReward_;
    platform::Subscription rewardDone_;
};

}  // namespace QuorvaneFighter::Scripts::UI
