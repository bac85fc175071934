#pragma once
// Immediate-mode drawing for the frame-rate display and debug panels. Calls made during a frame
// are kept until the window draws them after the frame (with Dear ImGui); without a window they
// are dropped at the start of the next frame. Rectangles are in screen pixels from the top-left.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/ui/Rect.h"

namespace platform::ui {

struct GuiStyle {
    int fontSize = 16;  // pixels
    Color textColor = Color::White();
    bool alignUpperLeft = true;
};

struct GuiLabel {
    Rect rect;
    std::string text;
    GuiStyle style;
};

class Gui {
  public:
    static void Label(const Rect& rect, std::string text, const GuiStyle& style = {});
    // A debug panel: `draw` runs inside the GUI pass and may call Dear ImGui directly.
    static void Panel(std::function<void()> draw);

    static const std::vector<GuiLabel>& Labels();
    static const std::vector<std::function<void()>>& Panels();
    static void Clear();
};

}  // namespace platform::ui
