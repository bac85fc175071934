#pragma once
// The battle controls on a keyboard. A key presses its control the way a finger does, under the
// same rules: only while the HUD takes touches and the control shows and is not cooling down,
// one holder at a time, the release on the key's lift (a control hidden meanwhile forgets the
// hold, as it does a finger's). Aiming needs nothing extra: while an
// attack key is held the mouse's movement turns the view, as a dragging finger does.
#include <array>

#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/ui/GraphicRaycaster.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelGameplay;
class HoldControl;
enum class HudControl : int;

class BattleKeys : public platform::Component {
  public:
    using Key = platform::input::Key;

    struct Binding {
        HudControl control;
        std::array<Key, 2> keys;  // Key::Unknown for none
    };
    static const std::array<Binding, 5>& Bindings();

  protected:
    void Awake() override;
    void Update() override;

  private:
    bool Usable(const HoldControl& control) const;
    static int Source(HudControl control);

    PanelGameplay* panel_ = nullptr;
    platform::ObjectRef<platform::ui::GraphicRaycaster> raycaster_;
};

}  // namespace QuorvaneFighter::Scripts::UI
