/*
 * Plays a reward opening as a small state machine moved on by taps, the card's done event and
 * scheduled calls. Sort puts the rewards in a queue for the reveals and, in parallel, in two lists
 * for the summary, so draining the queue takes nothing from the summary. Reveal fills in an option
 * of the reward switchable, and the Switch methods, subscribed to onSwitchGUI, copy it into the
 * widgets. Subscriptions, timers and lists last for one opening: OnDisable runs Close, which drops
 * them all before OnClose is raised.
 */
#include "screens/PanelRewarded.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/DebugExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/core/EnumTraits.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectWorld.h"
#include "screens/UIController.h"
#include "screens/treasure/HashTreasure.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::DebugExtensions;
using BaseFeatures::PresetCurves;
using BaseFeatures::TransformExtensions;
using Definition::Enums::RewardType;
using Models::Data::RewardedModelPtr;
using Models::UI::RewardSwitchUI;
using Models::UI::TreasureUI;

// How the boxes are turned toward the camera: a little from above and from the right, so the
// lid and two faces show.
constexpr glm::vec3 kBoxViewEuler{-18.0f, 24.0f, 0.0f};
// A box turned so fills its anchor when it is this much of the anchor's height.
constexpr float kBoxSizeOfAnchor = 0.62f;

void SetShown(platform::GameObject* o, bool shown) {
    if (o && o->ActiveSelf() != shown) o->SetActive(shown);
}
void SetShown(platform::Component* c, bool shown) {
    if (c) SetShown(&c->gameObject(), shown);
}
// Reads the object's own flag, so an active child under a hidden parent still counts as shown.
bool IsShown(const platform::Component* c) {
    return c && c->gameObject().ActiveSelf();
}

// A missing child and a child without the component both give nullptr, so callers need a single
// test.
template <typename T>
T* Child(platform::Transform& parent, const char* name) {
    platform::Transform* t = parent.Find(name);
    return t ? t->GetComponent<T>() : nullptr;
}

// Reveal uses the type as an index into AllOptions; this test together with its size check keeps
// that index valid.
bool IsKnownType(RewardType type) {
    return type == RewardType::COMMON_CARD || type == RewardType::GOLD || type == RewardType::GEM;
}

std::string Amount(int amount) {
    return fmt::format("x{}", amount);
}

}  // namespace

void PanelRewarded::Awake() {
    _btnOpenImmediately = TransformExtensions::FindDeepChilds<platform::ui::Button>(
        &transform(), "btnOpenImmediately");
    if (auto* button = _btnOpenImmediately.Get()) {
        BaseFeatures::ButtonExtensions::SetAction(button, [this] { OpenImmediately(); });
    }
    platform::ui::RectTransform* items = ContentItems.Get();
    // Without a template the pool stays null and OnSummaryRewards skips the cards but still lists
    // the currency totals.
    if (items && items->ChildCount() > 0) {
        _rewardItemPool =
            std::make_unique<BaseFeatures::InternalPool<platform::Transform>>(items->GetChild(0));
    } else {
        platform::Debug::LogError(
            "PanelRewarded: ContentItems has no card template; the summary "
            "will list no item cards");
    }
}

void PanelRewarded::OpenCrate(int currentBox, Rewards rewards) {
    OpenWithBox(BoxType::CRATE, currentBox, std::move(rewards));
}

void PanelRewarded::OpenLootBox(int currentBox, Rewards rewards) {
    OpenWithBox(BoxType::LOOT_BOX, currentBox, std::move(rewards));
}

// Appends to the queue and lists without clearing them, so they must be empty beforehand or the
// rewards add up with those of the last opening. Three cards, one gold reward and a card of amount
// 0 give a queue of 4, 3 items and 1 currency. Null entries are dropped here, which is why later
// code uses the pointers untested.
void PanelRewarded::Sort(const Rewards& rewards) {
    for (const RewardedModelPtr& reward : rewards) {
        if (!reward) continue;
        // A fragment split can end in a share of nothing: a card reading "x0" promises the
        // player a reward that is not there.
        if (reward->Type == RewardType::COMMON_CARD && reward->Amount <= 0) continue;
        _rewardQueue.push_back(reward);
        (reward->Type == RewardType::COMMON_CARD ? _rewardedItems : _rewardedCurrencies)
            .push_back(reward);
    }
}

void PanelRewarded::OpenWithBox(BoxType box, int currentBox, Rewards rewards) {
    _boxType = box;
    Sort(rewards);

    // An opening that follows another without a close in between must not subscribe twice.
    Switchable::TreasureSwitchable* switchable =
        box == BoxType::CRATE ? CrateSwitchable.Get() : LootBoxSwitchable.Get();
    // A reference, so the assignment below stores the handle in the member that belongs to this
    // kind of box.
    platform::Subscription& switchBox = box == BoxType::CRATE ? switchCrate_ : switchLootBox_;
    if (switchable && !switchBox) {
        switchBox = switchable->onSwitchGUI.Subscribe([this, box](const TreasureUI& option) {
            box == BoxType::CRATE ? SwitchCrateMethod(option) : SwitchLootBoxMethod(option);
        });
    }
    if (auto* cards = RewardSwitchable.Get(); cards && !switchReward_) {
        switchReward_ = cards->onSwitchGUI.Subscribe(
            [this](const RewardSwitchUI& option) { SwitchRewardMethod(option); });
    }
    if (auto* callback = RewardAnimationCb.Get(); callback && !rewardDone_) {
        rewardDone_ = callback->onDone.Subscribe([this] { ShowRewardDone(); });
    }
    // Comes after the subscriptions because the materials for the chosen box arrive through
    // onSwitchGUI; a switch made earlier would have no listener to apply them.
    if (switchable) switchable->Switch(currentBox);

    gameObject().SetActive(true);
    if (platform::anim::Animator* model = ShownModel()) {
        SetShown(model, true);
        model->Play(HashTreasure::Intro, 0, 0);
    }

    platform::Transform* ticker = Ticker.Get();
    if (!ticker || ticker->gameObject().ActiveSelf()) return;
    // The number is written before the counter appears, so it never comes up with the count of an
    // earlier opening.
    if (auto* text = txtTicker.Get()) text->SetText(std::to_string(Queued()));
    platform::ObjectRef<PanelRewarded> self(this);
    // Scheduled on the ticker's object, the same one Close cancels on. Until this fires OnPress
    // reveals nothing, as it waits for the counter to be shown.
    AnimationExtensions::DOSchedule(
        *ticker,
        [self] {
            if (!self) return;
            SetShown(self->Ticker.Get(), true);
            SetShown(self->_btnOpenImmediately.Get(), true);
        },
        kTickerDelay);
}

// Needs no box and no switchable subscription: the summary reads the lists that Sort fills and
// takes no notice of _boxType.
void PanelRewarded::OpenRewardNow(Rewards rewards) {
    Sort(rewards);
    gameObject().SetActive(true);
    OpenImmediately();
}

void PanelRewarded::OnPress() {
    // Done before the state is looked at, so even a tap that reveals nothing withdraws the skip
    // button; a tap before the counter shows does not stop the schedule from bringing it up later.
    SetShown(_btnOpenImmediately.Get(), false);
    switch (_state) {
        case ShowingState::DONE:
            // Hiding the object leads through OnDisable to Close, which resets the state and
            // empties the lists.
            gameObject().SetActive(false);
            return;
        case ShowingState::SHOWING:
            // This tap only finishes the current card and sets NONE itself, without waiting for
            // the done event. With two rewards and quick taps, the first reveals, the second
            // finishes, the third and fourth do the same for the other card, and the fifth opens
            // the summary.
            if (platform::anim::Animator* model = ShownModel())
                model->Play(HashTreasure::Idle, 0, 0);
            if (auto* card = Reward.Get()) card->Play(HashReward::ShowImmediate, 0, 0);
            _state = ShowingState::NONE;
            return;
        case ShowingState::SUMMARY:
            // Taps are ignored while the summary pops in; its schedule moves the state on to DONE.
            return;
        case ShowingState::NONE:
            break;
    }
    if (!IsShown(Ticker.Get())) return;
    SetShown(Reward.Get(), true);
    if (_rewardQueue.empty()) {
        // Must be set before the call: a short summary sets DONE itself, and writing SUMMARY
        // afterwards would undo that and leave the screen ignoring taps.
        _state = ShowingState::SUMMARY;
        OnSummaryRewards();
        return;
    }
    // A copy of the pointer, not a reference, because pop_front destroys the queue's own entry
    // while Reveal still needs the reward.
    const RewardedModelPtr next = _rewardQueue.front();
    _rewardQueue.pop_front();
    Reveal(next);
}

void PanelRewarded::Reveal(const RewardedModelPtr& m) {
    Switchable::RewardUISwitchable* cards = RewardSwitchable.Get();
    const auto type = static_cast<std::size_t>(m->Type);
    if (cards && IsKnownType(m->Type) && type < cards->AllOptions.size()) {
        if (m->Type == RewardType::COMMON_CARD) {
            // The card's details go to entry 0 and its amount to the entry numbered by its type,
            // so COMMON_CARD must have the value 0 for both to land in the same option.
            RewardSwitchUI& item = cards->AllOptions[0];
            item.IdItem = m->GetMatchId();
            item.Icon = m->GetMatchIcon();
            item.Name = m->GetMatchName() + "\n<color=#8982AD>普通</color>";
            item.FragmentReceipt = m->GetFragmentReceipt();
            item.FragmentRequire = m->GetFragmentRequire();
        }
        cards->AllOptions[type].Amount = m->Amount;
    }
    SetShown(TextNewItem.Get(), m->IsNewItem());
    // The option has to be complete by now, since SwitchRewardMethod copies the amount, texts and
    // fragment counts from it.
    if (cards) cards->Switch(static_cast<int>(m->Type));
    _state = ShowingState::SHOWING;
    // The reward has already left the queue, so the counter shows what is still to come: 4 queued,
    // then 3 at the first reveal.
    FlickTicker();

    const bool crate = _boxType == BoxType::CRATE;
    if (platform::anim::Animator* model = ShownModel()) model->Play(HashTreasure::Opening, 0, 0);
    if (auto* card = Reward.Get()) {
        card->Play(crate ? HashReward::OpenCrate : HashReward::OpenLootBox, 0, 0);
    }
}

void PanelRewarded::ShowRewardDone() {
    _state = ShowingState::NONE;
}

void PanelRewarded::FlickTicker() {
    platform::Transform* ticker = Ticker.Get();
    if (auto* text = txtTicker.Get()) text->SetText(std::to_string(Queued()));
    if (!ticker) return;
    // Ends a flick still running from the previous reveal, so two tweens do not write the same
    // scale.
    AnimationExtensions::DOKill(*ticker);
    AnimationExtensions::DOScale(*ticker, glm::vec3(1), glm::vec3(kFlickScale))
        ->SetDuration(kFlickDuration)
        .SetCurve(PresetCurves::PingPong())
        .Play();
}

// Leaves the queue as it is: rewards not yet revealed are in the summary lists anyway, and Close
// clears the queue.
void PanelRewarded::OpenImmediately() {
    SetShown(_btnOpenImmediately.Get(), false);
    _state = ShowingState::SUMMARY;
    OnSummaryRewards();
}

void PanelRewarded::PopIn(platform::Transform& target, int order) {
    // The tween writes nothing during its delay, so the view would stand at full size until
    // its turn.
    target.SetLocalScale(glm::vec3(0));
    // The delay grows with the order: 0 starts at once, 3 waits 3 * 0.35 = 1.05.
    AnimationExtensions::DOScale(target, glm::vec3(0), glm::vec3(1))
        ->SetCurve(PresetCurves::OutBounce())
        .SetDelay(static_cast<float>(order) * kSummaryStep)
        .SetDuration(kSummaryPopDuration)
        .Play();
}

void PanelRewarded::OnSummaryRewards() {
    SetShown(Ticker.Get(), false);
    SetShown(Crate.Get(), false);
    SetShown(LootBox.Get(), false);
    SetShown(Reward.Get(), false);
    SetShown(Summary.Get(), true);

    const Switchable::RewardUISwitchable* cards = RewardSwitchable.Get();
    const platform::render::SpritePtr itemFrame =
        cards && !cards->AllOptions.empty() ? cards->AllOptions[0].Frame : nullptr;
    // One counter numbers the pops across cards and totals: two cards, gold and gems get 0, 1, 2
    // and 3.
    int next = 0;
    // What the summary lists goes to the log too, so a run can be checked against the profile.
    std::string shown;
    if (_rewardItemPool && ContentItems) {
        for (const RewardedModelPtr& item : _rewardedItems) {
            platform::Transform* view = _rewardItemPool->GetPool(ContentItems.Get());
            if (auto* frame = Child<platform::ui::Image>(*view, "Frame"))
                frame->SetSprite(itemFrame);
            if (auto* icon = Child<platform::ui::Image>(*view, "Icon")) {
                icon->SetSprite(item->GetMatchIcon());
            }
            if (auto* name = Child<platform::ui::Text>(*view, "txtName")) {
                name->SetText(item->GetMatchName());
            }
            if (auto* amount = Child<platform::ui::Text>(*view, "txtAmount")) {
                amount->SetText(Amount(item->Amount));
            }
            shown += fmt::format("{} {}, ", platform::EnumToString(item->GetMatchId()),
                                 Amount(item->Amount));
            PopIn(*view, next++);
        }
    }

    // Summed in long long, so several large int amounts do not overflow.
    long long gold = 0, gem = 0;
    for (const RewardedModelPtr& currency : _rewardedCurrencies) {
        if (currency->Type == RewardType::GOLD) gold += currency->Amount;
        if (currency->Type == RewardType::GEM) gem += currency->Amount;
    }
    const auto total = [&](const char* name, const char* label, long long amount) {
        platform::ui::RectTransform* row = ContentCurrency.Get();
        platform::ui::Text* text = row ? Child<platform::ui::Text>(*row, name) : nullptr;
        // A total of zero, or one without a text, stays hidden and takes no number, so it leaves
        // no gap in the pop order.
        if (amount <= 0 || !text) return;
        text->SetText(std::to_string(amount));
        SetShown(text, true);
        PopIn(text->transform(), next++);
        shown += fmt::format("{} {}, ", label, amount);
    };
    total("txtGold", "gold", gold);
    total("txtGem", "gems", gem);
    // Cuts the trailing comma and space. The size test matters because 0 - 2 would wrap to a huge
    // unsigned length when nothing was listed.
    if (shown.size() >= 2) shown.resize(shown.size() - 2);
    platform::Debug::Log("reward summary: " + (shown.empty() ? std::string("nothing") : shown));

    // Counts the steps between pops: two cards and gold give next = 3 and a wait of 2 * 0.35 =
    // 0.7. One entry gives 0 and none gives -0.35, so in both cases the screen is DONE at once.
    const float untilDone = static_cast<float>(next - 1) * kSummaryStep;
    if (untilDone <= 0.0f) {
        _state = ShowingState::DONE;
        return;
    }
    platform::ObjectRef<PanelRewarded> self(this);
    // Scheduled on the screen's own object, where Close cancels it; the state test keeps a late
    // call from overriding a state set meanwhile.
    AnimationExtensions::DOSchedule(
        gameObject(),
        [self] {
            if (self && self->_state == ShowingState::SUMMARY) self->_state = ShowingState::DONE;
        },
        untilDone);
}

void PanelRewarded::SwitchCrateMethod(const TreasureUI& option) {
    for (auto& renderer : CrateRenderers) {
        if (renderer) renderer->SetSharedMaterial(option.BoxMaterial);
    }
    if (CrateGlow) CrateGlow->SetSharedMaterial(option.GlowMaterial);
}

void PanelRewarded::SwitchLootBoxMethod(const TreasureUI& option) {
    // The main renderer takes two materials in a fixed order, box first and glow second, while the
    // separate parts take the box material alone.
    if (LootBoxRenderer)
        LootBoxRenderer->SetSharedMaterials({option.BoxMaterial, option.GlowMaterial});
    for (auto& renderer : LootBoxParts) {
        if (renderer) renderer->SetSharedMaterial(option.BoxMaterial);
    }
    if (LootBoxGlow) LootBoxGlow->SetSharedMaterial(option.GlowMaterial);
}

void PanelRewarded::SwitchRewardMethod(const RewardSwitchUI& option) {
    if (Background) Background->SetSprite(option.Frame);
    if (Icon) Icon->SetSprite(option.Icon);
    if (txtName) {
        txtName->SetText(option.Name);
        txtName->SetColor(option.MainColor);
    }
    if (txtAmount) txtAmount->SetText(Amount(option.Amount));
    if (Glow) {
        Glow->SetColor(option.MainColor);
        // Only a RectTransform has a size delta; with another kind of transform the glow keeps its
        // size and just takes the color.
        if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&Glow->transform())) {
            rect->SetSizeDelta(option.GlowSize);
        }
    }
    if (Frame) Frame->SetEnabled(option.IsActiveFragment);
    SetShown(SldFragment.Get(), option.IsActiveFragment);
    // Options without fragments stop here, with the slider hidden and its old values untouched.
    if (!option.IsActiveFragment) return;
    if (auto* slider = SldFragment.Get()) {
        // The maximum goes first for the sake of a slider that clamps: with 10 left from the last
        // card, a value of 15 out of 20 would be cut to 10.
        slider->SetMaxValue(static_cast<float>(option.FragmentRequire));
        slider->SetValue(static_cast<float>(option.FragmentReceipt));
    }
    if (TxtFragment) {
        // Equal counts are enough, so 9/10 is red and 10/10 is lime. The trailing underscore is
        // there because short is a keyword.
        const bool short_ = option.FragmentReceipt < option.FragmentRequire;
        TxtFragment->SetText(DebugExtensions::AddColor(
            fmt::format("{}/{}", option.FragmentReceipt, option.FragmentRequire),
            short_ ? "red" : "lime"));
    }
}

platform::anim::Animator* PanelRewarded::ShownModel() const {
    return _boxType == BoxType::CRATE ? Crate.Get() : LootBox.Get();
}

// The boxes stand on their anchor, sized to it and turned toward the camera that sees the
// screen's canvas.
void PanelRewarded::PlaceBoxes() {
    platform::Transform* holder = CrateHolder.Get();
    const platform::ui::RectTransform* anchor = CrateLocation.Get();
    if (!holder || !anchor) return;
    holder->SetPosition(platform::ui::WorldPosition(*anchor));
    const platform::ui::Canvas* canvas = platform::ui::Canvas::RootOf(anchor->gameObject());
    const platform::render::Camera* camera = canvas ? canvas->ViewCamera() : nullptr;
    if (!camera) return;
    const float d = canvas->planeDistance;
    // The world distance between the middle of the anchor's bottom edge and the middle of its top
    // edge, taken at the canvas's plane distance. A height of 5 gives a scale of 5 * 0.62 = 3.1.
    const float height =
        glm::distance(platform::ui::RectPointToWorld(*anchor, {0.5f, 0}, *camera, d),
                      platform::ui::RectPointToWorld(*anchor, {0.5f, 1}, *camera, d));
    holder->SetLocalScale(glm::vec3(height * kBoxSizeOfAnchor));
    // With the camera's rotation on the left, the fixed tilt is measured from the camera's axes,
    // so the same faces show whichever way the camera points. Swapping the factors would change
    // that.
    holder->SetRotation(camera->transform().Rotation() *
                        platform::QuaternionFromEuler(kBoxViewEuler));
}

void PanelRewarded::OnEnable() {
    PlaceBoxes();
    // Paired with SetActiveMap at the end of Close.
    if (UIController* ui = UIController::Singleton()) ui->SetDeactivateMap();
}

void PanelRewarded::Update() {
    platform::ui::RectTransform* items = ContentItems.Get();
    platform::ui::RectTransform* row = ContentCurrency.Get();
    if (!items || !row || !items->gameObject().ActiveInHierarchy()) return;
    // Keeps the currency row right below the item list as the list's height changes: items at y =
    // -100 and 400 high put the row at y = -500.
    row->SetAnchoredPosition(items->AnchoredPosition() -
                             glm::vec2(0, platform::ui::RectSize(*items).y));
}

void PanelRewarded::OnDisable() {
    Close();
}

void PanelRewarded::Close() {
    // A screen hidden from outside before its counter or its DONE came must not let them land
    // on the next opening.
    AnimationExtensions::CancelSchedule(gameObject());
    if (Ticker) AnimationExtensions::CancelSchedule(*Ticker);
    _state = ShowingState::NONE;
    SetShown(LootBox.Get(), false);
    SetShown(Crate.Get(), false);
    SetShown(Summary.Get(), false);
    // Both totals are hidden again because the summary only ever shows them; otherwise gold from
    // this opening would still stand in a later one that brings none.
    if (platform::ui::RectTransform* row = ContentCurrency.Get()) {
        SetShown(Child<platform::ui::Text>(*row, "txtGold"), false);
        SetShown(Child<platform::ui::Text>(*row, "txtGem"), false);
    }
    if (_rewardItemPool) _rewardItemPool->DeSpawnAll();
    _rewardQueue.clear();
    _rewardedItems.clear();
    _rewardedCurrencies.clear();
    if (LootBoxSwitchable) LootBoxSwitchable->onSwitchGUI.Unsubscribe(switchLootBox_);
    if (CrateSwitchable) CrateSwitchable->onSwitchGUI.Unsubscribe(switchCrate_);
    if (RewardSwitchable) RewardSwitchable->onSwitchGUI.Unsubscribe(switchReward_);
    if (RewardAnimationCb) RewardAnimationCb->onDone.Unsubscribe(rewardDone_);
    // OpenWithBox subscribes only where a handle is empty, so without this reset the next opening
    // would get no switch or done events.
    switchLootBox_ = switchCrate_ = switchReward_ = rewardDone_ = {};

    // Only a hidden screen has closed. One destroyed while shown (a scene unloading, the game
    // quitting) is disabled still active: its callers and the stage go with it and must not be
    // called back.
    if (gameObject().ActiveInHierarchy() || gameObject().IsDestroyPending()) return;
    // Raised after the state, queue and lists are reset, so a handler finds the screen already
    // emptied.
    if (OnClose.HasSubscribers()) OnClose.Invoke();
    if (UIController* ui = UIController::Singleton()) ui->SetActiveMap();
}

}  // namespace QuorvaneFighter::Scripts::UI
