#pragma once
// Shapes and rasterizes rich text with Pango into a texture (CJK included: the bundled font
// covers it). The result is sized to the ink of the text; the caller places it by alignment.
#include <memory>
#include <string>

#include "platform/core/Color.h"
#include "platform/render/Texture.h"
#include "platform/ui/SpriteSet.h"

namespace platform::ui {

enum class HorizontalAlign { Left = 0, Center = 1, Right = 2 };

struct TextStyle {
    float pixelSize = 32;
    float wrapWidth = -1;  // pixels; negative: no wrapping
    HorizontalAlign align = HorizontalAlign::Left;
    bool bold = false;
    Color color = Color::White();
    float lineSpacing = 1.0f;
};

struct RasterizedText {
    render::TexturePtr texture;  // nullptr for empty text
    int width = 0;               // logical size of the laid-out text in pixels
    int height = 0;
    int unknownGlyphs = 0;  // characters no installed font could draw (shown as boxes)
};

RasterizedText RasterizeText(const std::string& richText, const TextStyle& style,
                             const SpriteSet* sprites);
// The font family used for all game text.
const char* TextFontFamily();

}  // namespace platform::ui
