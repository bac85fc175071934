#pragma once
// Cairo drawing into a texture, with the house style: rounded shapes, a dark outline, a vertical
// two-tone gradient and a soft drop shadow.
#include <string>

#include <cairo.h>

#include "platform/core/Color.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

namespace QuorvaneFighter::Content {

using platform::Color;

Color Hex(unsigned rgb, float alpha = 1.0f);
Color Shade(const Color& c, float factor);  // <1 darker, >1 lighter

inline constexpr unsigned kOutline = 0x0b0e22;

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
    // Fills the current path with a top-to-bottom gradient, outlines it, keeps nothing.
    void FillStyled(const Color& top, const Color& bottom, double outline = 6.0);
    void FillFlat(const Color& c, double outline = 6.0);
    // A blurred-looking shadow of a rounded rectangle, a few pixels down.
    void Shadow(double x, double y, double w, double h, double radius);
    void Circle(double cx, double cy, double r);
    void Polygon(std::initializer_list<double> xy);
    void Text(const std::string& text, double cx, double cy, double size, const Color& c);

    // Hands the pixels over as a sprite (border for sliced drawing, left-bottom-right-top).
    platform::render::SpritePtr Finish(const std::string& name, glm::vec4 border = {0, 0, 0, 0});

  private:
    int width_, height_;
    platform::render::TexturePtr texture_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace QuorvaneFighter::Content
