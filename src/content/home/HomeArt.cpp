/*
 * Paints the home screen's sprites with Painter and raw Cairo calls, and keeps each one after its
 * first use. A public function names a Piece and a drawing function; Once looks up the piece's
 * slot and draws only when that is empty. The drawing functions set up a Painter of the sprite's
 * size, layer shapes from back to front and end with Finish, which yields the sprite under a
 * "Home/..." name. The icon helpers take a centre and a scale s, so their proportions hold at any
 * size.
 */
#include "content/home/HomeArt.h"

#include <array>
#include <cmath>
#include <string>

#include "content/art/Painter.h"
#include "content/art/Palette.h"

namespace QuorvaneFighter::Content::HomeArt {

namespace {

using platform::render::SpritePtr;

constexpr double kPi = 3.14159265358979;

// Each value is an index into the sprite cache. Count gives the array its size and has to stay
// last.
enum class Piece : std::size_t {
    Battle,
    ShopTab,
    LootBoxTab,
    UpgradeTab,
    Gear,
    Music,
    Vibration,
    Off,
    Pill,
    Plus,
    EmptySlot,
    TopBar,
    Count
};

// The array is created on the first call and lives until the program ends, so the sprites it holds
// stay alive even when no screen uses them.
SpritePtr& Slot(Piece piece) {
    static std::array<SpritePtr, static_cast<std::size_t>(Piece::Count)> drawn;
    return drawn[static_cast<std::size_t>(piece)];
}

// Once per run: the sprites are shared by every build of the home.
template <typename Draw>
SpritePtr Once(Piece piece, Draw draw) {
    // A reference, so the assignment below fills the cache itself. Only the piece is the key: once
    // its slot is filled, a different draw function passed for the same piece is never called.
    SpritePtr& slot = Slot(piece);
    if (!slot) slot = draw();
    return slot;
}

// Two copies of one upright sword, turned 0.78 rad (about 45 degrees) to either side of (cx, cy).
// The second lies over the first.
void CrossedSwords(Painter& p, double cx, double cy, double s) {
    for (int side : {-1, 1}) {
        // Saved and restored around each sword. Otherwise the second would be moved and turned on
        // top of the first one's transform.
        cairo_save(p.cr());
        cairo_translate(p.cr(), cx, cy);
        cairo_rotate(p.cr(), side * 0.78);
        // Blade, guard and grip along the local y axis.
        p.Polygon({-0.09 * s, 0.1 * s, -0.09 * s, -0.78 * s, 0, -0.95 * s, 0.09 * s, -0.78 * s,
                   0.09 * s, 0.1 * s});
        p.FillStyled(Hex(0xffffff), Hex(0xaec4e6), 5);
        p.RoundedRect(-0.28 * s, 0.1 * s, 0.56 * s, 0.12 * s, 0.05 * s);
        p.FillFlat(Hex(Palette::kGold), 5);
        p.RoundedRect(-0.07 * s, 0.22 * s, 0.14 * s, 0.3 * s, 0.05 * s);
        p.FillFlat(Hex(0x6a3a22), 5);
        cairo_restore(p.cr());
    }
}

// The handle comes first so that the body hides its open ends: they stop at cy - 0.32 s, just
// below the body's top edge at cy - 0.34 s.
void Bag(Painter& p, double cx, double cy, double s) {
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), cx, cy - 0.32 * s, 0.22 * s, kPi, 2 * kPi);
    p.StrokeOutlined(Hex(0xffe7a8), 0.08 * s, 0.08 * s + 10);
    p.RoundedRect(cx - 0.45 * s, cy - 0.34 * s, 0.9 * s, 0.78 * s, 0.16 * s);
    p.FillStyled(Hex(0xffd76a), Hex(0xf09a2a));
    p.Polygon({cx, cy - 0.14 * s, cx + 0.2 * s, cy + 0.06 * s, cx, cy + 0.3 * s, cx - 0.2 * s,
               cy + 0.06 * s});
    p.FillStyled(Shade(Hex(Palette::kGem), 1.3f), Hex(Palette::kGem), 4);
}

void Chest(Painter& p, double cx, double cy, double s) {
    p.RoundedRect(cx - 0.5 * s, cy - 0.1 * s, s, 0.56 * s, 0.08 * s);
    p.FillStyled(Hex(0xb86a2e), Hex(0x7a3e1a));
    cairo_new_sub_path(p.cr());
    // From pi to 2 pi is the upper half circle, because y grows downwards here. Closing the path
    // adds the lid's flat lower edge.
    cairo_arc(p.cr(), cx, cy - 0.1 * s, 0.5 * s, kPi, 2 * kPi);
    cairo_close_path(p.cr());
    p.FillStyled(Hex(0xd88a44), Hex(0xa35a26));
    // The gold band runs from cy - 0.16 s to cy - 0.04 s and so covers the seam between lid and
    // box at cy - 0.1 s. The lock goes on last, over the band.
    p.RoundedRect(cx - 0.5 * s, cy - 0.16 * s, s, 0.12 * s, 0.04 * s);
    p.FillFlat(Hex(Palette::kGold), 5);
    p.RoundedRect(cx - 0.1 * s, cy - 0.16 * s, 0.2 * s, 0.26 * s, 0.05 * s);
    p.FillStyled(Hex(0xfff1a8), Hex(Palette::kGold), 5);
}

void UpArrow(Painter& p, double cx, double cy, double s) {
    p.Polygon({cx, cy - 0.55 * s, cx + 0.48 * s, cy - 0.02 * s, cx + 0.2 * s, cy - 0.02 * s,
               cx + 0.2 * s, cy + 0.5 * s, cx - 0.2 * s, cy + 0.5 * s, cx - 0.2 * s, cy - 0.02 * s,
               cx - 0.48 * s, cy - 0.02 * s});
    p.FillStyled(Hex(0xcaff8a), Hex(0x46b82e));
}

SpritePtr DrawBattle() {
    Painter p(kBattleWidth, kBattleHeight);
    // Leaves a margin of 6 px at the left, right and top, and 230 - 6 - 204 = 20 px below. Icon
    // and label are centred on the button's body at 6 + 102 = 108, not on the sprite.
    const double w = kBattleWidth - 12, h = kBattleHeight - 26;
    p.Shadow(6, 6, w, h, 44);
    p.RoundedRect(6, 6, w, h, 44);
    p.FillStyled(Shade(Hex(Palette::kButtonGreen), 1.2f), Shade(Hex(Palette::kButtonGreen), 0.75f),
                 8);
    p.Gloss(6, 6, w, h, 44);
    CrossedSwords(p, 120, 6 + h / 2, 120);
    p.Text("BATTLE", 360, 6 + h / 2, 86, Hex(0xffffff));
    return p.Finish("Home/Battle");
}

SpritePtr DrawTab(Tab tab) {
    // The tab's inner edge is rounded; the outer one runs off the screen.
    const bool right = tab != Tab::Upgrade;
    const unsigned colour = tab == Tab::Shop      ? Palette::kButtonBlue
                            : tab == Tab::LootBox ? 0x9a5ae0
                                                  : 0xff8a2a;
    Painter p(kTabWidth, kTabHeight);
    // The body overshoots the sprite by 60 px on its outer side: 6 to 330 on a right tab, -60 to
    // 264 on a left one, in a sprite 270 wide. As 60 is more than the corner radius of 40, the cut
    // edge is straight.
    const double x = right ? 6 : -60, w = kTabWidth + 54, h = kTabHeight - 22;
    p.Shadow(x, 6, w, h, 40);
    p.RoundedRect(x, 6, w, h, 40);
    p.FillStyled(Shade(Hex(colour), 1.2f), Shade(Hex(colour), 0.78f), 7);
    p.Gloss(x, 6, w, h, 40);
    // Shifted 6 px towards the outer side, since the body starts 6 px in from the inner one.
    const double cx = right ? kTabWidth / 2.0 + 6 : kTabWidth / 2.0 - 6;
    const char* label = tab == Tab::Shop ? "SHOP" : tab == Tab::LootBox ? "LOOT BOX" : "UPGRADE";
    switch (tab) {
        case Tab::Shop:
            Bag(p, cx, 92, 120);
            break;
        case Tab::LootBox:
            Chest(p, cx, 88, 130);
            break;
        case Tab::Upgrade:
            UpArrow(p, cx, 88, 120);
            break;
    }
    p.Text(label, cx, 172, 40, Hex(0xffffff));
    // The label is part of the sprite's name, as in "Home/LOOT BOX", so rewording it renames the
    // sprite too.
    return p.Finish(std::string("Home/") + label);
}

SpritePtr DrawGear() {
    constexpr int S = 128;
    Painter p(S, S);
    p.Star(S / 2.0, S / 2.0, 56, 44, 8);
    p.FillStyled(Hex(0xe8ecf6), Hex(0x9aa3c8));
    // The hub is a disc in the panel colour painted over the star, not a cut-out.
    p.Circle(S / 2.0, S / 2.0, 18);
    p.FillFlat(Hex(Palette::kPanel), 5);
    return p.Finish("Home/Gear");
}

SpritePtr DrawSwitchFace(const char* name, bool music) {
    constexpr int S = 160;
    Painter p(S, S);
    p.Circle(S / 2.0, S / 2.0, 72);
    p.FillStyled(Shade(Hex(Palette::kButtonBlue), 1.2f), Shade(Hex(Palette::kButtonBlue), 0.8f));
    if (music) {
        p.Circle(62, 108, 18);
        p.FillFlat(Hex(0xffffff), 5);
        p.Circle(104, 98, 18);
        p.FillFlat(Hex(0xffffff), 5);
        // The beam and both stems in one polygon. The stems' right sides meet the note heads'
        // right rims, at 62 + 18 = 80 and 104 + 18 = 122, so moving a head means moving its stem.
        p.Polygon({72, 108, 72, 42, 122, 30, 122, 98, 114, 98, 114, 48, 80, 56, 80, 108});
        p.FillFlat(Hex(0xffffff), 4);
    } else {
        p.RoundedRect(58, 36, 44, 88, 10);
        p.FillStyled(Hex(0xffffff), Hex(0xd8dcf0), 5);
        for (int side : {-1, 1}) {
            cairo_new_sub_path(p.cr());
            // Equal arcs of 1.28 rad on either side of the phone: one centred on pi, to the left,
            // the other on 0, to the right.
            cairo_arc(p.cr(), 80, 80, 40, side < 0 ? 2.5 : -0.64, side < 0 ? 3.78 : 0.64);
            p.StrokeOutlined(Hex(0xffffff), 7, 13);
        }
    }
    return p.Finish(name);
}

// The same 160 px square as the switch faces, so it can lie over them without an offset. The bar's
// ends are 44 * 1.414 = 62 px from the centre, just short of the ring's radius of 64.
SpritePtr DrawOffMark() {
    constexpr int S = 160;
    Painter p(S, S);
    cairo_new_sub_path(p.cr());
    cairo_arc(p.cr(), S / 2.0, S / 2.0, 64, 0, 2 * kPi);
    p.StrokeOutlined(Hex(Palette::kDanger), 12, 20);
    cairo_move_to(p.cr(), 36, 36);
    cairo_line_to(p.cr(), 124, 124);
    p.StrokeOutlined(Hex(Palette::kDanger), 12, 20);
    return p.Finish("Home/Off");
}

SpritePtr DrawPill() {
    constexpr int W = 120, H = 96;
    Painter p(W, H);
    // Inset 4 plus radius 40 gives the 44 px border passed to Finish, so slicing leaves the round
    // ends undistorted and stretches only the middle 32 × 8 px.
    p.RoundedRect(4, 4, W - 8, H - 8, 40);
    p.FillStyled(Shade(Hex(Palette::kPanel), 0.8f), Shade(Hex(Palette::kPanel), 1.25f), 5);
    p.RoundedRect(14, 12, W - 28, 18, 9);
    p.FillFlat(Hex(0xffffff, 0.12f), 0);
    return p.Finish("Home/Pill", {44, 44, 44, 44});
}

SpritePtr DrawPlus() {
    constexpr int S = 72;
    Painter p(S, S);
    p.Circle(S / 2.0, S / 2.0, 30);
    p.FillStyled(Shade(Hex(Palette::kButtonGreen), 1.2f), Hex(Palette::kButtonGreen), 5);
    // A plus centred on (36, 36), with arms 10 px thick that run from 18 to 54.
    p.Polygon({31, 18, 41, 18, 41, 31, 54, 31, 54, 41, 41, 41,
               41, 54, 31, 54, 31, 41, 18, 41, 18, 31, 31, 31});
    p.FillFlat(Hex(0xffffff), 3);
    return p.Finish("Home/Plus");
}

SpritePtr DrawEmptySlot() {
    constexpr int W = 230, H = 250;
    Painter p(W, H);
    p.RoundedRect(6, 6, W - 12, H - 12, 28);
    p.FillStyled(Shade(Hex(Palette::kPanel), 0.9f), Shade(Hex(Palette::kBase), 0.9f), 6);
    // Dashes of 14 px with gaps of 10. The dash is state of the context, not of the path, so it is
    // set after the solid border is drawn and cleared again below.
    cairo_set_dash(p.cr(), std::array<double, 2>{14, 10}.data(), 2, 0);
    p.RoundedRect(26, 26, W - 52, H - 52, 18);
    p.Stroke(Shade(Hex(Palette::kTextSoft), 0.55f), 4);
    cairo_set_dash(p.cr(), nullptr, 0, 0);
    return p.Finish("Home/EmptySlot");
}

SpritePtr DrawTopBar() {
    constexpr int W = 64, H = 200;
    Painter p(W, H);
    // Opacity falls from 0.85 at the top to 0.55 at 0.7 * 200 = 140 px and to nothing at the
    // bottom. It does not vary across the width, so the strip can be stretched sideways.
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, H);
    cairo_pattern_add_color_stop_rgba(fade, 0, 0.04, 0.05, 0.13, 0.85);
    cairo_pattern_add_color_stop_rgba(fade, 0.7, 0.04, 0.05, 0.13, 0.55);
    cairo_pattern_add_color_stop_rgba(fade, 1, 0.04, 0.05, 0.13, 0.0);
    cairo_rectangle(p.cr(), 0, 0, W, H);
    cairo_set_source(p.cr(), fade);
    cairo_fill(p.cr());
    // The context holds its own reference to the pattern; this gives up ours.
    cairo_pattern_destroy(fade);
    return p.Finish("Home/TopBar");
}

}  // namespace

SpritePtr BattleButton() {
    return Once(Piece::Battle, DrawBattle);
}

SpritePtr SideTab(Tab tab) {
    const Piece piece = tab == Tab::Shop      ? Piece::ShopTab
                        : tab == Tab::LootBox ? Piece::LootBoxTab
                                              : Piece::UpgradeTab;
    // Once calls its function without arguments, so the tab travels in the capture. Each tab has a
    // slot of its own; sharing one would return whichever tab was drawn first.
    return Once(piece, [tab] { return DrawTab(tab); });
}

SpritePtr Gear() {
    return Once(Piece::Gear, DrawGear);
}
// The two switches share a painter but not a slot, so both faces stay cached side by side.
SpritePtr MusicSwitch() {
    return Once(Piece::Music, [] { return DrawSwitchFace("Home/Music", true); });
}
SpritePtr VibrationSwitch() {
    return Once(Piece::Vibration, [] { return DrawSwitchFace("Home/Vibration", false); });
}
SpritePtr OffMark() {
    return Once(Piece::Off, DrawOffMark);
}
SpritePtr Pill() {
    return Once(Piece::Pill, DrawPill);
}
SpritePtr PlusDisc() {
    return Once(Piece::Plus, DrawPlus);
}
SpritePtr EmptySlot() {
    return Once(Piece::EmptySlot, DrawEmptySlot);
}
SpritePtr TopBar() {
    return Once(Piece::TopBar, DrawTopBar);
}

}  // namespace QuorvaneFighter::Content::HomeArt
