/*
 * Paints the stage markers, each on a fresh square canvas that is handed over under its own
 * address. The dots and the ring share one size and centre, so they line up when stacked. The box
 * and boss pointers both start from Pin, which paints the body and returns the height around which
 * the emblem is then placed.
 */
#include "content/art/StageIcons.h"

#include "content/art/Painter.h"

namespace QuorvaneFighter::Content {

namespace {

constexpr double D = kStageDotSize, P = kStagePointerSize;

// The pin body: a disc over a point, filled with `c`; returns the disc's centre height.
double Pin(Painter& p, const Color& c) {
    // The disc spans y 8 to 92 and is painted second, hiding the triangle's flat top edge at 78.
    // The tip ends at 122, leaving 6 pixels of the canvas for its outline.
    const double cx = P / 2, cy = 50, r = 42;
    p.Polygon({cx - 26, cy + 28, cx + 26, cy + 28, cx, P - 6});
    p.FillFlat(Shade(c, 0.8f));
    p.Circle(cx, cy, r);
    p.FillStyled(Shade(c, 1.2f), c);
    return cy;
}

}  // namespace

platform::render::SpritePtr DrawStagePassed() {
    Painter p(kStageDotSize, kStageDotSize);
    p.Circle(D / 2, D / 2, D / 2 - 8);
    p.FillStyled(Shade(Hex(Palette::kSuccess), 1.1f), Shade(Hex(Palette::kSuccess), 0.75f));
    cairo_t* cr = p.cr();
    // The tick is an open path drawn straight through cairo; Stroke then paints it with the
    // painter's own colour handling.
    cairo_move_to(cr, 28, 50);
    cairo_line_to(cr, 42, 63);
    cairo_line_to(cr, 68, 34);
    p.Stroke(Hex(Palette::kOutline), 10);
    return p.Finish(kStagePassedAddress);
}

platform::render::SpritePtr DrawStageNext() {
    Painter p(kStageDotSize, kStageDotSize);
    p.Circle(D / 2, D / 2, D / 2 - 8);
    p.FillStyled(Shade(Hex(Palette::kPanel), 1.5f), Hex(Palette::kPanel));
    p.Circle(D / 2, D / 2, 12);
    p.FillFlat(Hex(Palette::kTextSoft), 0);
    return p.Finish(kStageNextAddress);
}

platform::render::SpritePtr DrawStageCurrent() {
    Painter p(kStageDotSize, kStageDotSize);
    // A ring, hollow so the dot below shows through.
    p.Circle(D / 2, D / 2, D / 2 - 10);
    // Around the radius of 38 the dark stroke covers 30 to 46 and the gold one 34 to 42, which
    // leaves a 4 pixel dark edge on both sides and stays inside the half size of 48.
    p.StrokeOutlined(Hex(Palette::kGold), 8, 16);
    return p.Finish(kStageCurrentAddress);
}

platform::render::SpritePtr DrawStageBox() {
    Painter p(kStagePointerSize, kStagePointerSize);
    const double cy = Pin(p, Hex(Palette::kGem));
    // A small gift crate in the pin.
    const Color wood = Hex(0xc98a4a);
    // Crate, lid and strap are painted in that order. The strap runs from the lid's top at cy - 24
    // to the crate's bottom at cy + 20, so it has to come last to cross both.
    p.RoundedRect(P / 2 - 22, cy - 16, 44, 36, 5);
    p.FillStyled(Shade(wood, 1.15f), wood, 4);
    p.RoundedRect(P / 2 - 26, cy - 24, 52, 12, 4);
    p.FillFlat(Shade(wood, 1.3f), 4);
    p.RoundedRect(P / 2 - 5, cy - 24, 10, 44, 2);
    p.FillFlat(Hex(Palette::kGold), 3);
    return p.Finish(kStageBoxAddress);
}

platform::render::SpritePtr DrawStageBoss() {
    Painter p(kStagePointerSize, kStagePointerSize);
    const double cy = Pin(p, Hex(Palette::kDanger));
    // A horned skull.
    const double cx = P / 2;
    // The horns go first so that the skull's disc covers their inner ends; the jaw is then laid
    // over the disc's lower edge.
    p.Polygon({cx - 22, cy - 8, cx - 34, cy - 34, cx - 12, cy - 18});
    p.FillFlat(Hex(0xfff3d6), 3);
    p.Polygon({cx + 22, cy - 8, cx + 34, cy - 34, cx + 12, cy - 18});
    p.FillFlat(Hex(0xfff3d6), 3);
    p.Circle(cx, cy - 2, 22);
    p.FillFlat(Hex(0xfff3d6), 4);
    p.RoundedRect(cx - 13, cy + 12, 26, 14, 4);
    p.FillFlat(Hex(0xfff3d6), 4);
    // Both eye sockets join one path and are filled together.
    p.Circle(cx - 9, cy - 2, 7);
    p.Circle(cx + 9, cy - 2, 7);
    p.FillFlat(Hex(Palette::kOutline), 0);
    return p.Finish(kStageBossAddress);
}

}  // namespace QuorvaneFighter::Content
