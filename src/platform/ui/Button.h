#pragma once
// A clickable widget: a click is a press and a release on the button, with the pointer still on
// it. Run-time actions are added to onClick.
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class Button : public Selectable, public IPointerClickHandler {
  public:
    QF_COMPONENT_CLONE(Button)

    UiEvent<> onClick;

    // A click that reached the button: runs its listeners when it is active and interactable.
    void Press();
    void OnPointerClick(PointerEventData& e) override;
};

}  // namespace platform::ui
