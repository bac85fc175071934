/*
 * Paints one portrait per roster entry from a table of looks, so the fighters share one drawing
 * routine and differ in colours, widths and headwear. DrawEnemyPortrait works from back to front:
 * disc, shoulders, neck, head, eyes, headgear, each shape covering part of what is already there.
 * The roster index picks both the look and the address, so kLooks must keep the roster's order.
 */
#include "content/art/EnemyPortraits.h"

#include <cmath>

#include "content/art/Painter.h"
#include "content/items/EnemyRoster.h"

namespace QuorvaneFighter::Content {

namespace {

constexpr double S = kPortraitSize, C = S / 2;

enum class Headwear { Bald, Mask, Hat, Helmet, Visor, Topknot, HornedHelm, Crown, Shaved };

// Widths are pixels on the 192-pixel portrait and colours are 0xRRGGBB. Half of headWidth becomes
// the radius that Headgear works from.
struct Look {
    unsigned skin, clothes, accent;
    double headWidth, shoulderWidth;
    Headwear headwear;
};

// In roster order: brawler, ninja, brute, gunslinger, monk, knight, cyborg, sumo, samurai,
// overlord.
constexpr Look kLooks[kEnemyRoster.size()] = {
    {0xe0a070, 0xff4d5e, 0xffffff, 70, 150, Headwear::Bald},
    {0xe0a070, 0x1c1c28, 0x5a5a70, 64, 130, Headwear::Mask},
    {0x7cbf4a, 0x4a3a2a, 0x2f6a2a, 80, 176, Headwear::Shaved},
    {0xd8966a, 0x8a5a32, 0x3a2a1a, 66, 136, Headwear::Hat},
    {0xe8b080, 0xff9a3d, 0xffc83d, 68, 140, Headwear::Bald},
    {0xd8a078, 0x8a90a8, 0xc9cdf2, 70, 150, Headwear::Helmet},
    {0xb8c0d8, 0x5a6078, 0xff4d5e, 68, 144, Headwear::Visor},
    {0xf0b890, 0xf0f0f0, 0x3f7dff, 86, 180, Headwear::Topknot},
    {0xe0a070, 0xc8323e, 0xffc83d, 68, 150, Headwear::HornedHelm},
    {0xa890c0, 0x5a2a8a, 0xffc83d, 70, 160, Headwear::Crown},
};

void Eyes(Painter& p, double y, const Color& c) {
    for (int side : {-1, 1}) {
        p.Circle(C + side * 16, y, 6);
        p.FillFlat(c, 0);
    }
    // Frowning brows: every enemy means business.
    cairo_t* cr = p.cr();
    for (int side : {-1, 1}) {
        cairo_move_to(cr, C + side * 6, y - 10);
        cairo_line_to(cr, C + side * 26, y - 16);
    }
    p.Stroke(Hex(Palette::kOutline), 5);
}

// headY and r describe the head circle already painted, and the factors of r keep the pieces in
// proportion to it. With r = 33 the hat's brim is 99 pixels wide, and its upper part ends about 3
// pixels below the brim's top edge, so no gap shows.
void Headgear(Painter& p, const Look& look, double headY, double r) {
    const Color accent = Hex(look.accent), clothes = Hex(look.clothes);
    switch (look.headwear) {
        case Headwear::Bald:
        case Headwear::Shaved:
            p.Circle(C - r * 0.4, headY - r * 0.55, r * 0.18);
            p.FillFlat({1, 1, 1, 0.35f}, 0);
            break;
        case Headwear::Mask:
            // Hood over the head, a slit for the eyes.
            p.Circle(C, headY, r);
            p.FillStyled(Shade(clothes, 1.6f), clothes);
            p.RoundedRect(C - r * 0.75, headY - 16, r * 1.5, 30, 12);
            p.FillFlat(Hex(look.skin), 4);
            break;
        case Headwear::Hat:
            p.RoundedRect(C - r * 1.5, headY - r * 0.75, r * 3, 16, 8);
            p.FillFlat(accent);
            p.RoundedRect(C - r * 0.8, headY - r * 1.45, r * 1.6, r * 0.8, 14);
            p.FillStyled(Shade(accent, 1.4f), accent);
            break;
        case Headwear::Helmet:
            cairo_new_sub_path(p.cr());
            // Cairo angles grow clockwise on screen, so pi to 2 pi is the upper half of the
            // circle; closing the path adds the flat rim at headY.
            cairo_arc(p.cr(), C, headY, r + 4, M_PI, 2 * M_PI);
            cairo_close_path(p.cr());
            p.FillStyled(Shade(clothes, 1.3f), clothes);
            p.RoundedRect(C - 5, headY - r - 4, 10, r + 30, 4);
            p.FillFlat(accent, 3);
            break;
        case Headwear::Visor:
            p.RoundedRect(C - r * 0.85, headY - 18, r * 1.7, 26, 10);
            p.FillStyled(Shade(accent, 1.3f), accent, 4);
            break;
        case Headwear::Topknot:
            p.Circle(C, headY - r - 10, 16);
            p.FillFlat(Hex(0x1c1c28));
            break;
        case Headwear::HornedHelm:
            // The horns are filled before the dome, which then hides their roots: with r = 34
            // their inner corners lie within about 33 pixels of the head's centre, and the dome's
            // radius is 38.
            p.Polygon({C - r * 0.6, headY - r * 0.7, C - r * 1.4, headY - r * 1.6, C - r * 0.2,
                       headY - r * 0.95});
            p.FillFlat(accent);
            p.Polygon({C + r * 0.6, headY - r * 0.7, C + r * 1.4, headY - r * 1.6, C + r * 0.2,
                       headY - r * 0.95});
            p.FillFlat(accent);
            cairo_new_sub_path(p.cr());
            cairo_arc(p.cr(), C, headY, r + 4, M_PI, 2 * M_PI);
            cairo_close_path(p.cr());
            p.FillStyled(Shade(clothes, 1.2f), clothes);
            break;
        case Headwear::Crown:
            p.Polygon({C - r * 0.8, headY - r * 0.7, C - r * 0.8, headY - r * 1.35, C - r * 0.4,
                       headY - r, C, headY - r * 1.5, C + r * 0.4, headY - r, C + r * 0.8,
                       headY - r * 1.35, C + r * 0.8, headY - r * 0.7});
            p.FillStyled(Shade(accent, 1.3f), accent);
            break;
    }
}

}  // namespace

std::string EnemyPortraitAddress(std::size_t index) {
    return "Enemies/" + std::string(kEnemyRoster[index]);
}

platform::render::SpritePtr DrawEnemyPortrait(std::size_t index) {
    const Look& look = kLooks[index];
    const Color skin = Hex(look.skin), clothes = Hex(look.clothes);
    Painter p(kPortraitSize, kPortraitSize);
    p.Circle(C, C, C - 4);
    p.FillStyled(Shade(Hex(Palette::kPanel), 1.4f), Hex(Palette::kPanel));
    // Everything below is clipped to the disc, so the shoulders end at its rim.
    cairo_t* cr = p.cr();
    cairo_save(cr);
    p.Circle(C, C, C - 8);
    cairo_clip(cr);
    if (look.headwear == Headwear::Crown) {
        p.Polygon({C - look.shoulderWidth / 2 - 10, S, C, 110, C + look.shoulderWidth / 2 + 10, S});
        p.FillFlat(Shade(clothes, 0.7f));
    }
    // The box reaches y 228 on a canvas 192 high, so its lower rounded corners fall outside and
    // just the upper pair shapes the shoulders.
    p.RoundedRect(C - look.shoulderWidth / 2, 138, look.shoulderWidth, 90, 40);
    p.FillStyled(Shade(clothes, 1.25f), clothes);
    // The neck starts at y 118, where the narrowest head ends (86 + 32), and runs 10 pixels into
    // the shoulders, so the three shapes join up.
    p.RoundedRect(C - 16, 118, 32, 30, 8);
    p.FillFlat(Shade(skin, 0.85f), 4);
    const double r = look.headWidth / 2, headY = 86;
    p.Circle(C, headY, r);
    p.FillStyled(Shade(skin, 1.1f), skin);
    // The visor's bar spans y 68 to 94 and would cover the eyes, which span 82 to 94.
    if (look.headwear != Headwear::Visor) Eyes(p, headY + 2, Hex(Palette::kOutline));
    Headgear(p, look, headY, r);
    cairo_restore(cr);
    return p.Finish(EnemyPortraitAddress(index));
}

}  // namespace QuorvaneFighter::Content
