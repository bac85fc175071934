/*
 * Draws the interface sprites, each function filling its own canvas and returning it under a fixed
 * address. Buttons, the panel and the card go through SlicedBox, so they share one silhouette and
 * one set of borders and differ in colour and gloss. The other pieces draw their own shapes, with
 * later fills covering earlier ones. Lines that are not closed shapes are added to the path
 * through cairo directly and then stroked by the painter.
 */
#include "content/art/UiSprites.h"

#include <cmath>

#include "content/art/Painter.h"

namespace QuorvaneFighter::Content {

namespace {

// The slice borders depend on this: with the 4 pixel inset a corner ends at 32, inside the 44
// pixel slice. A larger radius needs larger slices.
constexpr double kRadius = 28;
// Sliced pieces keep their corners and outline whole; the bottom also keeps the shadow.
constexpr float kSlice = 44, kSliceBottom = 54;

// The box ends at y 146 of 160, leaving 14 pixels below it for the shadow. Its bottom corners
// begin at 118, within the bottom slice, which starts at 106. What stretches is the middle, 72
// wide and 62 high.
platform::render::SpritePtr SlicedBox(const std::string& address, const Color& top,
                                      const Color& bottom, bool gloss) {
    constexpr int W = 160, H = 160;
    Painter p(W, H);
    p.Shadow(4, 4, W - 8, H - 18, kRadius);
    p.RoundedRect(4, 4, W - 8, H - 18, kRadius);
    p.FillStyled(top, bottom);
    if (gloss) p.Gloss(4, 4, W - 8, H - 18, kRadius);
    return p.Finish(address, {kSlice, kSliceBottom, kSlice, kSlice});
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::vector<ButtonStyle>& ButtonStyles() {
    static const std::vector<ButtonStyle> styles{
        {"UI/ButtonGreen", Palette::kButtonGreen}, {"UI/ButtonBlue", Palette::kButtonBlue},
        {"UI/ButtonCyan", Palette::kButtonCyan},   {"UI/ButtonRed", Palette::kButtonRed},
        {"UI/ButtonGrey", Palette::kButtonGrey},
    };
    return styles;
}

platform::render::SpritePtr DrawButton(const ButtonStyle& style) {
    const Color c = Hex(style.colour);
    return SlicedBox(style.address, Shade(c, 1.15f), Shade(c, 0.82f), true);
}

platform::render::SpritePtr DrawPanel() {
    const Color c = Hex(Palette::kPanel);
    return SlicedBox(kPanelAddress, Shade(c, 1.12f), c, false);
}

// Has no shadow, so one border of 34 fits all four sides: the corners end at 3 + 22 = 25.
platform::render::SpritePtr DrawPanelDark() {
    constexpr int W = 120, H = 120;
    const Color c = Hex(Palette::kBase);
    Painter p(W, H);
    p.RoundedRect(3, 3, W - 6, H - 6, 22);
    p.FillStyled(Shade(c, 0.8f), c, 4);
    return p.Finish(kPanelDarkAddress, {34, 34, 34, 34});
}

platform::render::SpritePtr DrawCard() {
    const Color c = Hex(Palette::kPanel);
    return SlicedBox(kCardAddress, Shade(c, 1.6f), Shade(c, 1.05f), true);
}

platform::render::SpritePtr DrawBadgeNotify() {
    constexpr int S = 80;
    Painter p(S, S);
    p.Circle(S / 2.0, S / 2.0, S / 2.0 - 5);
    p.FillStyled(Shade(Hex(Palette::kDanger), 1.15f), Hex(Palette::kDanger), 5);
    return p.Finish(kBadgeNotifyAddress);
}

platform::render::SpritePtr DrawBadgeEnhance() {
    constexpr int S = 80;
    const Color gold = Hex(Palette::kGold);
    Painter p(S, S);
    p.Polygon({40, 6, 72, 22, 72, 56, 40, 74, 8, 56, 8, 22});
    p.FillStyled(Shade(gold, 1.2f), Shade(gold, 0.8f), 5);
    // Two stacked chevrons: "stronger than its kind".
    for (int i = 0; i < 2; ++i) {
        // The chevrons peak at y 20 and 36. Each follows its upper edge back 8 pixels lower, which
        // gives an arm of even thickness.
        const double y = 36 + i * 16;
        p.Polygon({22, y, 40, y - 16, 58, y, 58, y + 8, 40, y - 8, 22, y + 8});
        p.FillFlat(Hex(Palette::kDanger), 3);
    }
    return p.Finish(kBadgeEnhanceAddress);
}

platform::render::SpritePtr DrawBadgeNew() {
    constexpr int W = 144, H = 72;
    Painter p(W, H);
    p.RoundedRect(5, 8, W - 10, H - 16, 18);
    p.FillStyled(Shade(Hex(Palette::kDanger), 1.15f), Hex(Palette::kDanger), 5);
    p.Text("NEW", W / 2.0, H / 2.0, 34, Hex(Palette::kText));
    return p.Finish(kBadgeNewAddress);
}

platform::render::SpritePtr DrawStar(bool lit) {
    constexpr int S = 128;
    Painter p(S, S);
    // A five-pointed star reaches 58 above its centre but only about 47 below, so the centre is
    // moved down 6 to leave nearly equal margins of 12 and 11.
    p.Star(S / 2.0, S / 2.0 + 6, 58, 26);
    if (lit) {
        const Color gold = Hex(Palette::kGold);
        p.FillStyled(Shade(gold, 1.3f), gold);
        // A small half-transparent star, up and to the left, serves as the highlight; it must
        // follow the gold fill to be seen.
        p.Star(S / 2.0 - 6, S / 2.0, 20, 9);
        p.FillFlat({1, 1, 1, 0.5f}, 0);
    } else {
        p.FillFlat(Hex(Palette::kPanel), 6);
    }
    return p.Finish(lit ? kStarAddress : kStarEmptyAddress);
}

platform::render::SpritePtr DrawLock() {
    constexpr int S = 128;
    const Color body = Hex(0xb8bdd8);
    Painter p(S, S);
    // Shackle first, so the body covers its feet.
    cairo_t* cr = p.cr();
    // Starts a fresh sub-path, since cairo_arc otherwise joins its start to any current point.
    // With y pointing down, the angles from π to 2π trace the upper half of the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, S / 2.0, 52, 28, M_PI, 2 * M_PI);
    p.StrokeOutlined(Shade(body, 0.85f), 10, 22);
    p.RoundedRect(20, 54, S - 40, 62, 14);
    p.FillStyled(Hex(Palette::kGold), Shade(Hex(Palette::kGold), 0.78f));
    // The round hole and the slot below it overlap between y 80 and 87 and are filled as one
    // keyhole.
    p.Circle(S / 2.0, 78, 9);
    p.Polygon({S / 2.0 - 5, 80, S / 2.0 + 5, 80, S / 2.0 + 7, 102, S / 2.0 - 7, 102});
    p.FillFlat(Hex(Palette::kOutline), 0);
    return p.Finish(kLockAddress);
}

platform::render::SpritePtr DrawCheck() {
    constexpr int S = 128;
    Painter p(S, S);
    p.Polygon({14, 66, 36, 44, 54, 62, 96, 16, 118, 38, 54, 106});
    p.FillStyled(Shade(Hex(Palette::kSuccess), 1.2f), Shade(Hex(Palette::kSuccess), 0.8f), 7);
    return p.Finish(kCheckAddress);
}

platform::render::SpritePtr DrawClose() {
    constexpr int S = 112;
    const Color red = Hex(Palette::kButtonRed);
    Painter p(S, S);
    p.Circle(S / 2.0, S / 2.0, S / 2.0 - 6);
    p.FillStyled(Shade(red, 1.15f), Shade(red, 0.82f));
    cairo_t* cr = p.cr();
    const double a = 20;
    // Both arms belong to one path, so all the dark outline is laid down before the light strokes.
    // Stroking them one by one would draw the second arm's outline across the first.
    cairo_move_to(cr, S / 2.0 - a, S / 2.0 - a);
    cairo_line_to(cr, S / 2.0 + a, S / 2.0 + a);
    cairo_move_to(cr, S / 2.0 + a, S / 2.0 - a);
    cairo_line_to(cr, S / 2.0 - a, S / 2.0 + a);
    p.StrokeOutlined(Hex(Palette::kText), 11, 22);
    return p.Finish(kCloseAddress);
}

platform::render::SpritePtr DrawClockFace() {
    constexpr double S = kClockSize, C = S / 2;
    Painter p(kClockSize, kClockSize);
    p.Circle(C, C, C - 6);
    p.FillStyled(Hex(0xe9ecff), Hex(0xc9cdf2));
    cairo_t* cr = p.cr();
    for (int i = 0; i < 12; ++i) {
        const double a = i * M_PI / 6;
        // Every third tick marks a quarter and is 16 pixels long, from radius 62 to 78; the others
        // run from 70 to 78.
        const double r0 = i % 3 ? C - 26 : C - 34;
        cairo_move_to(cr, C + r0 * std::cos(a), C + r0 * std::sin(a));
        cairo_line_to(cr, C + (C - 18) * std::cos(a), C + (C - 18) * std::sin(a));
    }
    p.Stroke(Hex(Palette::kOutline), 5);
    // The button on top, so it reads as a stopwatch.
    p.RoundedRect(C - 14, 0, 28, 14, 4);
    p.FillFlat(Hex(Palette::kDanger), 3);
    return p.Finish(kClockFaceAddress);
}

// Uses the face's canvas size so the centres match when stacked. Its radius of 62 ends where the
// quarter ticks begin, and with no outline the disc leaves them all visible.
platform::render::SpritePtr DrawClockFill() {
    constexpr double S = kClockSize, C = S / 2;
    Painter p(kClockSize, kClockSize);
    p.Circle(C, C, C - 34);
    const Color c = Hex(Palette::kDanger);
    p.FillStyled(Shade(c, 1.15f), c, 0);
    return p.Finish(kClockFillAddress);
}

}  // namespace QuorvaneFighter::Content
