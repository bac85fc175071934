#pragma once
// The rich-text tags the game writes: <color=name> and <color=#RRGGBB[AA]> ... </color> (nested),
// <sprite=N> (an image from the text's sprite set), <br> and '\n' for line breaks. Anything else
// that looks like a tag, and tags that do not close or do not parse, stay as literal text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace platform::ui {

struct RichSpan {
    std::string text;            // UTF-8; empty for a sprite
    std::optional<Color> color;  // none: the text's own colour
    int sprite = -1;             // index into the sprite set, or -1
    friend bool operator==(const RichSpan&, const RichSpan&) = default;
};

std::vector<RichSpan> ParseRichText(std::string_view text);
// The text without tags, sprites as U+FFFC (what a reader or an input field sees).
std::string StripRichText(std::string_view text);
// Colour names the tags accept.
std::optional<Color> NamedColor(std::string_view name);

}  // namespace platform::ui
