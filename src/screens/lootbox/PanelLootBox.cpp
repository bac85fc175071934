/*
 * Runs the loot box shop from opening to close. Awake finds the widgets, remembers where the three
 * models stand and binds the buttons; OnEnable then puts the first box in front, and FadeIn shows
 * the models once the header has arrived. An arrow changes _currentBox, and the switchable's event
 * refills the texts and prices from it. Purchases go through Buy to Reveal, while a rewarded video
 * reaches Reveal directly. Callbacks that may fire late hold an ObjectRef to the screen and test
 * it before use.
 */
#include "screens/lootbox/PanelLootBox.h"

#include <fmt/format.h>

#include "framework/audio/AudioUtilities.h"
#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "profile/DataManager.h"
#include "profile/RewardExtension.h"
#include "profile/definitions/AudioId.h"
#include "profile/definitions/Const.h"
#include "screens/UIController.h"
#include "screens/lootbox/LootBoxTexts.h"
#include "screens/treasure/HashTreasure.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigHandle.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {

using API::Ads::AdsManager;
using API::CloudServices::RemoteConfigHandle;
using BaseFeatures::AnimationExtensions;
using BaseFeatures::PresetCurves;
using BaseFeatures::TransformExtensions;
using Definition::Enums::LootBoxType;
using Definition::Enums::RewardType;
using Helpers::PackKind;
using Helpers::RewardExtension;
using Offer = Models::Data::LootBoxPrice::Offer;

// FadeIn slides from the Out places to the In places and FadeOut goes back, so both share these
// values. The body leaves downwards and the header to the right.
constexpr glm::vec3 kPanelIn{0, 790, 0};
constexpr glm::vec3 kPanelOut{0, -350, 0};
constexpr glm::vec3 kHeaderIn{0, -360, 0};
constexpr glm::vec3 kHeaderOut{1080, -360, 0};
constexpr float kPopDuration = 0.4f;

// Without the profile or the clip the screen simply stays silent.
void PlayUi(Audios::AudioId::UI id) {
    if (!DataManager::Singleton()) return;
    if (auto clip = DataManager::Audios().UIs.Get(id))
        BaseFeatures::AudioUtilities::PlaySound(clip, 1);
}

// The models stand where the scene placed them: 3-D models by local position, flat stand-ins
// under the canvas by anchored position.
glm::vec3 PlaceOf(const platform::Transform& model) {
    if (const auto* rect = dynamic_cast<const platform::ui::RectTransform*>(&model))
        return {rect->AnchoredPosition(), 0};
    return model.LocalPosition();
}

// Writes the same kind of position that PlaceOf reads, so a cached place can be put back
// unchanged. The two must keep the same test for flat models.
void PutAt(platform::Transform& model, const glm::vec3& place) {
    if (auto* rect = dynamic_cast<platform::ui::RectTransform*>(&model)) {
        rect->SetAnchoredPosition({place.x, place.y});
    } else {
        model.SetLocalPosition(place);
    }
}

void MoveTo(platform::Transform& model, const glm::vec3& place, std::function<void()> onDone) {
    // A hidden model would not play the move, nor call back: put it there at once.
    if (!model.gameObject().ActiveInHierarchy()) {
        PutAt(model, place);
        // Here the callback runs before MoveTo returns, so a caller must be ready for it at once.
        if (onDone) onDone();
        return;
    }
    BaseFeatures::AnimationPtr move;
    if (dynamic_cast<platform::ui::RectTransform*>(&model)) {
        move = AnimationExtensions::DOAnchoredMove(model, PlaceOf(model), place);
    } else {
        auto local = AnimationExtensions::DOMove(model, PlaceOf(model), place);
        // PlaceOf gave local positions for both ends, so the move has to work in local space as
        // well.
        local->SetLocal();
        move = local;
    }
    move->SetDuration(PanelLootBox::BOX_MOVING_DUR);
    if (onDone) move->OnComplete(std::move(onDone));
    move->Play();
}

platform::ui::Button* ButtonNamed(platform::Transform& root, const char* name) {
    return TransformExtensions::FindDeepChilds<platform::ui::Button>(&root, name);
}

// The label is the button's descendant named "Text"; a button without one is left as it is.
void SetLabel(platform::ui::Button* button, const std::string& text) {
    if (!button) return;
    auto* label =
        TransformExtensions::FindDeepChilds<platform::ui::Text>(&button->transform(), "Text");
    if (label) label->SetText(text);
}

}  // namespace

void PanelLootBox::Awake() {
    BasePanel::Awake();
    platform::Transform& root = transform();
    _panel = TransformExtensions::FindDeepChilds(&root, "PanelLootBox");
    _header = TransformExtensions::FindDeepChilds(&root, "Header");
    _btnPrevious = ButtonNamed(root, "btnPrevious");
    _btnNext = ButtonNamed(root, "btnNext");
    // The buy buttons are searched under the body, or under the whole screen when the body was not
    // found.
    platform::Transform& body = _panel ? *_panel : root;
    _btnBuyX1 = ButtonNamed(body, "btnBuyX1");
    _btnBuyX10 = ButtonNamed(body, "btnBuyX10");
    _btnGetX3 = ButtonNamed(body, "btnGetX3");

    if (platform::Transform* holder = LootBoxHolder.Get()) {
        for (int i = 0; i < 3; ++i) {
            // The scene counts from one and the arrays from zero: "LootBox_1" lands in slot 0.
            platform::Transform* model = holder->Find(fmt::format("LootBox_{}", i + 1));
            if (!model) {
                platform::Debug::LogError(
                    fmt::format("PanelLootBox: no model \"LootBox_{}\"", i + 1));
                // The slot stays null, and the methods that use the models test for that.
                continue;
            }
            _lootBoxs[static_cast<std::size_t>(i)] = model;
            // Read before a turn has moved anything, so place 0 is the front, where box 0 stands,
            // and places 1 and 2 are where boxes 1 and 2 start.
            _positionsCached[static_cast<std::size_t>(i)] = PlaceOf(*model);
        }
    } else {
        platform::Debug::LogError("PanelLootBox: no loot box holder in the scene");
    }

    using BaseFeatures::ButtonExtensions;
    const auto bind = [](platform::ObjectRef<platform::ui::Button>& b, std::function<void()> f) {
        if (platform::ui::Button* button = b.Get())
            ButtonExtensions::SetAction(button, std::move(f));
    };
    bind(_btnPrevious, [this] { PreviousOnClicked(); });
    bind(_btnNext, [this] { NextOnClicked(); });
    bind(_btnBuyX1, [this] { BuyX1Clicked(); });
    bind(_btnBuyX10, [this] { BuyX10Clicked(); });
    bind(_btnGetX3, [this] { GetX3Clicked(); });
    // Subscribed before OnEnable asks for option 0, because this handler is what fills the header,
    // texts and prices.
    if (LootBoxUISwitchable* s = _SwitchableUI.Get()) {
        s->onSwitchGUI.Subscribe([this](const LootBoxUI& option) { SwitchUIMethod(option); });
    }
}

void PanelLootBox::OnEnable() {
    closing_ = false;
    // Reset before the switch below, since SwitchUIMethod takes the prices from _currentBox and
    // not from the option it is given.
    _currentBox = 0;
    if (LootBoxUISwitchable* s = _SwitchableUI.Get()) s->Switch(0);
    FillCurrencyChance();
    // The last visit may have ended on another box, so each model returns to its own starting
    // place to match box 0 in front.
    for (int i = 0; i < 3; ++i) {
        if (platform::Transform* model = _lootBoxs[static_cast<std::size_t>(i)])
            PutAt(*model, _positionsCached[static_cast<std::size_t>(i)]);
    }
    // Turn takes the taps away until its move ends; a screen closed in mid-turn could otherwise
    // reopen with dead arrows.
    SetArrowTaps(true);
    BasePanel::OnEnable();
    // Hides the guide without recording a checkpoint, so ActiveHolder can still show the buying
    // step.
    if (Guideline) Guideline->Deactivate();
    PlayUi(Audios::AudioId::UI::open_popup);
}

void PanelLootBox::OnDeActive(float fadeOutDuration) {
    // Read before the flag is set: a second close before the next opening repeats the base call
    // and the sound but does not run OnClosing again.
    const bool wasOpen = !closing_;
    closing_ = true;
    BasePanel::OnDeActive(fadeOutDuration);
    PlayUi(Audios::AudioId::UI::close_popup);
    if (wasOpen && OnClosing) OnClosing();
}

int PanelLootBox::_previousBox() const {
    return PreviousBoxOf(_currentBox);
}
int PanelLootBox::_nextBox() const {
    return NextBoxOf(_currentBox);
}

// Uses the config holder without a null test, so callers must check that it exists first, as
// SwitchUIMethod and the buy handlers do.
const Models::Data::LootBoxPrice& PanelLootBox::PriceOf(int box) const {
    return RemoteConfigHandle::Instance()->LootBoxPrices.at(static_cast<LootBoxType>(box));
}

void PanelLootBox::SwitchUIMethod(const LootBoxUI& option) {
    if (auto* image = ImgHeader.Get()) image->SetSprite(option.Header);
    if (auto* t = TxtTitle.Get()) t->SetText(option.Title);
    if (auto* t = TxtNewEquipChance.Get()) t->SetText(option.NewEquipChance);
    SetLabel(_btnGetX3.Get(), AdOfferLabel(option.QuantityOfAds));
    // Without the config the header and texts are already updated, and only the two price labels
    // keep what they had.
    if (!RemoteConfigHandle::Instance()) return;
    const Models::Data::LootBoxPrice& p = PriceOf(_currentBox);
    SetLabel(_btnBuyX1.Get(), PriceLabel(p.RetailItem));
    SetLabel(_btnBuyX10.Get(), PriceLabel(p.BulkItem));
}

void PanelLootBox::FillCurrencyChance() {
    const auto& packs = Definition::Const::PresetRewardLootBox();
    if (auto* t = TmpCurrencyChance.Get())
        t->SetText(CurrencyChanceText(packs.at(static_cast<LootBoxType>(_currentBox))));
}

// SetArrowTaps changes both arrows together, so the previous arrow answers for the pair.
bool PanelLootBox::ArrowsTakeTaps() const {
    const platform::ui::Button* b = _btnPrevious.Get();
    const platform::ui::Graphic* g = b ? b->targetGraphic.Get() : nullptr;
    return g && g->RaycastTarget();
}

void PanelLootBox::SetArrowTaps(bool enabled) {
    for (platform::ui::Button* b : {_btnPrevious.Get(), _btnNext.Get()}) {
        if (platform::ui::Graphic* g = b ? b->targetGraphic.Get() : nullptr)
            g->SetRaycastTarget(enabled);
    }
}

void PanelLootBox::PreviousOnClicked() {
    Turn(_previousBox());
}

void PanelLootBox::NextOnClicked() {
    Turn(_nextBox());
}

void PanelLootBox::Turn(int front) {
    // Locked for the length of the move, so a second tap cannot start another turn while the
    // models are between places.
    SetArrowTaps(false);
    // Must come before the switch, the chance text and the neighbour lookups below, which all read
    // it.
    _currentBox = front;
    if (LootBoxUISwitchable* s = _SwitchableUI.Get()) s->Switch(_currentBox);
    FillCurrencyChance();
    const auto model = [this](int box) { return _lootBoxs[static_cast<std::size_t>(box)]; };
    // With a model missing the texts still turn but nothing moves. No move will end to give the
    // taps back, so they are given back here.
    if (!model(0) || !model(1) || !model(2)) {
        SetArrowTaps(true);
        return;
    }
    platform::ObjectRef<PanelLootBox> self(this);
    // From box 0 the previous arrow calls Turn(1): box 1 moves to place 0, box 2 to place 1 and
    // box 0 to place 2. All three moves last equally long, so the front one alone unlocks the
    // arrows.
    MoveTo(*model(_currentBox), _positionsCached[0], [self] {
        if (self) self->SetArrowTaps(true);
    });
    MoveTo(*model(_previousBox()), _positionsCached[1], nullptr);
    MoveTo(*model(_nextBox()), _positionsCached[2], nullptr);
}

namespace {
// Without the price table nothing can be sold; that is the wiring's fault, said once a tap.
bool HasPrices() {
    if (RemoteConfigHandle::Instance()) return true;
    platform::Debug::LogError("PanelLootBox: no remote-config holder, so no prices to sell at");
    return false;
}
}  // namespace

void PanelLootBox::BuyX1Clicked() {
    // The order matters: PriceOf is reached only when the config exists, and the guide and the
    // sound only after a completed purchase. The checkpoint is saved only if the guide is on show
    // at that moment.
    if (!HasPrices() || !Buy(PriceOf(_currentBox).RetailItem, 1)) return;
    if (Guideline) Guideline->Deactivate(Tutorial::TutorialData::TutorialCheckpoint::OPEN_LOOT_BOX);
    PlayUi(Audios::AudioId::UI::cash_register);
}

void PanelLootBox::BuyX10Clicked() {
    if (!HasPrices() || !Buy(PriceOf(_currentBox).BulkItem, kBulkCount)) return;
    PlayUi(Audios::AudioId::UI::cash_register);
}

// The price goes first, then the boxes' own gold and gems: taken the other way round, a balance
// near the int's end would lose what the boxes add.
bool PanelLootBox::Buy(const Offer& offer, int count) {
    DataManager* data = DataManager::Singleton();
    if (!data) return false;
    const bool gold = offer.Currency == RewardType::GOLD;
    const bool gem = offer.Currency == RewardType::GEM;
    if ((gold && !data->IsEnoughGold(offer.Price)) || (gem && !data->IsEnoughGem(offer.Price))) {
        PopupNotEnough* popup = PopupNotice.Get();
        if (!popup) {
            platform::Debug::LogWarning("PanelLootBox: not enough to pay, and no popup to say so");
            return false;
        }
        // Repeated shortages before an answer share one subscription; otherwise a single answer
        // would run onBack several times.
        if (!awaitingShortage_) {
            awaitingShortage_ = true;
            shortageAnswer_ = popup->OnWentShop.Subscribe([this](bool shop) { onBack(shop); });
        }
        popup->Active(offer.Currency);
        return false;
    }
    if (gold) data->SetGold(data->Gold() - offer.Price);
    if (gem) data->SetGem(data->Gem() - offer.Price);
    // A single box and a bundle are rolled under different pack kinds, so the count alone does not
    // settle the roll.
    Reveal(_currentBox, count, count == 1 ? PackKind::SingleBox : PackKind::MultiBox);
    return true;
}

void PanelLootBox::Reveal(int box, int count, PackKind kind) {
    const auto& pack = Definition::Const::PresetRewardLootBox().at(static_cast<LootBoxType>(box));
    // The roll already credits the profile, so without a reward screen the player keeps the
    // rewards and only misses the cards.
    Rewards cards = RewardExtension::RollRewardPack(pack, count, kind);
    if (OpenLootBox) {
        OpenLootBox(box, std::move(cards));
    } else {
        platform::Debug::LogWarning("PanelLootBox: no reward screen to reveal the boxes");
    }
}

// The reward belongs to this one show and to this screen while it is open: a video that pays
// after the screen was closed gives nothing.
void PanelLootBox::GetX3Clicked() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        platform::Debug::LogWarning("PanelLootBox: no rewarded videos in this run");
        return;
    }
    platform::ObjectRef<PanelLootBox> self(this);
    ads->ShowRewardedVideo(*this, [self] {
        PanelLootBox* screen = self.Get();
        if (!screen || screen->closing_ || !screen->gameObject().ActiveInHierarchy()) {
            platform::Debug::Log("PanelLootBox: the video paid out after the screen closed");
            return;
        }
        const LootBoxUISwitchable* options = screen->_SwitchableUI.Get();
        // Taken when the video pays, not when it was asked for: if the carousel has turned
        // meanwhile, the box now in front is the one given.
        const int box = screen->_currentBox;
        // The options are scene data and may be fewer than the box types, so the index is checked
        // before it is used.
        if (!options || box >= static_cast<int>(options->AllOptions.size())) return;
        const int count = options->AllOptions[static_cast<std::size_t>(box)].QuantityOfAds;
        // One video's boxes follow the bundle's gem rule, however many it gives.
        screen->Reveal(box, count, PackKind::MultiBox);
    });
}

void PanelLootBox::onBack(bool isShopOpened) {
    // The handle is valid only while an answer is awaited. Dropping it on either answer lets the
    // next shortage subscribe afresh.
    if (PopupNotEnough* popup = PopupNotice.Get(); popup && awaitingShortage_)
        popup->OnWentShop.Unsubscribe(shortageAnswer_);
    awaitingShortage_ = false;
    // Declining the shop leaves this screen open on the same box.
    if (!isShopOpened) return;
    if (UIController* ui = UIController::Singleton()) ui->CenterViewCamera(0.5f);
    OnDeActive(0.5f);
}

void PanelLootBox::FadeIn(std::function<void()> onCompleted) {
    const float d = FADE_IN_DURATION();
    platform::ObjectRef<PanelLootBox> self(this);
    auto done = [self, onCompleted = std::move(onCompleted)] {
        // The caller's callback runs first and may end this screen, so self is tested only
        // afterwards.
        if (onCompleted) onCompleted();
        if (self) self->ActiveHolder();
    };
    if (_panel) {
        AnimationExtensions::DOAnchoredMove(*_panel, kPanelOut, kPanelIn)
            ->SetDuration(d)
            .SetCurve(PresetCurves::OutBounce())
            .Play();
    }
    // The header's move carries the completion. Without a header it runs at once, even while the
    // body is still sliding.
    if (!_header) {
        done();
        return;
    }
    AnimationExtensions::DOAnchoredMove(*_header, kHeaderOut, kHeaderIn)
        ->SetDuration(d)
        .SetCurve(PresetCurves::OutBounce())
        .OnComplete(std::move(done))
        .Play();
}

// The body slides over the asked time and the header over the fade-in's; the panel hides once,
// when the longer of the two has ended.
void PanelLootBox::FadeOut(float fadeOutDuration, std::function<void()> onCompleted) {
    platform::ObjectRef<PanelLootBox> self(this);
    auto done = [self, onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
        if (self) self->DeActiveHolder();
    };
    const float headerDuration = FADE_IN_DURATION();
    // If the header takes 0.3 s, a fade of 0.5 s lets the body finish the close, while one of 0.2
    // s or exactly 0.3 s leaves it to the header. A part that is missing never carries the
    // completion.
    const bool bodyLonger = !_header || (_panel && fadeOutDuration > headerDuration);
    const auto slide = [&](platform::Transform* target, glm::vec3 from, glm::vec3 to,
                           float duration, bool carries) {
        if (!target) return;
        auto move = AnimationExtensions::DOAnchoredMove(*target, from, to);
        move->SetDuration(duration).SetCurve(PresetCurves::InClimb());
        if (carries) move->OnComplete(done);
        move->Play();
    };
    slide(_panel, kPanelIn, kPanelOut, fadeOutDuration, bodyLonger);
    slide(_header, kHeaderIn, kHeaderOut, headerDuration, !bodyLonger);
    // With neither part there is no move to carry the completion, yet the caller must still be
    // called and the boxes hidden.
    if (!_panel && !_header) done();
}

void PanelLootBox::PlayIntro(int box) {
    platform::Transform* model = _lootBoxs[static_cast<std::size_t>(box)];
    if (!model) return;
    // DeActiveHolder hid the model, so it has to be switched on before its intro can be seen.
    model->gameObject().SetActive(true);
    if (auto* animator = model->gameObject().GetComponent<platform::anim::Animator>()) {
        animator->Play(HashTreasure::Intro, 0, 0);
        return;
    }
    // A flat stand-in pops in instead.
    AnimationExtensions::DOScale(*model, glm::vec3(0), glm::vec3(1))
        ->SetDuration(kPopDuration)
        .SetCurve(PresetCurves::OutBounce())
        .Play();
}

void PanelLootBox::ActiveHolder() {
    platform::Transform* holder = LootBoxHolder.Get();
    if (!holder) return;
    holder->gameObject().SetActive(true);
    // An opening starts with box 0 in front, so it appears at once; box 1 follows after 0.15 s and
    // box 2 after 0.3 s.
    PlayIntro(0);
    platform::ObjectRef<PanelLootBox> self(this);
    for (int i = 1; i < 3; ++i) {
        platform::Transform* model = _lootBoxs[static_cast<std::size_t>(i)];
        if (!model) continue;
        AnimationExtensions::DOSchedule(
            *model,
            [self, i] {
                if (self) self->PlayIntro(i);
            },
            kIntroStagger * static_cast<float>(i));
    }
    // The first box is bought under the guide, once the boxes stand there.
    if (Guideline) Guideline->ExecuteOpenLootBox();
}

// The staggered intros are called off too, so a screen closed at once shows no box later.
void PanelLootBox::DeActiveHolder() {
    for (platform::Transform* model : _lootBoxs) {
        if (!model) continue;
        // ActiveHolder scheduled each intro on the model itself, so the same model is what cancels
        // it.
        AnimationExtensions::CancelSchedule(*model);
        // Hidden one by one as well as through the holder; otherwise the next opening would show
        // all three as soon as the holder came on, ahead of their staggered intros.
        model->gameObject().SetActive(false);
    }
    if (platform::Transform* holder = LootBoxHolder.Get()) holder->gameObject().SetActive(false);
}

}  // namespace QuorvaneFighter::Scripts::UI
