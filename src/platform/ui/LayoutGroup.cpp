/*
 * Positions active child rects in a grid or a vertical stack and reports the size that such an
 * arrangement needs. Arrange writes anchors, positions and sizes into the children, while
 * PreferredSize only measures. The fitter reads the preferred size of the group on its own object
 * and turns it into a size delta. Anchors sit at the parent's top edge, so offsets downwards are
 * negative.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {
namespace {
// Null for an inactive child or one without a RectTransform; callers skip those, so they take up
// no cell or gap.
RectTransform* ChildRect(const GameObject& child) {
    if (!child.ActiveSelf()) return nullptr;
    return dynamic_cast<RectTransform*>(&child.transform());
}
}  // namespace

int LayoutGroup::ActiveChildCount() const {
    int n = 0;
    for (const auto& child : gameObject().Children()) n += ChildRect(*child) ? 1 : 0;
    return n;
}

int GridLayoutGroup::Columns() const {
    if (constraint == Constraint::FixedColumnCount) return std::max(1, constraintCount);
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    const float width = rt ? RectSize(*rt).x - padding.left - padding.right : cellSize.x;
    // A row of n cells has n - 1 gaps, so one extra spacing is added before dividing: width 320,
    // cells of 100 and spacing 10 give 330 / 110 = 3. The minimum of 1 also protects the divisions
    // by the column count.
    return std::max(1,
                    static_cast<int>(std::floor((width + spacing.x) / (cellSize.x + spacing.x))));
}

void GridLayoutGroup::Arrange() {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    if (!rt) return;
    const int columns = Columns();
    const float width = RectSize(*rt).x;
    const float rowWidth = columns * cellSize.x + (columns - 1) * spacing.x;
    const float left = centerRows
                           ? padding.left + (width - padding.left - padding.right - rowWidth) / 2
                           : padding.left;
    const int count = ActiveChildCount();
    // Seven children in three columns give last row 2 with one child; with a pitch of 110 that row
    // shifts by (3 - 1) * 110 / 2 = 110.
    const int lastRow = (count - 1) / columns;
    const int inLastRow = count - lastRow * columns;
    const float lastRowShift =
        centerLastRow ? (columns - inLastRow) * (cellSize.x + spacing.x) / 2 : 0.0f;
    int index = 0;
    for (const auto& child : gameObject().Children()) {
        RectTransform* c = ChildRect(*child);
        if (!c) continue;
        const int col = index % columns, row = index / columns;
        ++index;
        const glm::vec2 pivot = c->Pivot();
        const float rowLeft = row == lastRow ? left + lastRowShift : left;
        // The anchored position places the pivot, not a corner: with a centred pivot and cells of
        // 100, the first cell lies 50 right of the row's left and 50 below the top padding.
        const glm::vec2 position{
            rowLeft + col * (cellSize.x + spacing.x) + cellSize.x * pivot.x,
            -(padding.top + row * (cellSize.y + spacing.y)) - cellSize.y * (1.0f - pivot.y)};
        // Each setter bumps the rect's revision and marks it dirty, so values are written only
        // when they differ and a settled grid causes no new layout work.
        if (c->AnchorMin() != glm::vec2(0, 1)) c->SetAnchorMin({0, 1});
        if (c->AnchorMax() != glm::vec2(0, 1)) c->SetAnchorMax({0, 1});
        if (c->AnchoredPosition() != position) c->SetAnchoredPosition(position);
        if (c->SizeDelta() != cellSize) c->SetSizeDelta(cellSize);
    }
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    const int n = ActiveChildCount();
    // A flexible grid derives its columns from the current width, so the preferred height changes
    // when the width does.
    const int columns = Columns();
    // Rounds up: seven children in three columns need (7 + 2) / 3 = 3 rows, and no children need
    // none.
    const int rows = (n + columns - 1) / columns;
    return {padding.left + padding.right + columns * cellSize.x + (columns - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void VerticalLayoutGroup::Arrange() {
    float y = -padding.top;
    for (const auto& child : gameObject().Children()) {
        RectTransform* c = ChildRect(*child);
        if (!c) continue;
        // Read before the anchors change, because the height depends on them.
        const float h = RectSize(*c).y;
        if (childControlWidth) {
            c->SetAnchorMin({0, 1});
            c->SetAnchorMax({1, 1});
            // With paddings of 10 and 30 in a width of 200, the child becomes 160 wide and shifts
            // by -10, so a centred pivot puts its left edge at 10.
            c->SetSizeDelta({-(padding.left + padding.right), h});
            c->SetAnchoredPosition(
                {(padding.left - padding.right) / 2, y - h * (1 - c->Pivot().y)});
        } else {
            c->SetAnchorMin({0.5f, 1});
            c->SetAnchorMax({0.5f, 1});
            c->SetAnchoredPosition({0, y - h * (1 - c->Pivot().y)});
        }
        y -= h + spacing;
    }
}

glm::vec2 VerticalLayoutGroup::PreferredSize() const {
    float h = padding.top + padding.bottom, w = 0;
    int n = 0;
    for (const auto& child : gameObject().Children()) {
        const RectTransform* c = ChildRect(*child);
        if (!c) continue;
        const glm::vec2 size = RectSize(*c);
        h += size.y;
        w = std::max(w, size.x);
        ++n;
    }
    // Gaps lie only between children; the clamp keeps an empty stack from subtracting one.
    return {w + padding.left + padding.right, h + std::max(0, n - 1) * spacing};
}

void ContentSizeFitter::Fit() {
    auto* rt = dynamic_cast<RectTransform*>(&transform());
    const auto* group = GetComponent<LayoutGroup>();
    if (!rt || !group) return;
    const glm::vec2 want = group->PreferredSize();
    // With anchors spanning an axis, the size delta is what the rect adds to the span.
    const glm::vec2 span = RectSize(*rt) - rt->SizeDelta();
    glm::vec2 size = rt->SizeDelta();
    // A span of 300 and a wanted 500 give a delta of 200; with collapsed anchors the span is 0 and
    // the delta is the full size.
    if (horizontalFit == FitMode::PreferredSize) size.x = want.x - span.x;
    if (verticalFit == FitMode::PreferredSize) size.y = want.y - span.y;
    if (size != rt->SizeDelta()) rt->SetSizeDelta(size);
}

}  // namespace platform::ui
