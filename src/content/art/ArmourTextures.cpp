/*
 * Paints the tile for one armour item: DrawArmourTexture picks a pattern by id, the pattern fills
 * the whole square with a base colour and strokes its lines over it, and the painter turns the
 * result into a texture under the item's address. HasArmourTexture should be asked first, since
 * drawing does not turn down other ids.
 */
#include "content/art/ArmourTextures.h"

#include <cmath>

#include "content/art/Painter.h"
#include "platform/core/EnumTraits.h"

namespace QuorvaneFighter::Content {

namespace {

constexpr double T = kArmourTextureSize;

// Every pattern repeats a whole number of times across the tile, so the tile wraps seamlessly.
void Leather(Painter& p) {
    p.RoundedRect(0, 0, T, T, 0);
    p.FillFlat(Hex(0x6f8f3a), 0);
    cairo_t* cr = p.cr();
    const double dashes[] = {6, 6};
    cairo_set_dash(cr, dashes, 2, 0);
    // At 32 and 96 the seams are 64 apart, across the tile's join as well.
    for (double y : {T / 4, 3 * T / 4}) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, T, y);
    }
    p.Stroke(Hex(0xd8c89a), 3);
    // The dash setting stays on the cairo context, so it is cleared or later strokes would be
    // dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void ChainMail(Painter& p) {
    p.RoundedRect(0, 0, T, T, 0);
    p.FillFlat(Hex(0x3f5a4a), 0);
    cairo_t* cr = p.cr();
    constexpr int kRings = 8;
    const double step = T / kRings;
    // Starting at -1 and ending at 8 draws the rings cut by an edge on both sides. Odd rows shift
    // by half a step; -1 % 2 is -1, which also counts as true, so row -1 matches row 7.
    for (int row = -1; row <= kRings; ++row) {
        for (int col = -1; col <= kRings; ++col) {
            const double x = col * step + (row % 2 ? step / 2 : 0), y = row * step;
            // Without a new sub-path cairo would draw a line from the last ring to this one.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, step * 0.42, 0, 2 * M_PI);
        }
    }
    p.Stroke(Hex(0xaebfb4), 3);
}

void DragonScales(Painter& p) {
    p.RoundedRect(0, 0, T, T, 0);
    p.FillFlat(Hex(0x1f6a4a), 0);
    cairo_t* cr = p.cr();
    constexpr int kScales = 4, kRows = 6;  // an even row count keeps the offsets in step
    const double step = T / kScales;
    // Rows go from the bottom up, so each row's hanging curves cover the tops of the row beneath.
    for (int row = kRows; row >= -1; --row) {
        for (int col = -1; col <= kScales; ++col) {
            const double x = col * step + (row % 2 ? step / 2 : 0), y = row * T / kRows;
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, step / 2, 0, M_PI);
            cairo_close_path(cr);
            p.FillStyled(Hex(0x2f9a6a), Hex(0x1f6a4a), 0);
            // The arc is traced again and left open, so the gold line follows the curve but not
            // the flat top.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, step / 2, 0, M_PI);
            p.Stroke(Hex(0xffc83d), 3);
        }
    }
}

void Stripes(Painter& p, unsigned base, unsigned stripe, int count, double width) {
    p.RoundedRect(0, 0, T, T, 0);
    p.FillFlat(Hex(base), 0);
    cairo_t* cr = p.cr();
    for (int i = 0; i < count; ++i) {
        // Stripes sit at the middle of equal bands: four give 16, 48, 80 and 112, so the step over
        // the join is also 32.
        const double y = (i + 0.5) * T / count;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, T, y);
    }
    p.Stroke(Hex(stripe), width);
}

void Laces(Painter& p) {
    Stripes(p, 0x5a3b22, 0x4a2e18, 8, 3);
    cairo_t* cr = p.cr();
    constexpr int kCrosses = 4;
    const double step = T / kCrosses;
    for (int i = 0; i < kCrosses; ++i) {
        const double y = i * step;
        cairo_move_to(cr, T / 2 - 18, y + 4);
        // Each cross stops 4 short of its band at both ends, leaving 8 between crosses, also over
        // the join.
        cairo_line_to(cr, T / 2 + 18, y + step - 4);
        cairo_move_to(cr, T / 2 + 18, y + 4);
        cairo_line_to(cr, T / 2 - 18, y + step - 4);
    }
    p.Stroke(Hex(0xe8d8b0), 4);
}

}  // namespace

bool HasArmourTexture(ItemIdentifier id) {
    const int v = static_cast<int>(id);
    // This relies on the enum listing the body armours and shoes together; an id added between
    // these two would count as well.
    return v >= static_cast<int>(ItemIdentifier::Armor_Body_001) &&
           v <= static_cast<int>(ItemIdentifier::Armor_Shoe_003);
}

std::string ArmourTextureAddress(ItemIdentifier id) {
    return "texture_" + std::string(platform::EnumName(id));
}

platform::render::TexturePtr DrawArmourTexture(ItemIdentifier id) {
    Painter p(kArmourTextureSize, kArmourTextureSize);
    switch (id) {
        case ItemIdentifier::Armor_Body_001:
            Leather(p);
            break;
        case ItemIdentifier::Armor_Body_002:
            ChainMail(p);
            break;
        case ItemIdentifier::Armor_Body_003:
            DragonScales(p);
            break;
        case ItemIdentifier::Armor_Shoe_001:
            Stripes(p, 0xf0ece4, 0xc08a5a, 4, 8);
            break;
        case ItemIdentifier::Armor_Shoe_002:
            Laces(p);
            break;
        // The third shoe lands here, and so does any id not named above.
        default:
            Stripes(p, 0x9a6a42, 0x39d5ff, 2, 6);
            break;
    }
    return p.FinishTexture(ArmourTextureAddress(id));
}

}  // namespace QuorvaneFighter::Content
