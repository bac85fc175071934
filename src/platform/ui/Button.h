#pragma once
// A clickable widget. This is the behaviour the game code relies on; the presentation layer adds
// the look (tint, target graphic) and the pointer handling around it.
#include "platform/core/GameObject.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class Button : public Component {
public:
    QF_COMPONENT_CLONE(Button)

    UiEvent<> onClick;

    bool Interactable() const { return interactable_; }
    virtual void SetInteractable(bool value) { interactable_ = value; }

    // A click that reached the button: runs its listeners when it is active and interactable.
    void Press();

private:
    bool interactable_ = true;
};

}  // namespace platform::ui
