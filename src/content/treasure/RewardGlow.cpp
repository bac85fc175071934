/*
 * Paints a white glow with cairo on the first call and returns that same sprite afterwards. Twelve
 * wedges go down first under a radial fade, then a smaller, brighter disc covers their middle.
 * Only the alpha varies across the picture.
 */
#include "content/treasure/RewardGlow.h"

#include <cmath>

#include "content/art/Painter.h"

namespace QuorvaneFighter::Content {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kRays = 12;

platform::render::SpritePtr Draw() {
    Painter painter(kRewardGlowSize, kRewardGlowSize);
    cairo_t* cr = painter.cr();
    const double c = kRewardGlowSize / 2.0;

    // Rays: thin wedges, fading out with the same radial falloff as the disc.
    cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(fade, 0.0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(fade, 1.0, 1, 1, 1, 0.0);
    for (int i = 0; i < kRays; ++i) {
        // Rays are 30 degrees apart and half is 6.75, so each wedge spans 13.5 degrees and leaves
        // a gap of 16.5.
        const double a = 2 * kPi * i / kRays, half = kPi / kRays * 0.45;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + c * std::cos(a - half), c + c * std::sin(a - half));
        cairo_line_to(cr, c + c * std::cos(a + half), c + c * std::sin(a + half));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, fade);
    // Fills all the wedges as one path and clears it, so the disc starts with an empty path.
    cairo_fill(cr);
    cairo_pattern_destroy(fade);

    // The gradient reaches zero alpha at the radius of the arc, so the disc shows no rim.
    cairo_pattern_t* disc = cairo_pattern_create_radial(c, c, 0, c, c, c * 0.7);
    cairo_pattern_add_color_stop_rgba(disc, 0.0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(disc, 0.35, 1, 1, 1, 0.45);
    cairo_pattern_add_color_stop_rgba(disc, 1.0, 1, 1, 1, 0.0);
    cairo_arc(cr, c, c, c * 0.7, 0, 2 * kPi);
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    return painter.Finish("Treasure/Glow");
}

}  // namespace

platform::render::SpritePtr RewardGlow() {
    static const platform::render::SpritePtr glow = Draw();
    return glow;
}

}  // namespace QuorvaneFighter::Content
