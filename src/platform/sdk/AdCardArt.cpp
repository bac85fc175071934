/*
 * Paints the ad card's sprites with Cairo. Each public function hands a size, a slicing border and
 * a paint callback to Draw, which lets the callback draw straight into a new texture's pixels and
 * wraps the result as a sprite. A call paints afresh, so a caller that needs a sprite often should
 * keep it. Coordinates in the callbacks are texture pixels with y growing downward, and later
 * shapes cover earlier ones.
 */
#include "platform/sdk/AdCardArt.h"

#include <cmath>
#include <functional>
#include <numbers>

#include <cairo.h>

#include "platform/render/SpriteMath.h"
#include "platform/render/Texture.h"

namespace platform::sdk::adcard {
namespace {

constexpr double kPi = std::numbers::pi;

render::SpritePtr Draw(const char* name, int width, int height, glm::vec4 border,
                       const std::function<void(cairo_t*)>& paint) {
    auto texture = std::make_shared<render::Texture>(width, height);
    // The surface borrows the texture's memory, so the texture must outlive it. Flushing it before
    // MarkChanged makes sure the pixels are complete when the revision goes up.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(texture->Pixels()), CAIRO_FORMAT_ARGB32, width, height,
        texture->StrideBytes());
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    texture->MarkChanged();
    return render::MakeSprite(name, std::move(texture), border);
}

void Source(cairo_t* cr, const Color& c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Without a new sub-path the first arc would be joined by a line to the current point. It also
    // lets callers gather several rectangles in one path. Cairo links the corner arcs with
    // straight edges; r should not exceed half the shorter side.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
    cairo_close_path(cr);
}

void VerticalGradient(cairo_t* cr, double top, double bottom, const Color& a, const Color& b) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bottom);
    cairo_pattern_add_color_stop_rgba(g, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(g, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(cr, g);
    // The context holds its own reference to the pattern, so this drops only ours.
    cairo_pattern_destroy(g);
}

// Scales the colour and caps each channel at 1, leaving alpha alone: at 1.15 gold's red stays 1
// while its blue goes from 0.24 to 0.28.
Color Lighter(const Color& c, float f) {
    return {std::fmin(1.0f, c.r * f), std::fmin(1.0f, c.g * f), std::fmin(1.0f, c.b * f), c.a};
}

}  // namespace

render::SpritePtr PanelSprite() {
    // Insets of 3, 9 and 17 leave a 6-pixel outline and an 8-pixel gold edge. The corner curves
    // end within 46 pixels of the edges, inside the 48-pixel borders, so slicing does not stretch
    // them.
    return Draw("AdPanel", 160, 160, {48, 48, 48, 48}, [](cairo_t* cr) {
        // Soft shadow, dark outline, gold edge, then the navy face with its two tones.
        Source(cr, kOutline, 0.45);
        RoundedRect(cr, 6, 12, 150, 146, 34);
        cairo_fill(cr);
        Source(cr, kOutline);
        RoundedRect(cr, 3, 3, 154, 150, 34);
        cairo_fill(cr);
        Source(cr, kGold);
        RoundedRect(cr, 9, 9, 142, 138, 28);
        cairo_fill(cr);
        VerticalGradient(cr, 17, 139, Lighter(kPanel, 1.25f), kPanel);
        RoundedRect(cr, 17, 17, 126, 122, 21);
        cairo_fill(cr);
    });
}

render::SpritePtr RingSprite() {
    return Draw("AdRing", 256, 256, {0, 0, 0, 0}, [](cairo_t* cr) {
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        // A 30-pixel line on radius 108 covers radii 93 to 123, which leaves 5 clear pixels at the
        // edge.
        cairo_set_line_width(cr, 30);
        cairo_arc(cr, 128, 128, 108, 0, 2 * kPi);
        cairo_stroke(cr);
    });
}

render::SpritePtr CloseSprite() {
    return Draw("AdClose", 128, 128, {0, 0, 0, 0}, [](cairo_t* cr) {
        cairo_arc(cr, 64, 64, 58, 0, 2 * kPi);
        Source(cr, kOutline);
        cairo_fill(cr);
        cairo_arc(cr, 64, 64, 51, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill(cr);
        Source(cr, kOutline);
        cairo_set_line_width(cr, 13);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, 43, 43);
        cairo_line_to(cr, 85, 85);
        cairo_move_to(cr, 85, 43);
        cairo_line_to(cr, 43, 85);
        cairo_stroke(cr);
    });
}

render::SpritePtr PromoSprite() {
    constexpr int w = 760, h = 480;
    return Draw("AdPromo", w, h, {0, 0, 0, 0}, [](cairo_t* cr) {
        RoundedRect(cr, 4, 4, w - 8, h - 8, 30);
        cairo_save(cr);
        // Keeps the path so the sky can fill it; what follows, up to the restore, is clipped to
        // the rounded frame.
        cairo_clip_preserve(cr);
        // Night sky to a violet horizon.
        VerticalGradient(cr, 0, h, Color{0.05f, 0.06f, 0.16f}, Color{0.40f, 0.24f, 0.62f});
        cairo_fill(cr);
        // Stars.
        cairo_set_source_rgba(cr, 1, 1, 1, 0.8);
        for (int i = 0; i < 40; ++i) {
            // Remainders scatter the stars without random numbers: star 5 gets x = 985 mod 760 =
            // 225 and y = 355 mod 216 = 139.
            const double x = std::fmod(i * 197.0, w), y = std::fmod(i * 71.0, h * 0.45);
            cairo_arc(cr, x, y + 12, 1.5 + (i % 3), 0, 2 * kPi);
            cairo_fill(cr);
        }
        // Gold glow behind the fist.
        cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2.0, 220, 10, w / 2.0, 220, 220);
        cairo_pattern_add_color_stop_rgba(glow, 0, kGold.r, kGold.g, kGold.b, 0.75);
        cairo_pattern_add_color_stop_rgba(glow, 1, kGold.r, kGold.g, kGold.b, 0);
        cairo_set_source(cr, glow);
        cairo_pattern_destroy(glow);
        cairo_paint(cr);
        // The skyline.
        Source(cr, kOutline);
        double x = 0;
        // Towers go left to right until the width is covered: the first is 50 × 90 at x = 0, the
        // second 87 × 143 at x = 56. The clip cuts what sticks out on the right.
        for (int i = 0; x < w; ++i) {
            const double bw = 50 + (i * 37) % 60, bh = 90 + (i * 53) % 130;
            cairo_rectangle(cr, x, h - bh, bw, bh);
            x += bw + 6;
        }
        cairo_fill(cr);
        cairo_set_source_rgba(cr, kGold.r, kGold.g, kGold.b, 0.9);
        for (int i = 0; i < 60; ++i) {
            cairo_rectangle(cr, std::fmod(i * 131.0, w), h - 20 - std::fmod(i * 29.0, 90), 8, 10);
        }
        cairo_fill(cr);
        // A chunky gold fist: knuckles, palm and thumb, with the house outline.
        const double cx = w / 2.0, cy = 215;
        cairo_set_line_width(cr, 8);
        RoundedRect(cr, cx - 110, cy - 40, 220, 150, 40);
        // Four knuckles of 55 span the palm's 220 and overlap its top by 35 pixels. They share one
        // path with it, so the fill joins them while the stroke still outlines each finger.
        for (int k = 0; k < 4; ++k) RoundedRect(cr, cx - 110 + k * 55, cy - 95, 55, 90, 26);
        VerticalGradient(cr, cy - 95, cy + 110, Lighter(kGold, 1.15f), Color{0.85f, 0.55f, 0.1f});
        cairo_fill_preserve(cr);
        Source(cr, kOutline);
        cairo_stroke(cr);
        RoundedRect(cr, cx - 140, cy + 5, 120, 60, 30);
        VerticalGradient(cr, cy, cy + 70, Lighter(kGold, 1.1f), Color{0.85f, 0.55f, 0.1f});
        cairo_fill_preserve(cr);
        Source(cr, kOutline);
        cairo_stroke(cr);
        // Lifts the clip before the frame is stroked, or the outer half of its 8-pixel line would
        // be cut off.
        cairo_restore(cr);
        // Frame.
        RoundedRect(cr, 4, 4, w - 8, h - 8, 30);
        Source(cr, kOutline);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
    });
}

}  // namespace platform::sdk::adcard
