#pragma once
// Cairo drawing into a texture, with the house style: rounded shapes, a dark outline, a vertical
// two-tone gradient and a soft drop shadow. Shapes add to the current path; the Fill calls paint
// and clear it.
#include <initializer_list>
#include <string>

#include <cairo.h>

#include "content/art/Palette.h"
#include "platform/core/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace QuorvaneFighter::Content {

using platform::Color;

Color Hex(unsigned rgb, float alpha = 1.0f);
Color Shade(const Color& c, float factor);  // <1 darker, >1 lighter

// The house outline width at the 1080 × 1920 reference.
inline constexpr double kOutlineWidth = 6.0;

class Painter {
  public:
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    cairo_t* cr() const { return cr_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void SetColor(const Color& c);
    void RoundedRect(double x, double y, double w, double h, double radius);
    void Circle(double cx, double cy, double r);
    void Polygon(std::initializer_list<double> xy);
    // A star with `points` tips, the first pointing straight up.
    void Star(double cx, double cy, double outer, double inner, int points = 5);
    // A ring sector between two radii; angles in degrees, counter-clockwise from +x on screen.
    void Sector(double cx, double cy, double inner, double outer, double fromDeg, double toDeg);

    // Fills the current path with a top-to-bottom two-tone gradient and outlines it.
    void FillStyled(const Color& top, const Color& bottom, double outline = kOutlineWidth);
    void FillFlat(const Color& c, double outline = kOutlineWidth);
    void Stroke(const Color& c, double width);
    // Strokes the current path in the dark outline colour `outlineWidth` wide, then in `c` on top.
    void StrokeOutlined(const Color& c, double width, double outlineWidth);
    // A soft shadow of a rounded rectangle, a few pixels down.
    void Shadow(double x, double y, double w, double h, double radius);
    // A thin light band across the top of a rounded rectangle: the glossy look of buttons.
    void Gloss(double x, double y, double w, double h, double radius);
    // Bold outlined text centred on (cx, cy); `size` in pixels.
    void Text(const std::string& text, double cx, double cy, double size, const Color& c);

    // Hands the pixels over as a sprite named and addressed `name` (border for sliced drawing,
    // left-bottom-right-top). The painter cannot draw afterwards.
    platform::render::SpritePtr Finish(const std::string& name, glm::vec4 border = {0, 0, 0, 0});
    platform::render::TexturePtr FinishTexture(const std::string& name);

  private:
    void Release();

    int width_, height_;
    platform::render::TexturePtr texture_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace QuorvaneFighter::Content
