#pragma once
// A choice among text options. A click opens a list under it, over everything else on its canvas,
// with a blocker behind it: choosing an option sets the value, a press outside just closes it.
#include <string>
#include <vector>

#include "platform/ui/PointerEvents.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

class Dropdown : public Selectable, public IPointerClickHandler {
  public:
    QF_COMPONENT_CLONE(Dropdown)

    std::vector<std::string> options;
    ObjectRef<Text> captionText;
    UiEvent<int> onValueChanged;
    float itemHeight = 90.0f;  // layout units
    Color listColor{0.14f, 0.16f, 0.33f, 1};
    Color itemColor{0.2f, 0.24f, 0.46f, 1};

    int value() const { return value_; }
    void SetValue(int v);
    void SetValueWithoutNotify(int v);
    void RefreshShownValue();
    void Show();
    void Hide();
    bool IsExpanded() const { return list_.IsAlive(); }
    // The open list's option objects, in order (tests press them).
    std::vector<GameObject*> OptionObjects() const;

    void OnPointerClick(PointerEventData& e) override;
    void RemapReferences(const CloneMap& map) override;

  protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

  private:
    int value_ = 0;
    ObjectRef<GameObject> list_;
    ObjectRef<GameObject> blocker_;
};

}  // namespace platform::ui
