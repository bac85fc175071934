/*
 * Draws each item's icon from its identifier. DrawItemIcon sorts the identifier into a class by
 * comparing enum values, then passes the offset within that class as the variant to Sword, Gun,
 * Armour or Shoe, which use it to index their tables and choose details. The fist and the shield
 * have a single look and take no variant. All of them paint on a 256-pixel canvas, back to front,
 * and those that change the transform or clip restore it before returning.
 */
#include "content/art/ItemIcons.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/art/Painter.h"

namespace QuorvaneFighter::Content {
namespace {

constexpr double S = kIconSize;

// The palm goes first and the four fingers, 34 pixels wide and side by side from x 62 to 198,
// overlap its top edge. The wrist band comes last and covers the palm's lower edge.
void Fist(Painter& p) {
    const Color skin = Hex(Palette::kSkin);
    p.RoundedRect(56, 70, 144, 120, 40);
    p.FillStyled(Shade(skin, 1.1f), skin);
    for (int i = 0; i < 4; ++i) {
        p.RoundedRect(62 + i * 34, 52, 34, 56, 16);
        p.FillStyled(Shade(skin, 1.15f), skin, 5);
    }
    p.RoundedRect(80, 186, 96, 36, 10);
    p.FillFlat(Hex(0xff4d5e));
}

// Swords lie on the diagonal from the lower left (grip) to the upper right (tip).
void Sword(Painter& p, int variant) {
    cairo_t* cr = p.cr();
    const Color steel = Hex(Palette::kSteel);
    static constexpr double kLength[] = {120, 170, 160, 165, 150};
    static constexpr double kWidth[] = {36, 22, 36, 32, 26};
    const Color edge[] = {Shade(steel, 1.3f), Shade(steel, 1.4f), Hex(0xff8a3d), Hex(0xffe14d),
                          Hex(0xa77bff)};
    cairo_save(cr);
    // Scaled so the longest blade spans the icon's diagonal.
    cairo_translate(cr, 62, 194);
    cairo_scale(cr, 1.3, 1.3);
    // From here x runs along the weapon towards the upper right and y across it. The longest
    // blade, 170, ends 221 pixels from the origin after scaling, so its tip is near (218, 38).
    cairo_rotate(cr, -M_PI / 4);
    const double len = kLength[variant], w = kWidth[variant];
    if (variant == 4) {
        // The reaper: a long shaft with a curved blade at the head.
        p.RoundedRect(-8, -10, len + 20, 16, 8);
        p.FillFlat(Hex(0x4a3a66));
        cairo_new_sub_path(cr);
        cairo_move_to(cr, len + 6, 0);
        // The outer curve runs from the head of the shaft back to the blade's point at (30, 56),
        // and the second curve returns along the inner edge to the shaft.
        cairo_curve_to(cr, len - 10, 70, len - 90, 80, len - 120, 56);
        cairo_curve_to(cr, len - 70, 52, len - 30, 30, len - 8, -4);
        cairo_close_path(cr);
        p.FillStyled(Shade(edge[4], 1.2f), edge[4]);
    } else {
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 30, -w / 2);
        if (variant == 2) {
            // Flames lick along the edge.
            for (int k = 0; k < 5; ++k) {
                // Each pass adds a peak 12 out from the edge and a return to it. With len = 160
                // the peaks are at x 43, 69, 95, 121 and 147, and the last return lands on 160,
                // the full length.
                const double x = 30 + (len - 30) * (k + 0.5) / 5;
                cairo_line_to(cr, x, -w / 2 - 12);
                cairo_line_to(cr, x + (len - 30) / 10, -w / 2);
            }
        } else if (variant == 3) {
            for (int k = 0; k < 4; ++k) {
                // The edge zigzags between 10 out and flush. With len = 165 the points are at x
                // 57, 84, 111 and 138, so the last fifth is left for the run to the tip.
                const double x = 30 + (len - 30) * (k + 1) / 5;
                cairo_line_to(cr, x, k % 2 ? -w / 2 : -w / 2 - 10);
            }
        }
        cairo_line_to(cr, len, variant == 1 ? -w / 2 + 4 : 0);
        cairo_line_to(cr, len - (variant == 1 ? 10 : 0), w / 2);
        cairo_line_to(cr, 30, w / 2);
        cairo_close_path(cr);
        // FillStyled measures the path in the rotated axes, so its two tones split along the
        // blade: the variant's edge colour on the upper left side, plain steel on the other.
        p.FillStyled(edge[variant], steel);
        // Guard and grip.
        p.RoundedRect(22, -w / 2 - 16, 14, w + 32, 6);
        p.FillFlat(variant == 1 ? Hex(0x2b2b2b) : Hex(0xffc83d));
        p.RoundedRect(-30, -8, 54, 16, 6);
        p.FillFlat(Hex(0x5a3b22));
    }
    cairo_restore(cr);
}

// Sizes are in pixels before Gun scales the whole drawing. bodyLength plus barrelLength sets that
// scale, so changing either also resizes the grip and the extras.
struct GunShape {
    double bodyLength, bodyHeight, barrelLength, barrelHeight;
    unsigned colour;
    int extra;  // 0 none, 1 glowing tip, 2 cylinder, 3 magazine, 4 twin barrels, 5 multi-barrel,
                // 6 rails, 7 rocket tube, 8 round emitter
};

// Rows follow the order of Gun001 to Gun012, because DrawItemIcon uses the offset from Gun001 as
// the index.
constexpr GunShape kGuns[12] = {
    {90, 50, 50, 22, Palette::kGunOrange, 0},   // handgun
    {90, 46, 60, 18, Palette::kGunOrange, 1},   // laser pistol
    {110, 70, 70, 46, 0xe07a2a, 0},             // cannon
    {80, 48, 70, 18, Palette::kGunOrange, 2},   // revolver
    {110, 46, 40, 18, 0xff8c2a, 3},             // smg
    {140, 40, 50, 16, 0xd8741f, 4},             // shotgun
    {80, 56, 30, 26, 0xffa64d, 8},              // blaster
    {90, 50, 55, 22, 0xffc83d, 0},              // golden pistol
    {100, 60, 70, 12, 0xe0802a, 5},             // minigun
    {130, 36, 70, 14, Palette::kGunOrange, 6},  // railgun
    {60, 40, 150, 46, 0xc86a1a, 7},             // rocket launcher
    {120, 48, 60, 20, Palette::kGunOrange, 1},  // plasma rifle
};

void Gun(Painter& p, int variant) {
    const GunShape& g = kGuns[variant];
    const Color c = Hex(g.colour);
    const double total = g.bodyLength + g.barrelLength;
    const double x0 = (S - total) / 2, y0 = 96;
    // Grown to fill the icon: long guns by their length, short ones up to a limit.
    cairo_t* cr = p.cr();
    // The handgun totals 140, so 220 / 164 gives a scale of about 1.34. The blaster totals 110 and
    // would get 1.64, so it stops at 1.45, while the rocket launcher at 210 shrinks to about 0.94.
    const double scale = std::min(1.45, (S - 36) / (total + 24));
    cairo_save(cr);
    cairo_translate(cr, S / 2, S / 2);
    cairo_scale(cr, scale, scale);
    // Cairo applies the latest transform first: the middle of body plus grip moves to the origin,
    // is scaled there, and then goes to the icon's centre. For the handgun that middle is y 153.
    cairo_translate(cr, -S / 2, -(y0 + (g.bodyHeight + 64) / 2));
    // Grip first so the body overlaps it.
    if (g.extra != 7) {
        p.Polygon({x0 + 14, y0 + g.bodyHeight - 4, x0 + 48, y0 + g.bodyHeight - 4, x0 + 40,
                   y0 + g.bodyHeight + 64, x0 + 6, y0 + g.bodyHeight + 64});
        p.FillStyled(Shade(c, 0.8f), Shade(c, 0.6f));
    }
    if (g.extra == 3) {
        // The magazine starts 6 pixels inside the body, which is painted next and hides its top.
        p.RoundedRect(x0 + 70, y0 + g.bodyHeight - 6, 22, 60, 4);
        p.FillFlat(Hex(0x3a3a4a));
    }
    p.RoundedRect(x0, y0, g.bodyLength, g.bodyHeight, 12);
    p.FillStyled(Shade(c, 1.2f), c);
    const double by = y0 + 8;
    if (g.extra == 5) {
        for (int i = 0; i < 3; ++i) {
            p.RoundedRect(x0 + g.bodyLength - 6, by + i * 16, g.barrelLength, 12, 5);
            p.FillFlat(Hex(0x8a8fa8), 4);
        }
    } else if (g.extra == 4) {
        for (int i = 0; i < 2; ++i) {
            // The barrels are 16 high at a step of 18, which leaves 2 pixels between them before
            // the outlines.
            p.RoundedRect(x0 + g.bodyLength - 6, by + i * 18, g.barrelLength, g.barrelHeight, 5);
            p.FillFlat(Hex(0x8a8fa8), 4);
        }
    } else if (g.extra == 7) {
        // The tube starts 20 before the body's end and, with the table's sizes, ends at x0 + 190.
        // The nose cone begins at x0 + total - 20, which is the same point.
        p.RoundedRect(x0 + g.bodyLength - 20, y0 - 4, g.barrelLength, g.barrelHeight + 8, 14);
        p.FillStyled(Hex(0x9bbf5a), Hex(0x6f8f3a));
        p.Polygon({x0 + total - 20, y0 + 2, x0 + total + 14, y0 + 25, x0 + total - 20, y0 + 48});
        p.FillFlat(Hex(0xff4d5e), 4);
    } else {
        p.RoundedRect(x0 + g.bodyLength - 6, by, g.barrelLength, g.barrelHeight, 6);
        p.FillStyled(Hex(0xb0b4c8), Hex(0x8a8fa8), 5);
    }
    if (g.extra == 1) {
        p.Circle(x0 + total - 2, by + g.barrelHeight / 2, 12);
        p.FillFlat(variant == 11 ? Hex(0x7cfc00) : Hex(0x39d5ff), 4);
    } else if (g.extra == 2) {
        p.RoundedRect(x0 + g.bodyLength - 36, y0 + 6, 34, g.bodyHeight - 8, 10);
        p.FillStyled(Hex(0xb0b4c8), Hex(0x70748a), 5);
    } else if (g.extra == 6) {
        for (int i = 0; i < 2; ++i) {
            // The second rail is offset by the barrel's height plus 14, so both rails, 6 high
            // each, keep 4 pixels from the barrel.
            p.RoundedRect(x0 + g.bodyLength - 10, by - 10 + i * (g.barrelHeight + 14),
                          g.barrelLength + 10, 6, 3);
            p.FillFlat(Hex(0x39d5ff), 3);
        }
    } else if (g.extra == 8) {
        p.Circle(x0 + total, by + g.barrelHeight / 2, 22);
        p.FillStyled(Hex(0xfff06a), Hex(0xff8c2a), 5);
    }
    cairo_restore(cr);
}

void ArmourOutline(Painter& p) {
    p.Polygon({70,  50,  104, 40,  128, 64, 152, 40, 186, 50, 216,
               100, 188, 118, 182, 214, 74, 214, 68, 118, 40, 100});
}

void Armour(Painter& p, int variant) {
    const Color green[] = {Hex(0x8fbf5a), Hex(Palette::kArmourGreen), Hex(0x2f9a6a)};
    const Color c = green[variant];
    ArmourOutline(p);
    p.FillStyled(Shade(c, 1.2f), c);
    cairo_t* cr = p.cr();
    if (variant == 0) {
        p.RoundedRect(120, 80, 16, 120, 6);
        p.FillFlat(Shade(c, 0.7f), 3);
    } else if (variant == 1) {
        // Rings clipped to the vest, so the mail never spills past its outline.
        cairo_save(cr);
        // Filling, clipping and stroking each use up the current path, so the outline has to be
        // built again for every step.
        ArmourOutline(p);
        cairo_clip(cr);
        p.SetColor(Shade(c, 0.65f));
        cairo_set_line_width(cr, 4);
        for (int y = 90; y < 210; y += 18) {
            for (int x = 76; x < 190; x += 18) {
                cairo_new_sub_path(cr);
                // Rows are 18 apart and y is a multiple of 18, so y / 18 alternates between odd
                // and even. Odd rows shift by 9, half the spacing: the row at 90 starts at x 85,
                // the one at 108 at x 76.
                cairo_arc(cr, x + (y / 18 % 2) * 9, y, 7, 0, 2 * M_PI);
                cairo_stroke(cr);
            }
        }
        cairo_restore(cr);
        // The rings paint over the inner half of the border, so the border is stroked again on
        // top, after the clip is lifted.
        ArmourOutline(p);
        p.Stroke(Hex(Palette::kOutline), kOutlineWidth);
    } else {
        p.Polygon({128, 84, 160, 120, 128, 190, 96, 120});
        p.FillStyled(Hex(0xffc83d), Hex(0xff8a3d), 4);
        // The shoulder pieces reuse the vest's own corner points and mirror each other about x
        // 128, so a change to ArmourOutline has to be repeated here.
        p.Polygon({70, 50, 104, 40, 96, 70});
        p.FillFlat(Hex(0xff4d5e), 3);
        p.Polygon({186, 50, 152, 40, 160, 70});
        p.FillFlat(Hex(0xff4d5e), 3);
    }
}

void Shoe(Painter& p, int variant) {
    const Color brown[] = {Hex(0xc08a5a), Hex(0x8a5a32), Hex(Palette::kShoeBrown)};
    const Color c = brown[variant];
    // The first variant is cut low, with its opening at y 110; the others rise to 60.
    const double top = variant == 0 ? 110 : 60;
    p.Polygon({70, top, 140, top, 146, 150, 214, 168, 220, 200, 56, 200, 60, 150});
    p.FillStyled(Shade(c, 1.2f), c);
    p.RoundedRect(50, 196, 176, 20, 8);
    p.FillFlat(variant == 0 ? Hex(0xffffff) : Hex(0x2b2b2b), 5);
    if (variant == 0) {
        p.SetColor(Hex(0xffffff));
        cairo_set_line_width(p.cr(), 6);
        for (int i = 0; i < 3; ++i) {
            cairo_move_to(p.cr(), 92 + i * 14, 126);
            cairo_line_to(p.cr(), 112 + i * 14, 146);
            cairo_stroke(p.cr());
        }
    } else if (variant == 1) {
        for (int i = 0; i < 4; ++i) {
            // The four bands end at y 144, just above the bend at 150 where the shaft meets the
            // foot.
            p.RoundedRect(74, top + 16 + i * 20, 60, 8, 4);
            p.FillFlat(Shade(c, 0.6f), 2);
        }
    } else {
        // Jets under the heel.
        p.Polygon({62, 216, 104, 216, 83, 250});
        p.FillStyled(Hex(0xfff06a), Hex(0xff4d5e), 4);
        p.RoundedRect(160, 120, 30, 40, 8);
        p.FillFlat(Hex(0x39d5ff), 4);
    }
}

void Shield(Painter& p) {
    const Color c = Hex(Palette::kShieldPurple);
    p.Circle(128, 128, 92);
    p.FillStyled(Shade(c, 1.2f), c, 8);
    p.Circle(128, 128, 60);
    p.FillStyled(Shade(c, 0.85f), Shade(c, 0.7f), 5);
    p.Circle(128, 128, 22);
    p.FillStyled(Hex(0xffe07a), Hex(0xffc83d), 5);
}

}  // namespace

std::string ItemIconAddress(ItemIdentifier id) {
    return "icon_" + std::string(platform::EnumName(id));
}

platform::render::SpritePtr DrawItemIcon(ItemIdentifier id) {
    using enum ItemIdentifier;
    // The comparisons rely on the enum listing swords, guns, body armour and shoes in this order,
    // with consecutive values inside each class. Gun010 gives variant 9, the railgun's row. A new
    // item needs a table row as well as an enum value.
    const int v = static_cast<int>(id);
    Painter p(kIconSize, kIconSize);
    // None is tested first because the tests below check upper bounds only, and a value under
    // Sword001 would give a negative variant.
    if (id == None)
        Fist(p);
    else if (v <= static_cast<int>(Sword005))
        Sword(p, v - static_cast<int>(Sword001));
    else if (v <= static_cast<int>(Gun012))
        Gun(p, v - static_cast<int>(Gun001));
    else if (v <= static_cast<int>(Armor_Body_003))
        Armour(p, v - static_cast<int>(Armor_Body_001));
    else if (v <= static_cast<int>(Armor_Shoe_003))
        Shoe(p, v - static_cast<int>(Armor_Shoe_001));
    else
        Shield(p);
    return p.Finish(ItemIconAddress(id));
}

}  // namespace QuorvaneFighter::Content
