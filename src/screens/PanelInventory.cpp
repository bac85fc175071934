/*
 * Runs the inventory screen's life cycle: finding its two child panels, refreshing its views,
 * playing the popup sounds and sliding its parts in and out. Awake builds the equipment slots and
 * Start builds the grid, so a refresh before Start updates the slots alone. FadeIn and FadeOut
 * walk the same hidden and shown positions in opposite directions through the local Move and Scale
 * helpers. In both, the caller's callback travels with the grid panel's move.
 */
#include "screens/PanelInventory.h"

#include "framework/audio/AudioUtilities.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "profile/DataManager.h"

namespace QuorvaneFighter::Scripts::UI {

namespace {

using BaseFeatures::AnimationExtensions;
using BaseFeatures::PresetCurves;

// Where each slot rests and where it slides in from (anchored positions).
struct SlotMove {
    glm::vec3 hidden;
    glm::vec3 shown;
};
constexpr glm::vec3 kGridHidden{0, -540, 0};
constexpr glm::vec3 kGridShown{0, 540, 0};
constexpr SlotMove kWeaponRight{{-240, -170, 0}, {240, -170, 0}};
constexpr SlotMove kWeaponLeft{{240, -170, 0}, {-240, -170, 0}};
constexpr SlotMove kArmor{{-240, -150, 0}, {240, -150, 0}};
constexpr SlotMove kShoe{{240, -150, 0}, {-240, -150, 0}};

// A missing target still calls done at once, so a scene without the grid panel does not leave
// whoever waits for the fade hanging.
void Move(platform::Transform* target, glm::vec3 from, glm::vec3 to, float duration,
          const BaseFeatures::CurvePtr& curve, float delay, std::function<void()> done = nullptr) {
    if (!target) {
        if (done) done();
        return;
    }
    auto animation = AnimationExtensions::DOAnchoredMove(*target, from, to);
    animation->SetDuration(duration).SetCurve(curve).SetDelay(delay);
    if (done) animation->OnComplete(std::move(done));
    animation->Play();
}

void Scale(platform::Transform* target, float from, float to, float duration,
           const BaseFeatures::CurvePtr& curve, float delay) {
    if (!target) return;
    AnimationExtensions::DOScale(*target, glm::vec3(from), glm::vec3(to))
        ->SetDuration(duration)
        .SetCurve(curve)
        .SetDelay(delay)
        .Play();
}

}  // namespace

// A set player replaces the whole lookup, so it works even with no DataManager; with neither, the
// call is silent.
void PlayUiSound(Audios::AudioId::UI clip, const UiSoundPlayer& player) {
    if (player) {
        player(clip);
        return;
    }
    if (!DataManager::Singleton()) return;
    BaseFeatures::AudioUtilities::PlaySound(DataManager::Audios().UIs.Get(clip), 1.0f);
}

void PanelInventory::Awake() {
    BasePanel::Awake();
    _panelInventory =
        BaseFeatures::TransformExtensions::FindDeepChilds(&transform(), "PanelInventory");
    _panelEquipment =
        BaseFeatures::TransformExtensions::FindDeepChilds(&transform(), "PanelEquipment");
    _equipment = MyEquipment(this, _panelEquipment);
}

void PanelInventory::Start() {
    _inventory = std::make_unique<MyInventory>(this, _panelInventory);
}

void PanelInventory::OnEnable() {
    BasePanel::OnEnable();
    RefreshViews();
    PlayUiSound(Audios::AudioId::UI::open_popup, playSound);
}

void PanelInventory::OnDeActive(float fadeOutDuration) {
    BasePanel::OnDeActive(fadeOutDuration);
    PlayUiSound(Audios::AudioId::UI::close_popup, playSound);
}

void PanelInventory::RefreshViews() {
    if (_inventory) _inventory->UpdateView();
    _equipment.UpdateView();
}

// A rank past the end of FrameItems gives nullptr: with four frames, ranks 0 to 3 find an entry
// and 4 does not. A negative rank becomes a huge unsigned index and fails the same test.
platform::render::SpritePtr PanelInventory::FrameOf(Definition::Enums::ItemRank rank) const {
    const auto index = static_cast<std::size_t>(rank);
    return index < FrameItems.size() ? FrameItems[index] : nullptr;
}

void PanelInventory::FadeIn(std::function<void()> onCompleted) {
    const float d = FADE_IN_DURATION();
    const auto& curve = PresetCurves::OutBounce();
    // The grid has no delay and carries onCompleted, so the callback does not wait for the slots,
    // whose delays grow from 0 to 0.4.
    Move(_panelInventory, kGridHidden, kGridShown, d, curve, 0, std::move(onCompleted));
    Move(WeaponRight.Get(), kWeaponRight.hidden, kWeaponRight.shown, d, curve, 0);
    Move(WeaponLeft.Get(), kWeaponLeft.hidden, kWeaponLeft.shown, d, curve, 0.1f);
    Move(Armor.Get(), kArmor.hidden, kArmor.shown, d, curve, 0.2f);
    Move(Shoe.Get(), kShoe.hidden, kShoe.shown, d, curve, 0.3f);
    Scale(Shield.Get(), 0, 1, d, curve, 0.4f);
}

void PanelInventory::FadeOut(float fadeOutDuration, std::function<void()> onCompleted) {
    const auto& curve = PresetCurves::InClimb();
    // Nothing is staggered here: the slots get delay 0 and the grid's duration, so they leave
    // together with the grid, whose end reports the fade as done.
    Move(_panelInventory, kGridShown, kGridHidden, fadeOutDuration, curve, 0,
         std::move(onCompleted));
    Move(WeaponRight.Get(), kWeaponRight.shown, kWeaponRight.hidden, fadeOutDuration, curve, 0);
    Move(WeaponLeft.Get(), kWeaponLeft.shown, kWeaponLeft.hidden, fadeOutDuration, curve, 0);
    Move(Armor.Get(), kArmor.shown, kArmor.hidden, fadeOutDuration, curve, 0);
    Move(Shoe.Get(), kShoe.shown, kShoe.hidden, fadeOutDuration, curve, 0);
    Scale(Shield.Get(), 1, 0, fadeOutDuration, curve, 0);
}

}  // namespace QuorvaneFighter::Scripts::UI
