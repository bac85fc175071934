#pragma once
// The base of widgets the player operates: interactable (its own flag and every canvas group
// above it), a target graphic tinted by state, and the press state from pointer events.
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace platform::ui {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    enum class Transition { None = 0, ColorTint = 1 };

    bool Interactable() const { return interactable_; }
    virtual void SetInteractable(bool value) { interactable_ = value; }
    // Its own flag and the groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    ObjectRef<Graphic> targetGraphic;
    ColorBlock colors;
    Transition transition = Transition::ColorTint;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override { targetGraphic = map.Map(targetGraphic); }

  protected:
    void Awake() override;
    void OnDisable() override;

  private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace platform::ui
