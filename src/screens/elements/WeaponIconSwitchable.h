#pragma once
// The battle HUD's pair of weapon icons (attack and cooldown per hand). The hand rig switches it
// when the weapons load; options by index: 0 both hands hold guns, 1 only the left, 2 only the
// right, 3 neither.
#include "framework/collections/SwitchableGUI.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace QuorvaneFighter::Scripts::Models::UI {

struct WeaponIconPair {
    platform::render::SpritePtr IconLeft;
    platform::render::SpritePtr IconRight;
};

}  // namespace QuorvaneFighter::Scripts::Models::UI

namespace QuorvaneFighter::Scripts::UI::Switchable {

class WeaponIconSwitchable : public BaseFeatures::SwitchableGUI<Models::UI::WeaponIconPair> {
  public:
    QF_COMPONENT_CLONE(WeaponIconSwitchable)

    platform::ObjectRef<platform::ui::Image> WeaponIconLeft;
    platform::ObjectRef<platform::ui::Image> CooldownIconLeft;
    platform::ObjectRef<platform::ui::Image> WeaponIconRight;
    platform::ObjectRef<platform::ui::Image> CooldownIconRight;

    void OnSetIcon(const Models::UI::WeaponIconPair& pair);
    void RemapReferences(const platform::CloneMap& map) override;

  protected:
    void Awake() override;
};

}  // namespace QuorvaneFighter::Scripts::UI::Switchable
