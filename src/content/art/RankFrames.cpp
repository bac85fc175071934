#include "content/art/RankFrames.h"

#include "content/art/Painter.h"
#include "platform/core/EnumTraits.h"
#include "profile/definitions/Const.h"

namespace QuorvaneFighter::Content {

using Scripts::Definition::ColorFromHsv;
using Scripts::Definition::Const;

Color RankColor(ItemRank rank) {
    const auto& table = Const::ColorTextRanks();
    if (auto it = table.find(rank); it != table.end()) return it->second;
    // Beyond the table: a hot red, then a pale pearl gold, so the ladder keeps climbing in warmth.
    return rank == ItemRank::IMMORTAL ? ColorFromHsv(355.0f / 360.0f, 0.75f, 1.0f)
                                      : ColorFromHsv(50.0f / 360.0f, 0.3f, 1.0f);
}

std::string RankFrameAddress(ItemRank rank) {
    return "Frames/" + std::string(platform::EnumName(rank));
}

platform::render::SpritePtr DrawRankFrame(ItemRank rank) {
    const Color c = RankColor(rank);
    const int level = static_cast<int>(rank);
    constexpr double S = kFrameSize, kRadius = 28, kWell = 22;
    Painter p(kFrameSize, kFrameSize);
    p.Shadow(6, 4, S - 12, S - 18, kRadius);
    p.RoundedRect(6, 4, S - 12, S - 18, kRadius);
    p.FillStyled(Shade(c, 1.2f), c);
    // The icon sits in a dark well washed with the rank colour.
    p.RoundedRect(kWell, kWell - 2, S - 2 * kWell, S - 2 * kWell - 14, kRadius - 10);
    p.FillStyled(Shade(c, 0.45f), Shade(c, 0.32f), 4);
    p.Gloss(6, 4, S - 12, S - 18, kRadius);
    // One pip per rank above the first along the bottom edge, so ranks read without colour too.
    for (int i = 0; i < level; ++i) {
        const double x = S / 2 + (i - (level - 1) / 2.0) * 26;
        p.Star(x, S - 20, 11, 5, 4);
        p.FillFlat(Shade(c, 1.5f), 3);
    }
    return p.Finish(RankFrameAddress(rank));
}

}  // namespace QuorvaneFighter::Content
