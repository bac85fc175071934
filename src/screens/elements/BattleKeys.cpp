#include "screens/elements/BattleKeys.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiSystem.h"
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
    if (image && !image->RaycastTarget()) return false;
    // Nor where a finger would not reach it: under the tutorial's overlay only the control its
    // step exposes takes a key, so no other step is ended by it.
    const auto* rect = dynamic_cast<const platform::ui::RectTransform*>(&control.transform());
    if (!rect) return true;
    const platform::GameObject* hit =
        platform::ui::UiSystem::Instance().Raycast(platform::ui::ScreenRect(*rect).Center());
    for (const platform::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->Parent()) {
        if (t == &control.transform()) return true;
    }
    return false;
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
