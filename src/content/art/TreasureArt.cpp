/*
 * Builds the crate and loot box art from two kinds of table: a TreasureStyle gives the colours for
 * a type, a BoxShape the layout for a family. The public overloads pick the row with StyleIndex,
 * form the address with TreasureAddress and pass both to the shared Box, Header or Title. A new
 * look therefore needs a table row, while a change in Box affects crates and loot boxes alike.
 */
#include "content/art/TreasureArt.h"

#include "content/art/Painter.h"
#include "platform/core/EnumTraits.h"

namespace QuorvaneFighter::Content {

namespace {

constexpr double S = kTreasureSize;

// The body colour also tints the header ribbon, and the band colour also paints the rim, the lock
// plate and the title text.
struct TreasureStyle {
    unsigned body, band, jewel;
    int planks;  // 0: smooth metal
};

// Indexed by type order: basic / simple, rare / advance, exotic / ultra.
constexpr TreasureStyle kCrateStyles[] = {
    {0xc98a4a, 0x6f7388, 0xffffff, 3},
    {0x3f7dff, 0xd8dcf0, 0x39d5ff, 0},
    {0x7a3fd0, 0xffc83d, 0xff4d5e, 0},
};
constexpr TreasureStyle kLootBoxStyles[] = {
    {0x4fb04a, 0xb07a3a, 0x7cfc00, 2},
    {0x22a6d8, 0xd8dcf0, 0x39d5ff, 0},
    {0xd8323e, 0xffc83d, 0xa77bff, 0},
};

// The subtraction makes BASIC row 0. The type must be BASIC or one of the two values after it,
// since the result indexes a table of three rows.
int StyleIndex(CrateType type) {
    return static_cast<int>(type) - static_cast<int>(CrateType::BASIC);
}
// Used as the row directly, so the value must lie between 0 and 2.
int StyleIndex(LootBoxType type) {
    return static_cast<int>(type);
}

// Draws the seams between planks, one fewer than the planks. A crate front 180 high from y 104
// with 3 planks gets seams at 164 and 224. With 0 or 1 planks the loop adds no line. The lines
// stop 8 pixels short of each side.
void Planks(Painter& p, const Color& c, double x, double y, double w, double h, int planks) {
    cairo_t* cr = p.cr();
    for (int i = 1; i < planks; ++i) {
        cairo_move_to(cr, x + 8, y + h * i / planks);
        cairo_line_to(cr, x + w - 8, y + h * i / planks);
    }
    p.Stroke(Shade(c, 0.6f), 4);
}

// Centres the plate on (cx, cy) and paints the jewel after it, as a diamond on top.
void LockPlate(Painter& p, const TreasureStyle& s, double cx, double cy) {
    p.RoundedRect(cx - 30, cy - 34, 60, 68, 12);
    p.FillStyled(Shade(Hex(s.band), 1.1f), Shade(Hex(s.band), 0.8f));
    p.Polygon({cx, cy - 18, cx + 16, cy, cx, cy + 20, cx - 16, cy});
    p.FillStyled(Shade(Hex(s.jewel), 1.3f), Hex(s.jewel), 4);
}

// Where the parts of a box sit; a crate has a flat lid slab, a loot box an arched one.
struct BoxShape {
    bool archedLid;
    double shadowTop;
    double bodyX, bodyTop;  // the front spans bodyX..S - bodyX and bodyTop..S - 36
    double bandX, bandTop, bandWidth;
    // The rim is a strip 22 high over the join of lid and front; lockY is the centre of the lock
    // plate.
    double rimTop, lockY;
};
// The crate's bands start at the top of the front and hug its sides, while the chest's start at
// 70, well above its front at 146, and so run over the lid as well.
constexpr BoxShape kCrateShape{false, 50, 34, 104, 34, 104, 38, 100, 124};
constexpr BoxShape kChestShape{true, 60, 30, 146, 70, 70, 30, 140, 160};

// Paints from back to front: shadow, lid, front, seams, bands, rim, lock. The front overlaps the
// lid's lower edge (104 against 114 on a crate, 146 against 150 on a chest), and the rim then
// hides that join. Moving a step earlier would let a later part cover it.
platform::render::SpritePtr Box(const TreasureStyle& s, const BoxShape& b,
                                const std::string& address) {
    const Color body = Hex(s.body), band = Hex(s.band);
    constexpr double kBottom = S - 36;
    Painter p(kTreasureSize, kTreasureSize);
    p.Shadow(30, b.shadowTop, S - 60, kBottom - b.shadowTop + 6, 24);
    if (b.archedLid) {
        cairo_t* cr = p.cr();
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 26, 150);
        // A cubic curve reaches only three quarters of the way to its control points here, so the
        // arch peaks at y 67.5 and not at 40.
        cairo_curve_to(cr, 26, 40, S - 26, 40, S - 26, 150);
        cairo_close_path(cr);
    } else {
        p.RoundedRect(22, 44, S - 44, 70, 18);
    }
    p.FillStyled(Shade(body, 1.3f), Shade(body, 1.05f));
    const double bodyW = S - 2 * b.bodyX, bodyH = kBottom - b.bodyTop;
    p.RoundedRect(b.bodyX, b.bodyTop, bodyW, bodyH, 16);
    p.FillStyled(Shade(body, 1.05f), Shade(body, 0.8f));
    Planks(p, body, b.bodyX, b.bodyTop, bodyW, bodyH, s.planks);
    // The second x mirrors the first: on a crate, 34 and 320 - 34 - 38 = 248, so both bands sit 34
    // pixels from their edge.
    for (double x : {b.bandX, S - b.bandX - b.bandWidth}) {
        p.RoundedRect(x, b.bandTop, b.bandWidth, kBottom - b.bandTop, 8);
        p.FillStyled(Shade(band, 1.1f), Shade(band, 0.8f), 5);
    }
    p.RoundedRect(22, b.rimTop, S - 44, 22, 8);
    p.FillFlat(band, 5);
    LockPlate(p, s, S / 2, b.lockY);
    return p.Finish(address);
}

// The tails reach inwards to x 110 and the band starts at 70, so painting the band last hides
// their inner ends. They end at y 160, 20 below the band, and are notched at half their height, y
// 110.
platform::render::SpritePtr Header(const TreasureStyle& s, const std::string& address) {
    constexpr double W = kHeaderWidth, H = kHeaderHeight;
    const Color c = Hex(s.body);
    Painter p(kHeaderWidth, kHeaderHeight);
    // Ribbon tails behind the band.
    p.Polygon({8, 60, 110, 60, 110, H - 20, 8, H - 20, 46, (60 + H - 20) / 2});
    p.FillFlat(Shade(c, 0.65f));
    p.Polygon({W - 8, 60, W - 110, 60, W - 110, H - 20, W - 8, H - 20, W - 46, (60 + H - 20) / 2});
    p.FillFlat(Shade(c, 0.65f));
    p.RoundedRect(70, 24, W - 140, H - 64, 20);
    p.FillStyled(Shade(c, 1.25f), c);
    p.Gloss(70, 24, W - 140, H - 64, 20);
    return p.Finish(address);
}

// Only the text is painted, on a canvas as wide as the header, so the two centre on each other
// horizontally.
platform::render::SpritePtr Title(const std::string& text, const TreasureStyle& s,
                                  const std::string& address) {
    Painter p(kHeaderWidth, 120);
    p.Text(text, kHeaderWidth / 2.0, 60, 76, Shade(Hex(s.band), 1.2f));
    return p.Finish(address);
}

}  // namespace

// The base address of a type; the header and title append their suffix to it.
std::string TreasureAddress(CrateType type) {
    return "Crates/" + std::string(platform::EnumName(type));
}

std::string TreasureAddress(LootBoxType type) {
    return "LootBoxes/" + std::string(platform::EnumName(type));
}

platform::render::SpritePtr DrawCrate(CrateType type) {
    return Box(kCrateStyles[StyleIndex(type)], kCrateShape, TreasureAddress(type));
}

platform::render::SpritePtr DrawLootBox(LootBoxType type) {
    return Box(kLootBoxStyles[StyleIndex(type)], kChestShape, TreasureAddress(type));
}

platform::render::SpritePtr DrawHeader(CrateType type) {
    return Header(kCrateStyles[StyleIndex(type)], TreasureAddress(type) + "/Header");
}

platform::render::SpritePtr DrawHeader(LootBoxType type) {
    return Header(kLootBoxStyles[StyleIndex(type)], TreasureAddress(type) + "/Header");
}

// The enumerator's name is both the visible text and part of the address, so renaming it changes
// the two together.
platform::render::SpritePtr DrawTitle(CrateType type) {
    return Title(std::string(platform::EnumName(type)), kCrateStyles[StyleIndex(type)],
                 TreasureAddress(type) + "/Title");
}

platform::render::SpritePtr DrawTitle(LootBoxType type) {
    return Title(std::string(platform::EnumName(type)), kLootBoxStyles[StyleIndex(type)],
                 TreasureAddress(type) + "/Title");
}

}  // namespace QuorvaneFighter::Content
