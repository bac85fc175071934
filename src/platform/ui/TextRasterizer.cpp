/*
 * Renders rich text with Pango and cairo into a texture sized to the laid-out lines. The parsed
 * spans become one plain string with attributes over its byte ranges, and each sprite becomes a
 * placeholder character with a reserved box. The layout is measured through a one-pixel surface,
 * then drawn straight into the texture's memory, and the sprites are painted into their boxes
 * last. Byte offsets into the plain string tie these steps together, so text already added to it
 * must not change.
 */
#include "platform/ui/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <cairo.h>
#include <pango/pangocairo.h>

#include "platform/ui/RichText.h"

namespace platform::ui {
namespace {

constexpr const char* kPlaceholder = "\xEF\xBF\xBC";  // U+FFFC, where an inline sprite sits

// Pango colours have 16-bit channels. Clamping comes first because converting an out-of-range
// float to an integer is undefined; 0.5 gives 32767.
guint16 Channel(float v) {
    return static_cast<guint16>(std::clamp(v, 0.0f, 1.0f) * 65535.0f);
}

// Pango takes attributes over byte ranges of the text.
void InsertOver(PangoAttrList* list, PangoAttribute* attribute, guint start, guint end) {
    attribute->start_index = start;
    attribute->end_index = end;
    // The list takes ownership of the attribute, so callers do not free it. The end index is
    // exclusive.
    pango_attr_list_insert(list, attribute);
}

struct SpriteSlot {
    int byteIndex;
    // Borrowed from the sprite set, which must stay alive until the sprites are painted.
    const render::Sprite* sprite;
};

// Paints a sprite's pixels (premultiplied ARGB) into the cairo context at a rectangle.
void PaintSprite(cairo_t* cr, const render::Sprite& sprite, double x, double y, double size) {
    if (!sprite.texture) return;
    const render::Texture& tex = *sprite.texture;
    // The surface borrows the texture's pixels without copying. The const is cast away because
    // cairo takes a mutable pointer, but here the surface is just a source to read.
    cairo_surface_t* src = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(tex.Pixels())),
        CAIRO_FORMAT_ARGB32, tex.Width(), tex.Height(), tex.StrideBytes());
    // A rect without a positive width or height stands for the texture's full size on that axis.
    const double sw = sprite.rect.z > 0 ? sprite.rect.z : tex.Width();
    const double sh = sprite.rect.w > 0 ? sprite.rect.w : tex.Height();
    // Sprite rectangles count rows from the bottom; cairo from the top.
    const double sx = sprite.rect.x, sy = tex.Height() - sprite.rect.y - sh;
    // The longer side fills `size` and the other keeps its proportion: a 64 by 32 sprite at size
    // 16 is painted 16 by 8.
    const double scale = size / std::max(sw, sh);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, sw * scale, sh * scale);
    // Without the clip, cairo_paint would also paint the rest of the texture around the sprite's
    // rectangle.
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // The offset is in source pixels, since the scale is already in force; it brings the sprite's
    // top-left corner to the origin.
    cairo_set_source_surface(cr, src, -sx, -sy);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(src);
}

}  // namespace

const char* TextFontFamily() {
    return "WenQuanYi Micro Hei";
}

RasterizedText RasterizeText(const std::string& richText, const TextStyle& style,
                             const SpriteSet* sprites) {
    RasterizedText result;
    const std::vector<RichSpan> spans = ParseRichText(richText);
    std::string plain;
    PangoAttrList* attrs = pango_attr_list_new();
    std::vector<SpriteSlot> slots;
    const int spriteSize = static_cast<int>(std::lround(style.pixelSize * 1.05f));
    for (const RichSpan& span : spans) {
        const auto start = static_cast<guint>(plain.size());
        if (span.sprite >= 0) {
            plain += kPlaceholder;
            const render::SpritePtr* sp = sprites ? sprites->At(span.sprite) : nullptr;
            // Negative y is above the baseline, so four fifths of the box stand above it: a
            // 20-pixel sprite rises 16 and hangs 4 below.
            PangoRectangle ink{0, -spriteSize * PANGO_SCALE * 4 / 5, spriteSize * PANGO_SCALE,
                               spriteSize * PANGO_SCALE};
            InsertOver(attrs, pango_attr_shape_new(&ink, &ink), start,
                       static_cast<guint>(plain.size()));
            // An index with no sprite keeps its box in the line but paints nothing.
            if (sp && *sp) slots.push_back({static_cast<int>(start), sp->get()});
            continue;
        }
        plain += span.text;
        if (span.color) {
            const Color c = *span.color;
            const auto end = static_cast<guint>(plain.size());
            InsertOver(attrs, pango_attr_foreground_new(Channel(c.r), Channel(c.g), Channel(c.b)),
                       start, end);
            InsertOver(attrs, pango_attr_foreground_alpha_new(Channel(c.a)), start, end);
        }
    }
    // Tags alone, such as "<color=red></color>", leave no text. The attributes are freed here
    // because this return skips the cleanup at the end.
    if (plain.empty()) {
        pango_attr_list_unref(attrs);
        return result;
    }

    // Measure on a tiny surface, then draw on one of the right size.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* probeCr = cairo_create(probe);
    PangoLayout* layout = pango_cairo_create_layout(probeCr);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, TextFontFamily());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is in device units, so it means pixels and not points that depend on the
    // resolution.
    pango_font_description_set_absolute_size(font, std::max(1.0f, style.pixelSize) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, plain.c_str(), static_cast<int>(plain.size()));
    pango_layout_set_attributes(layout, attrs);
    if (style.wrapWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(style.wrapWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, style.align == HorizontalAlign::Center  ? PANGO_ALIGN_CENTER
                                       : style.align == HorizontalAlign::Right ? PANGO_ALIGN_RIGHT
                                                                               : PANGO_ALIGN_LEFT);
    if (style.lineSpacing != 1.0f) pango_layout_set_line_spacing(layout, style.lineSpacing);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    const int unknown = pango_layout_get_unknown_glyphs_count(layout);
    // The texture holds only the lines' extent (not the whole wrap width), so the quad blends as
    // few empty pixels as it can; the label aligns the block in its rectangle.
    const int left = style.wrapWidth > 0 ? logical.x : 0;
    // A 60-pixel line centred in a wrap width of 200 starts at x 70; taking `left` off makes the
    // texture 60 wide, not 130.
    const int width = std::max(1, logical.x + logical.width - left);
    const int height = std::max(1, logical.y + logical.height);

    auto texture = std::make_shared<render::Texture>(width, height);
    // A label draws its texture pixel for pixel at a whole-pixel place, so the nearest texel is
    // the exact one, and cheaper to fetch than a blend of four.
    texture->linearFilter = false;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(texture->Pixels()), CAIRO_FORMAT_ARGB32, width, height,
        texture->StrideBytes());
    cairo_t* cr = cairo_create(surface);
    // Shifts the drawing by the same gap the width left out, so the text starts at the texture's
    // edge.
    cairo_translate(cr, -left, 0);
    pango_cairo_update_layout(cr, layout);
    // The base colour, which the foreground attributes override over their own ranges.
    cairo_set_source_rgba(cr, style.color.r, style.color.g, style.color.b, style.color.a);
    pango_cairo_show_layout(cr, layout);
    for (const SpriteSlot& slot : slots) {
        PangoRectangle pos;
        pango_layout_index_to_pos(layout, slot.byteIndex, &pos);
        const double x = pos.x / static_cast<double>(PANGO_SCALE);
        const double lineTop = pos.y / static_cast<double>(PANGO_SCALE);
        const double lineHeight = pos.height / static_cast<double>(PANGO_SCALE);
        PaintSprite(cr, *slot.sprite, x, lineTop + (lineHeight - spriteSize) / 2, spriteSize);
    }
    cairo_destroy(cr);
    // Pending drawing must reach the borrowed pixels before the texture is marked as changed.
    // Destroying the surface leaves that memory with the texture.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    texture->MarkChanged();

    pango_font_description_free(font);
    g_object_unref(layout);
    cairo_destroy(probeCr);
    cairo_surface_destroy(probe);
    pango_attr_list_unref(attrs);
    result.texture = std::move(texture);
    result.width = width;
    result.height = height;
    result.unknownGlyphs = unknown;
    return result;
}

}  // namespace platform::ui
