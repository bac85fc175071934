#pragma once
// The look of a crate or loot box model per type: the material of its body and of its glow.
// One switchable sits on each model; its options run in type order (crates BASIC, RARE, EXOTIC;
// loot boxes SIMPLE, ADVANCE, ULTRA), and whoever shows the model subscribes the handler that
// puts the option's materials on its renderers.
#include "framework/collections/SwitchableGUI.h"
#include "platform/render/Material.h"

namespace QuorvaneFighter::Scripts::Models::UI {

struct TreasureUI {
    platform::render::MaterialPtr BoxMaterial{};
    platform::render::MaterialPtr GlowMaterial{};
};

}  // namespace QuorvaneFighter::Scripts::Models::UI

namespace QuorvaneFighter::Scripts::UI::Switchable {

class TreasureSwitchable : public BaseFeatures::SwitchableGUI<Models::UI::TreasureUI> {
  public:
    QF_COMPONENT_CLONE(TreasureSwitchable)
};

}  // namespace QuorvaneFighter::Scripts::UI::Switchable
