/*
 * Draws the gold, gem and fragment icons, each in layers from back to front on a square canvas,
 * and gathers them into one sprite set. The set prefers the sprites the catalogue holds and draws
 * its own only when it gets none.
 */
#include "content/art/CurrencyIcons.h"

#include <utility>

#include "content/art/Painter.h"
#include "platform/assets/AssetCatalogue.h"

namespace QuorvaneFighter::Content {

namespace {
constexpr double S = kCurrencySize, C = S / 2;
}

platform::render::SpritePtr DrawGold() {
    const Color gold = Hex(Palette::kGold);
    Painter p(kCurrencySize, kCurrencySize);
    // A second coin peeks out behind the first.
    p.Circle(C + 14, C - 10, 42);
    p.FillStyled(Shade(gold, 0.9f), Shade(gold, 0.7f));
    // The centres are 20 across and 18 down from each other, about 27 apart, so the rear coin of
    // radius 42 shows up to 21 past this one's 48.
    p.Circle(C - 6, C + 8, 48);
    p.FillStyled(Shade(gold, 1.25f), gold);
    p.Circle(C - 6, C + 8, 32);
    p.FillStyled(Shade(gold, 0.85f), Shade(gold, 1.1f), 4);
    p.Star(C - 6, C + 9, 20, 9);
    p.FillFlat(Shade(gold, 1.45f), 3);
    return p.Finish(kGoldAddress);
}

platform::render::SpritePtr DrawGem() {
    const Color gem = Hex(Palette::kGem);
    Painter p(kCurrencySize, kCurrencySize);
    p.Polygon({C - 30, 24, C + 30, 24, C + 54, 52, C, 112, C - 54, 52});
    p.FillStyled(Shade(gem, 1.35f), gem);
    // Facets.
    cairo_t* cr = p.cr();
    // The widest corners are joined first; the second move starts a separate line, and one stroke
    // then draws both.
    cairo_move_to(cr, C - 54, 52);
    cairo_line_to(cr, C + 54, 52);
    cairo_move_to(cr, C - 16, 26);
    cairo_line_to(cr, C - 22, 52);
    cairo_line_to(cr, C, 110);
    cairo_line_to(cr, C + 22, 52);
    cairo_line_to(cr, C + 16, 26);
    p.Stroke(Shade(gem, 0.6f), 3);
    // The highlight is painted last, half clear, so the facet lines still show through it.
    p.Polygon({C - 30, 28, C - 18, 28, C - 26, 48, C - 44, 48});
    p.FillFlat({1, 1, 1, 0.55f}, 0);
    return p.Finish(kGemAddress);
}

platform::render::SpritePtr DrawFragment() {
    const Color violet = Hex(Palette::kFragment);
    Painter p(kCurrencySize, kCurrencySize);
    // Two broken shards of a card, the larger one in front.
    p.Polygon({70, 14, 112, 30, 104, 70, 78, 60, 60, 36});
    p.FillStyled(Shade(violet, 1.1f), Shade(violet, 0.75f));
    // This shard overlaps the first and is painted after it, which puts it in front.
    p.Polygon({22, 40, 70, 52, 88, 76, 78, 114, 30, 106, 16, 74});
    p.FillStyled(Shade(violet, 1.35f), violet);
    p.Polygon({30, 52, 58, 58, 44, 74, 26, 70});
    p.FillFlat({1, 1, 1, 0.45f}, 0);
    return p.Finish(kFragmentAddress);
}

platform::ui::SpriteSetPtr MakeCurrencySprites() {
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    auto set = std::make_shared<platform::ui::SpriteSet>();
    using Draw = platform::render::SpritePtr (*)();
    // This order fixes each icon's place in the set: gold 0, gem 1, fragment 2.
    const std::pair<const char*, Draw> icons[] = {
        {kGoldAddress, &DrawGold}, {kGemAddress, &DrawGem}, {kFragmentAddress, &DrawFragment}};
    for (const auto& [address, draw] : icons) {
        platform::render::SpritePtr sprite;
        if (catalogue.Has(address))
            sprite =
                std::dynamic_pointer_cast<platform::render::Sprite>(catalogue.LoadNow(address));
        // The pointer is empty if the address is not registered or holds something other than a
        // sprite; drawing the icon here keeps the set at three entries in their places.
        set->sprites.push_back(sprite ? sprite : draw());
    }
    set->SetAddress(kCurrencySpritesAddress);
    return set;
}

}  // namespace QuorvaneFighter::Content
