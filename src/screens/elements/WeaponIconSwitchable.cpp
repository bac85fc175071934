/*
 * Puts one pair of weapon sprites on four images: each hand's sprite goes to both its attack icon
 * and its cooldown icon. Awake subscribes OnSetIcon to the switch event, so the pair arrives
 * through that event.
 */
#include "screens/elements/WeaponIconSwitchable.h"

namespace QuorvaneFighter::Scripts::UI::Switchable {

void WeaponIconSwitchable::Awake() {
    onSwitchGUI.Subscribe([this](const Models::UI::WeaponIconPair& pair) { OnSetIcon(pair); });
}

void WeaponIconSwitchable::OnSetIcon(const Models::UI::WeaponIconPair& pair) {
    // An image missing from the scene is skipped and the others are still set.
    if (auto* image = WeaponIconLeft.Get()) image->SetSprite(pair.IconLeft);
    if (auto* image = CooldownIconLeft.Get()) image->SetSprite(pair.IconLeft);
    if (auto* image = WeaponIconRight.Get()) image->SetSprite(pair.IconRight);
    if (auto* image = CooldownIconRight.Get()) image->SetSprite(pair.IconRight);
}

// A new image reference needs its own line here to pass through the clone map.
void WeaponIconSwitchable::RemapReferences(const platform::CloneMap& map) {
    WeaponIconLeft = map.Map(WeaponIconLeft);
    CooldownIconLeft = map.Map(CooldownIconLeft);
    WeaponIconRight = map.Map(WeaponIconRight);
    CooldownIconRight = map.Map(CooldownIconRight);
}

}  // namespace QuorvaneFighter::Scripts::UI::Switchable
