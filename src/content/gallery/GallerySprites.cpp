/*
 * Paints simple vector shapes into textures and returns them as sprites. Each shape is a lambda
 * handed to Draw, which sets up and tears down the Cairo surface around it, so a shape only lays a
 * path and colours it. Nothing is cached: every call paints a new texture.
 */
#include "content/gallery/GallerySprites.h"

#include <cmath>
#include <functional>
#include <numbers>

#include <cairo.h>

#include "platform/render/SpriteMath.h"
#include "platform/render/Texture.h"

namespace QuorvaneFighter::Content::Gallery {
namespace {

using platform::Color;
using platform::render::SpritePtr;

SpritePtr Draw(const char* name, int size, glm::vec4 border,
               const std::function<void(cairo_t*)>& paint) {
    auto texture = std::make_shared<platform::render::Texture>(size, size);
    // Cairo paints straight into the texture's memory and neither copies nor frees it, so the
    // texture has to outlive the surface.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(texture->Pixels()), CAIRO_FORMAT_ARGB32, size, size,
        texture->StrideBytes());
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    // Flushed before the texture is marked, so all drawing has reached the pixels by then.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    texture->MarkChanged();
    return platform::render::MakeSprite(name, std::move(texture), border);
}

void Source(cairo_t* cr, const Color& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void Outlined(cairo_t* cr, const Color& fill) {
    Source(cr, fill);
    // The path is kept for the outline, which straddles it: 1.5 px inside, 1.5 px outside.
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.04, 0.05, 0.13, 1);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

SpritePtr RoundedFrame() {
    return Draw("GalleryFrame", 64, {20, 20, 20, 20}, [](cairo_t* cr) {
        // The 4 px stroke is centred on the path, so it spans 0 to 64. The corner curves end at 2
        // + 18 = 20, matching the 20 px border, which keeps them out of the stretched middle.
        const double r = 18, x = 2, y = 2, w = 60, h = 60;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + w - r, y + r, r, -std::numbers::pi / 2, 0);
        cairo_arc(cr, x + w - r, y + h - r, r, 0, std::numbers::pi / 2);
        cairo_arc(cr, x + r, y + h - r, r, std::numbers::pi / 2, std::numbers::pi);
        cairo_arc(cr, x + r, y + r, r, std::numbers::pi, 1.5 * std::numbers::pi);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 1);
        cairo_fill_preserve(cr);
        cairo_set_source_rgba(cr, 0.55, 0.6, 0.8, 1);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    });
}

SpritePtr Disc(const Color& color) {
    return Draw("GalleryDisc", 64, {0, 0, 0, 0}, [color](cairo_t* cr) {
        cairo_arc(cr, 32, 32, 29, 0, 2 * std::numbers::pi);
        Outlined(cr, color);
    });
}

SpritePtr Star(const Color& color) {
    return Draw("GalleryStar", 128, {0, 0, 0, 0}, [color](cairo_t* cr) {
        for (int i = 0; i < 10; ++i) {
            // Alternates tip and notch every 36 degrees from the top: i = 0 gives (64, 4), i = 1
            // about (79.3, 43).
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
            const double r = i % 2 == 0 ? 60 : 26;
            const double x = 64 + r * std::cos(a), y = 64 + r * std::sin(a);
            if (i == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        Outlined(cr, color);
    });
}

}  // namespace QuorvaneFighter::Content::Gallery
