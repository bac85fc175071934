/*
 * Turns a table of four colours per type into materials and serves them by crate or loot box type.
 * MakeLook writes the colours into a palette texture for the box and uses the jewel colour again
 * for the glow. The tables are filled on first use and live until the program ends, so the
 * references from CrateLook and LootBoxLook stay valid. SwatchU is the reading side of the palette
 * and must agree with the pixel order MakeLook writes.
 */
#include "content/treasure/TreasureLooks.h"

#include <array>
#include <cstdint>
#include <memory>

#include "platform/core/Log.h"

namespace QuorvaneFighter::Content {

namespace {

using platform::render::Material;
using platform::render::ShaderKind;
using platform::render::Texture;
using Scripts::Definition::Enums::CrateType;
using Scripts::Definition::Enums::LootBoxType;
using Scripts::Models::UI::TreasureUI;

// The same colours as the crate and loot box sprites, so the 3-D models and the 2-D art of a
// type read as one thing.
struct Style {
    // Each colour is 0xRRGGBB without alpha; Opaque and Rgb add it.
    unsigned body, band, trim, jewel;
};

// Rows follow the enum from BASIC upward, since CrateLook uses the distance from BASIC as the row.
constexpr std::array<Style, 3> kCrateStyles{{
    {0xc98a4a, 0x6f7388, 0x8a5a2b, 0xffffff},
    {0x3f7dff, 0xd8dcf0, 0x2a52b0, 0x39d5ff},
    {0x7a3fd0, 0xffc83d, 0x4e2590, 0xff4d5e},
}};
// Here the enum value itself is the row, so the order must match LootBoxType.
constexpr std::array<Style, 3> kLootBoxStyles{{
    {0x4fb04a, 0xb07a3a, 0x2f7a2c, 0x7cfc00},
    {0x22a6d8, 0xd8dcf0, 0x15709a, 0x39d5ff},
    {0xd8323e, 0xffc83d, 0x8e1c26, 0xa77bff},
}};

constexpr float kGlowAlpha = 0.3f;

std::uint32_t Opaque(unsigned rgb) {
    return 0xff000000u | (rgb & 0xffffffu);
}

// For example 0xff4d5e becomes red 1.0, green 77/255 or about 0.30, and blue 94/255 or about 0.37.
platform::Color Rgb(unsigned rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

// The swatch's value is its pixel index, so a new swatch needs a larger kSwatchCount and a pixel
// written here.
TreasureUI MakeLook(const Style& style) {
    auto palette = std::make_shared<Texture>(kSwatchCount, 1);
    palette->linearFilter = false;  // a swatch must not bleed into its neighbour
    palette->Pixels()[static_cast<int>(Swatch::Body)] = Opaque(style.body);
    palette->Pixels()[static_cast<int>(Swatch::Band)] = Opaque(style.band);
    palette->Pixels()[static_cast<int>(Swatch::Trim)] = Opaque(style.trim);
    palette->Pixels()[static_cast<int>(Swatch::Jewel)] = Opaque(style.jewel);
    palette->MarkChanged();

    TreasureUI look;
    look.BoxMaterial = std::make_shared<Material>(ShaderKind::Lit);
    look.BoxMaterial->SetMainTexture(std::move(palette));
    look.GlowMaterial = std::make_shared<Material>(ShaderKind::Unlit);
    look.GlowMaterial->SetColor(Rgb(style.jewel, kGlowAlpha));
    return look;
}

template <std::size_t N>
std::array<TreasureUI, N> MakeLooks(const std::array<Style, N>& styles) {
    std::array<TreasureUI, N> looks;
    for (std::size_t i = 0; i < N; ++i) looks[i] = MakeLook(styles[i]);
    return looks;
}

const std::array<TreasureUI, 3>& CrateTable() {
    static const auto looks = MakeLooks(kCrateStyles);
    return looks;
}

const std::array<TreasureUI, 3>& LootBoxTable() {
    static const auto looks = MakeLooks(kLootBoxStyles);
    return looks;
}

}  // namespace

float SwatchU(Swatch swatch) {
    // The half steps to the middle of the pixel, away from its neighbours: Body gives 0.125, Band
    // 0.375, Trim 0.625 and Jewel 0.875.
    return (static_cast<float>(static_cast<int>(swatch)) + 0.5f) / kSwatchCount;
}

const TreasureUI& CrateLook(CrateType type) {
    // A type below BASIC gives a negative index, which is logged and shown as the first row
    // instead of reading outside the table.
    int index = static_cast<int>(type) - static_cast<int>(CrateType::BASIC);
    if (index < 0 || index >= 3) {
        platform::Debug::LogError("CrateLook: crate type " +
                                  std::to_string(static_cast<int>(type)) +
                                  " has no model; showing BASIC");
        index = 0;
    }
    return CrateTable()[static_cast<std::size_t>(index)];
}

const TreasureUI& LootBoxLook(LootBoxType type) {
    int index = static_cast<int>(type);
    if (index < 0 || index >= 3) {
        platform::Debug::LogError("LootBoxLook: loot box type " + std::to_string(index) +
                                  " has no model; showing SIMPLE");
        index = 0;
    }
    return LootBoxTable()[static_cast<std::size_t>(index)];
}

// The vector is a new copy, but its entries refer to the same materials as the table, so changing
// a material affects every model that uses it.
std::vector<TreasureUI> CrateLooks() {
    return {CrateTable().begin(), CrateTable().end()};
}
std::vector<TreasureUI> LootBoxLooks() {
    return {LootBoxTable().begin(), LootBoxTable().end()};
}

}  // namespace QuorvaneFighter::Content
