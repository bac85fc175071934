#include "screens/elements/BattleKeys.h"

#include "platform/core/GameObject.h"
#include "screens/PanelGameplay.h"

namespace QuorvaneFighter::Scripts::UI {

using platform::input::Input;

const std::array<BattleKeys::Binding, 5>& BattleKeys::Bindings() {
    static const std::array<Binding, 5> bindings{{
        {HudControl::AttackLeft, {Key::J, Key::Unknown}},
        {HudControl::AttackRight, {Key::K, Key::Unknown}},
        {HudControl::DodgeLeft, {Key::A, Key::Left}},
        {HudControl::DodgeRight, {Key::D, Key::Right}},
        {HudControl::Defense, {Key::Space, Key::S}},
    }};
    return bindings;
}

// Below every finger id and the control's own "nobody" mark.
int BattleKeys::Source(HudControl control) {
    return -100 - static_cast<int>(control);
}

void BattleKeys::Awake() {
    panel_ = gameObject().GetComponent<PanelGameplay>();
    raycaster_ = gameObject().GetComponent<platform::ui::GraphicRaycaster>();
}

bool BattleKeys::Usable(const HoldControl& control) const {
    if (!panel_ || !panel_->TakesTouches()) return false;
    if (platform::ui::GraphicRaycaster* raycaster = raycaster_.Get()) {
        if (!raycaster->Enabled()) return false;
    }
    const platform::GameObject& object = control.gameObject();
    if (!object.ActiveInHierarchy()) return false;
    // The result popups leave the panel taking touches with the controls shrunk away.
    if (control.transform().LossyScale().x < 0.5f) return false;
    const auto* image = object.GetComponent<platform::ui::Image>();
    return !image || image->RaycastTarget();
}

void BattleKeys::Update() {
    if (!panel_) return;
    for (const Binding& binding : Bindings()) {
        HoldControl* control = panel_->Control(binding.control);
        if (!control) continue;
        const int source = Source(binding.control);
        for (Key key : binding.keys) {
            if (key == Key::Unknown) continue;
            if (Input::GetKeyDown(key) && Usable(*control)) control->Press(source);
            if (Input::GetKeyUp(key)) control->Release(source);
        }
    }
}

}  // namespace QuorvaneFighter::Scripts::UI
