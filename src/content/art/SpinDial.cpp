/*
 * Paints the half dial and its needle, taking the layout from kDial and kSpinSectors so the
 * picture follows the same angles as the table. The dial is built back to front: rim, sectors,
 * labels, hub well, each covering part of what came before. Both functions set the pivot on the
 * finished sprite, because Finish takes no pivot.
 */
#include "content/art/SpinDial.h"

#include <cmath>
#include <string>

#include "content/art/Painter.h"

namespace QuorvaneFighter::Content {

// The default covers 5, the top multiplier in the table, and would also colour a multiplier not
// listed here.
Color SpinSectorColor(int multiplier) {
    switch (multiplier) {
        case 2:
            return Hex(Palette::kButtonBlue);
        case 3:
            return Hex(Palette::kButtonGreen);
        case 4:
            return Hex(Palette::kGunOrange);
        default:
            return Hex(Palette::kGold);
    }
}

platform::render::SpritePtr DrawSpinDial() {
    const DialGeometry& g = kDial;
    const double cx = g.centreX, cy = g.centreY;
    Painter p(g.width, g.height);
    // Rim: a panel-coloured half disc a little larger than the sectors.
    p.Sector(cx, cy, 0, g.outerRadius + 22, 0, 180);
    p.FillStyled(Shade(Hex(Palette::kPanel), 1.3f), Hex(Palette::kPanel));
    for (const SpinSector& s : kSpinSectors) {
        p.Sector(cx, cy, g.innerRadius, g.outerRadius, s.fromDeg, s.toDeg);
        p.FillFlat(SpinSectorColor(s.multiplier), 5);
    }
    // A second pass, so no sector's fill or outline can cover a neighbour's label.
    for (const SpinSector& s : kSpinSectors) {
        // The sector 72 to 108 has its middle at 90°, and r is 265, so its label lands at (480,
        // 215). The sine is subtracted because y grows downwards in the texture.
        const double mid = (s.fromDeg + s.toDeg) / 2 * M_PI / 180;
        const double r = (g.innerRadius + g.outerRadius) / 2 - 20;
        // The end sectors span only 16.5° and get the smaller text; the next narrowest spans
        // 25.5°.
        const double size = s.toDeg - s.fromDeg < 20 ? 40 : 56;
        // Appended, not "x" + string: GCC 12 warns falsely (-Wrestrict) on that when optimising.
        std::string label = "x";
        label += std::to_string(s.multiplier);
        p.Text(label, cx + r * std::cos(mid), cy - r * std::sin(mid), size, Hex(Palette::kText));
    }
    // Hub well where the needle is pinned.
    p.Sector(cx, cy, 0, g.innerRadius - 14, 0, 180);
    p.FillStyled(Shade(Hex(Palette::kBase), 1.4f), Hex(Palette::kBase));
    auto sprite = p.Finish(kSpinDialAddress);
    // The pivot is a fraction measured from the bottom, hence the flip: (480, 480) in 960 × 520
    // becomes about (0.5, 0.077).
    sprite->pivot = {static_cast<float>(cx / g.width), static_cast<float>(1.0 - cy / g.height)};
    return sprite;
}

platform::render::SpritePtr DrawSpinNeedle() {
    constexpr int W = 480, H = 72;
    constexpr double hub = 36, mid = H / 2.0;
    Painter p(W, H);
    p.Polygon({hub, mid - 16, W - 10, mid, hub, mid + 16});
    p.FillStyled(Hex(0xffffff), Hex(Palette::kTextSoft));
    p.Circle(hub, mid, 28);
    p.FillStyled(Shade(Hex(Palette::kDanger), 1.2f), Hex(Palette::kDanger));
    p.Circle(hub, mid, 9);
    p.FillFlat(Hex(Palette::kGold), 3);
    auto sprite = p.Finish(kSpinNeedleAddress);
    sprite->pivot = {static_cast<float>(hub / W), 0.5f};
    return sprite;
}

}  // namespace QuorvaneFighter::Content
