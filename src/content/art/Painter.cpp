/*
 * Wraps a Cairo context that draws straight into a texture's pixels. Shape methods such as Circle
 * and Polygon add to the current path; the fill and stroke methods paint that path and clear it,
 * so a shape call is followed by a paint call. Finish or FinishTexture comes last: it closes the
 * context and hands out the texture, after which the painter can't draw any more.
 */
#include "content/art/Painter.h"

#include <algorithm>
#include <cmath>

#include <pango/pangocairo.h>

#include "platform/render/SpriteMath.h"
#include "platform/ui/TextRasterizer.h"

namespace QuorvaneFighter::Content {

Color Hex(unsigned rgb, float alpha) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
            alpha};
}

// From 1 upwards f mixes towards white, below 1 it scales towards black. A channel of 0.5 becomes
// 0.6 at f = 1.2 and 0.4 at f = 0.8. Alpha is kept, and f above 2 would push channels past 1.
Color Shade(const Color& c, float f) {
    if (f >= 1.0f) {
        const float t = f - 1.0f;
        return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
    }
    return {c.r * f, c.g * f, c.b * f, c.a};
}

Painter::Painter(int width, int height)
    : width_(width),
      height_(height),
      texture_(std::make_shared<platform::render::Texture>(width, height)) {
    // The surface borrows the texture's memory and doesn't own it, so it must be destroyed while
    // texture_ is still alive. The destructor's body does that before the members go.
    surface_ = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(texture_->Pixels()), CAIRO_FORMAT_ARGB32, width, height,
        texture_->StrideBytes());
    cr_ = cairo_create(surface_);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Painter::~Painter() {
    Release();
}

// The flush completes pending drawing before the pixels are used. Clearing both pointers makes a
// second call harmless, as happens when the destructor runs after Finish.
void Painter::Release() {
    if (cr_) cairo_destroy(cr_);
    if (surface_) {
        cairo_surface_flush(surface_);
        cairo_surface_destroy(surface_);
    }
    cr_ = nullptr;
    surface_ = nullptr;
}

void Painter::SetColor(const Color& c) {
    cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
}

void Painter::RoundedRect(double x, double y, double w, double h, double r) {
    // The radius can't exceed half of either side: a 40 by 10 box with radius 8 gets 5 and becomes
    // a pill.
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr_, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr_, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr_, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr_);
}

void Painter::Circle(double cx, double cy, double r) {
    cairo_new_sub_path(cr_);
    cairo_arc(cr_, cx, cy, r, 0, 2 * M_PI);
    cairo_close_path(cr_);
}

// Takes x, y pairs and needs at least one; an unpaired last value is ignored. The path closes
// itself, so the first point isn't repeated.
void Painter::Polygon(std::initializer_list<double> xy) {
    const double* p = xy.begin();
    cairo_new_sub_path(cr_);
    cairo_move_to(cr_, p[0], p[1]);
    for (std::size_t i = 2; i + 1 < xy.size(); i += 2) cairo_line_to(cr_, p[i], p[i + 1]);
    cairo_close_path(cr_);
}

void Painter::Star(double cx, double cy, double outer, double inner, int points) {
    cairo_new_sub_path(cr_);
    for (int i = 0; i < points * 2; ++i) {
        // The first point is straight up, and outer and inner points alternate. Five points give
        // ten corners, 36 degrees apart.
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(cr_, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr_);
}

void Painter::Sector(double cx, double cy, double inner, double outer, double fromDeg,
                     double toDeg) {
    // Screen y runs down, so counter-clockwise on screen is a negative Cairo angle.
    const double a0 = -fromDeg * M_PI / 180.0, a1 = -toDeg * M_PI / 180.0;
    cairo_new_sub_path(cr_);
    // The outer arc runs from the first angle to the second and the inner arc comes back, so
    // closing the path gives a ring segment. From 0 to 90 degrees is the upper right quarter.
    cairo_arc_negative(cr_, cx, cy, outer, a0, a1);
    cairo_arc(cr_, cx, cy, inner, a1, a0);
    cairo_close_path(cr_);
}

void Painter::FillStyled(const Color& top, const Color& bottom, double outline) {
    double x0, y0, x1, y1;
    // The gradient spans the path's own height, whatever the outline's width. Its stops at 0.55
    // and 0.56 make a nearly hard edge: on a shape 100 high the top colour holds for 55 pixels and
    // the bottom colour starts at 56.
    cairo_path_extents(cr_, &x0, &y0, &x1, &y1);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 0.55, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 0.56, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr_, g);
    if (outline > 0) {
        // The path is kept for the stroke, which is centred on the edge, so half of the outline
        // falls outside the shape.
        cairo_fill_preserve(cr_);
        SetColor(Hex(Palette::kOutline));
        cairo_set_line_width(cr_, outline);
        cairo_stroke(cr_);
    } else {
        cairo_fill(cr_);
    }
    cairo_pattern_destroy(g);
}

void Painter::FillFlat(const Color& c, double outline) {
    FillStyled(c, c, outline);
}

void Painter::Stroke(const Color& c, double width) {
    SetColor(c);
    cairo_set_line_width(cr_, width);
    cairo_stroke(cr_);
}

void Painter::StrokeOutlined(const Color& c, double width, double outlineWidth) {
    SetColor(Hex(Palette::kOutline));
    cairo_set_line_width(cr_, outlineWidth);
    // The wide dark stroke goes first and keeps the path for the narrower one on top. Widths of 22
    // and 36 leave a rim of 7 on each side.
    cairo_stroke_preserve(cr_);
    Stroke(c, width);
}

void Painter::Shadow(double x, double y, double w, double h, double radius) {
    // Four faint boxes, largest first, overlap to a soft edge: alpha is 0.08 at the rim and about
    // 0.28 where all four stack.
    for (int i = 4; i >= 1; --i) {
        RoundedRect(x - i, y + 10 - i, w + 2 * i, h + 2 * i, radius + i);
        SetColor({0, 0, 0, 0.08f});
        cairo_fill(cr_);
    }
}

void Painter::Gloss(double x, double y, double w, double h, double radius) {
    const double inset = kOutlineWidth + 4;
    RoundedRect(x + inset, y + inset, w - 2 * inset, std::max(6.0, h * 0.18), radius * 0.6);
    SetColor({1, 1, 1, 0.28f});
    cairo_fill(cr_);
}

void Painter::Text(const std::string& text, double cx, double cy, double size, const Color& c) {
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, platform::ui::TextFontFamily());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_text(layout, text.c_str(), -1);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    cairo_move_to(cr_, cx - w / 2.0, cy - h / 2.0);
    pango_cairo_layout_path(cr_, layout);
    SetColor(Hex(Palette::kOutline));
    cairo_set_line_width(cr_, size / 6);
    // The outline goes under the fill, so its inner half is hidden and the letters keep their full
    // shape. At size 26 about 2 pixels show around them.
    cairo_stroke_preserve(cr_);
    SetColor(c);
    cairo_fill(cr_);
    pango_font_description_free(font);
    g_object_unref(layout);
}

platform::render::SpritePtr Painter::Finish(const std::string& name, glm::vec4 border) {
    auto sprite = platform::render::MakeSprite(name, FinishTexture(name), border);
    sprite->SetAddress(name);
    return sprite;
}

platform::render::TexturePtr Painter::FinishTexture(const std::string& name) {
    // Releasing comes first so that the texture is marked as changed with its final pixels in
    // place.
    Release();
    texture_->MarkChanged();
    texture_->SetAddress(name);
    return texture_;
}

}  // namespace QuorvaneFighter::Content
