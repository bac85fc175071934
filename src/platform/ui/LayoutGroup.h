#pragma once
// Arranging children: a grid of equal cells (lists of cards) and a vertical stack, each able to
// say how big it wants to be so a content-size fitter can size the scroll content.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/GameObject.h"

namespace platform::ui {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    Padding padding;
    // Places the active children now; the frame loop does it in LateUpdate.
    virtual void Arrange() = 0;
    virtual glm::vec2 PreferredSize() const = 0;
    void LateUpdate() override { Arrange(); }

  protected:
    int ActiveChildCount() const;
};

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible = 0, FixedColumnCount = 1 };
    QF_COMPONENT_CLONE(GridLayoutGroup)

    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
    // Rows start at the top; the row is centred horizontally when this is set.
    bool centerRows = true;
    // A short last row is centred under the full ones (a summary of a few cards), instead of
    // starting at the left as a list does.
    bool centerLastRow = false;

    void Arrange() override;
    glm::vec2 PreferredSize() const override;
    int Columns() const;
};

class VerticalLayoutGroup : public LayoutGroup {
  public:
    QF_COMPONENT_CLONE(VerticalLayoutGroup)
    float spacing = 0;
    bool childControlWidth = true;  // children span the width between the paddings

    void Arrange() override;
    glm::vec2 PreferredSize() const override;
};

// Sizes its rect to the preferred size of the layout group on the same object.
class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained = 0, PreferredSize = 1 };
    QF_COMPONENT_CLONE(ContentSizeFitter)
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::PreferredSize;

    void Fit();
    void LateUpdate() override { Fit(); }
};

}  // namespace platform::ui
