/*
 * Draws the battle HUD's sprites in code and lists them in one table of address and draw function.
 * The five controls start from ControlDisc and put their icon on top; left and right versions
 * share one routine that flips the x axis. The bar fills and the trail likewise share BarFill and
 * differ in colour and address. HudPiece::draw takes no arguments, so small wrapper functions bind
 * the address, side or colour for each variant.
 */
#include "content/art/HudArt.h"

#include <cmath>

#include "content/art/Painter.h"

namespace QuorvaneFighter::Content {

namespace {

constexpr double S = kHudControlSize, C = S / 2;
constexpr unsigned kAttackRed = 0xff5a3d;
constexpr unsigned kDodgeBlue = 0x3f9dff;
constexpr unsigned kDefenseViolet = Palette::kShieldPurple;

// The disc every control sits on: a glossy ring in the control's colour around a darker face.
void ControlDisc(Painter& p, const Color& c) {
    // The shadow sits 4 pixels lower than the ring and is 2 pixels larger in radius, so it shows
    // mainly along the bottom, ending at y 236 of 240.
    p.Circle(C, C + 4, C - 8);
    p.FillFlat({0, 0, 0, 0.35f}, 0);
    p.Circle(C, C, C - 10);
    p.FillStyled(Shade(c, 1.25f), Shade(c, 0.7f), kOutlineWidth);
    p.Circle(C, C, C - 34);
    p.FillStyled(Shade(c, 0.55f), Shade(c, 0.85f), 4);
    cairo_t* cr = p.cr();
    cairo_new_sub_path(cr);
    // The highlight's radius of 98 is midway between the face (86) and the ring's edge (110). It
    // runs from 198 to 342 degrees, which is across the top because Cairo angles grow clockwise on
    // screen.
    cairo_arc(cr, C, C, C - 22, M_PI * 1.1, M_PI * 1.9);
    p.Stroke({1, 1, 1, 0.35f}, 6);
}

// A clenched fist seen from the front, knuckles up; `mirror` turns it into the other hand.
platform::render::SpritePtr Fist(const char* address, bool mirror) {
    Painter p(kHudControlSize, kHudControlSize);
    ControlDisc(p, Hex(kAttackRed));
    cairo_t* cr = p.cr();
    if (mirror) {
        // Together the two calls turn x into 240 - x, so the thumb at 62 to 132 lands at 108 to
        // 178. The flip holds for the rest of the drawing and needs no restore, as Finish drops
        // the context. Shading is unaffected, because FillStyled's gradient runs along y alone.
        cairo_translate(cr, S, 0);
        cairo_scale(cr, -1, 1);
    }
    const Color skin = Hex(Palette::kSkin);
    const Color glove = Hex(0xfff1e0);
    p.RoundedRect(C - 50, C - 26, 100, 84, 26);
    p.FillStyled(glove, Shade(skin, 0.95f));
    for (int i = 0; i < 4; ++i) {
        // Fingers are 28 wide at a step of 26, so neighbours overlap by 2 pixels and leave no gap.
        p.RoundedRect(C - 52 + i * 26, C - 56, 28, 46, 13);
        p.FillStyled(glove, Shade(skin, 1.05f), 5);
    }
    // The thumb folds across the front.
    p.RoundedRect(C - 58, C + 2, 70, 28, 14);
    p.FillStyled(Shade(skin, 1.1f), skin, 5);
    p.RoundedRect(C - 40, C + 56, 80, 24, 8);
    p.FillStyled(Hex(kAttackRed), Shade(Hex(kAttackRed), 0.7f), 5);
    return p.Finish(address);
}

// A bold curved arrow sweeping to the side the dodge goes.
platform::render::SpritePtr Dodge(const char* address, bool toRight) {
    Painter p(kHudControlSize, kHudControlSize);
    ControlDisc(p, Hex(kDodgeBlue));
    cairo_t* cr = p.cr();
    if (!toRight) {
        cairo_translate(cr, S, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_new_sub_path(cr);
    // The arc climbs from the lower left over the top and ends near (155, 119), just under the
    // arrowhead's lower edge. The head is filled afterwards and covers the stroke's round end.
    cairo_arc(cr, C - 6, C + 40, 58, M_PI * 1.05, M_PI * 1.75);
    p.StrokeOutlined(Hex(Palette::kText), 22, 36);
    p.Polygon({C + 16, C - 52, C + 66, C - 12, C + 6, C + 4});
    p.FillFlat(Hex(Palette::kText), 7);
    // Speed lines behind the arrow.
    for (int i = 0; i < 3; ++i) {
        const double y = C + 30 + i * 18;
        cairo_move_to(cr, C - 70 + i * 8, y);
        cairo_line_to(cr, C - 34 + i * 8, y);
    }
    p.Stroke({1, 1, 1, 0.7f}, 7);
    return p.Finish(address);
}

platform::render::SpritePtr DrawAttackLeft() {
    return Fist(kHudAttackLeftAddress, false);
}
platform::render::SpritePtr DrawAttackRight() {
    return Fist(kHudAttackRightAddress, true);
}
platform::render::SpritePtr DrawDodgeLeft() {
    return Dodge(kHudDodgeLeftAddress, false);
}
platform::render::SpritePtr DrawDodgeRight() {
    return Dodge(kHudDodgeRightAddress, true);
}

platform::render::SpritePtr DrawDefense() {
    Painter p(kHudControlSize, kHudControlSize);
    ControlDisc(p, Hex(kDefenseViolet));
    const Color steel = Hex(0xdfe6ff);
    p.Polygon(
        {C, C - 64, C + 54, C - 42, C + 48, C + 20, C, C + 66, C - 48, C + 20, C - 54, C - 42});
    p.FillStyled(steel, Shade(Hex(Palette::kSteel), 0.9f));
    p.Polygon({C, C - 44, C + 34, C - 30, C + 30, C + 14, C, C + 44});
    p.FillFlat(Shade(Hex(kDefenseViolet), 1.2f), 0);
    p.Star(C, C - 4, 20, 9);
    p.FillFlat(Hex(Palette::kGold), 4);
    return p.Finish(kHudDefenseAddress);
}

platform::render::SpritePtr DrawControlWell() {
    Painter p(kHudControlSize, kHudControlSize);
    // The radii 110 and 86 match ControlDisc, so a well shown over a control at the same size
    // covers its ring and its face.
    p.Circle(C, C, C - 10);
    p.FillFlat(Hex(Palette::kBase, 0.85f), kOutlineWidth);
    p.Circle(C, C, C - 34);
    p.FillFlat(Hex(Palette::kPanel, 0.9f), 0);
    return p.Finish(kHudControlWellAddress);
}

platform::render::SpritePtr DrawReticle() {
    constexpr int R = 200;
    constexpr double M = R / 2.0;
    Painter p(R, R);
    cairo_t* cr = p.cr();
    // Four brackets around a gap, so the target stays visible.
    for (int i = 0; i < 4; ++i) {
        // Brackets are centred on the diagonals and span 0.42 radians, about 24 degrees, to each
        // side. That leaves gaps of about 42 degrees on the axes, where the next loop puts its
        // ticks.
        const double a = i * M_PI / 2 + M_PI / 4;
        // Without a new sub-path, Cairo would join each arc to the end of the one before with a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, M, M, 70, a - 0.42, a + 0.42);
    }
    p.StrokeOutlined(Hex(Palette::kText), 8, 16);
    for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2;
        cairo_move_to(cr, M + 30 * std::cos(a), M + 30 * std::sin(a));
        cairo_line_to(cr, M + 52 * std::cos(a), M + 52 * std::sin(a));
    }
    p.StrokeOutlined(Hex(Palette::kDanger), 7, 15);
    p.Circle(M, M, 7);
    p.FillFlat(Hex(Palette::kDanger), 4);
    return p.Finish(kHudReticleAddress);
}

platform::render::SpritePtr DrawBarFrame() {
    constexpr int W = 160, H = 80;
    Painter p(W, H);
    p.RoundedRect(3, 3, W - 6, H - 6, 24);
    p.FillStyled(Hex(Palette::kOutline), Hex(Palette::kBase), kOutlineWidth);
    // The border of 30 reaches past the rounded corners, which end at 3 + 24 = 27.
    return p.Finish(kHudBarFrameAddress, {30, 30, 30, 30});
}

platform::render::SpritePtr BarFill(const char* address, unsigned colour) {
    constexpr int W = 160, H = 56;
    const Color c = Hex(colour);
    Painter p(W, H);
    p.RoundedRect(0, 0, W, H, 18);
    p.FillStyled(Shade(c, 1.3f), Shade(c, 0.75f), 0);
    // The gloss strip lies at y 6 to 18 and its round ends at x 8 to 14, so both fall within the
    // border of 20, as do the bar's corners of radius 18.
    p.RoundedRect(8, 6, W - 16, 12, 6);
    p.FillFlat({1, 1, 1, 0.35f}, 0);
    return p.Finish(address, {20, 20, 20, 20});
}

platform::render::SpritePtr DrawBarFillPlayer() {
    return BarFill(kHudBarFillPlayerAddress, 0x54e04a);
}
platform::render::SpritePtr DrawBarFillEnemy() {
    return BarFill(kHudBarFillEnemyAddress, Palette::kDanger);
}
platform::render::SpritePtr DrawBarTrail() {
    return BarFill(kHudBarTrailAddress, 0xfff2b0);
}

// White, so the flash's colour tween tints it: clear in the middle, strong at the edges.
platform::render::SpritePtr DrawFlash() {
    constexpr int W = 270, H = 480;
    Painter p(W, H);
    cairo_t* cr = p.cr();
    cairo_pattern_t* glow =
        cairo_pattern_create_radial(W / 2.0, H / 2.0, W * 0.25, W / 2.0, H / 2.0, H * 0.62);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.15);
    cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 1);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this gives up just the local one.
    cairo_pattern_destroy(glow);
    return p.Finish(kHudFlashAddress);
}

platform::render::SpritePtr DrawPortraitRing() {
    constexpr int R = 232;
    constexpr double M = R / 2.0;
    Painter p(R, R);
    cairo_t* cr = p.cr();
    cairo_new_sub_path(cr);
    // The ring's radius is 102 and its dark stroke 24 wide, so it covers 90 to 114 from the centre
    // and stays inside the 116 available.
    cairo_arc(cr, M, M, M - 14, 0, 2 * M_PI);
    p.StrokeOutlined(Hex(Palette::kDanger), 12, 24);
    // A skull tag at the bottom: this is the one to beat.
    p.RoundedRect(M - 40, R - 44, 80, 38, 14);
    p.FillStyled(Shade(Hex(Palette::kDanger), 1.2f), Shade(Hex(Palette::kDanger), 0.8f), 5);
    // The text is centred at y 207, the middle of the tag's span from 188 to 226.
    p.Text("VS", M, R - 25, 26, Hex(Palette::kText));
    return p.Finish(kHudPortraitRingAddress);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. Nothing is drawn until a caller runs an entry's draw function. Each function also
// passes its address to Finish, so an address changed in one place must change in the other.
const std::vector<HudPiece>& HudPieces() {
    static const std::vector<HudPiece> pieces{
        {kHudAttackLeftAddress, &DrawAttackLeft},
        {kHudAttackRightAddress, &DrawAttackRight},
        {kHudDodgeLeftAddress, &DrawDodgeLeft},
        {kHudDodgeRightAddress, &DrawDodgeRight},
        {kHudDefenseAddress, &DrawDefense},
        {kHudControlWellAddress, &DrawControlWell},
        {kHudReticleAddress, &DrawReticle},
        {kHudBarFrameAddress, &DrawBarFrame},
        {kHudBarFillPlayerAddress, &DrawBarFillPlayer},
        {kHudBarFillEnemyAddress, &DrawBarFillEnemy},
        {kHudBarTrailAddress, &DrawBarTrail},
        {kHudFlashAddress, &DrawFlash},
        {kHudPortraitRingAddress, &DrawPortraitRing},
    };
    return pieces;
}

}  // namespace QuorvaneFighter::Content
