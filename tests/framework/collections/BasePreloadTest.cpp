/*
 * Checks that a preload table turns the members of an enumeration into asset addresses and fills
 * itself after construction. The names come from the traits specialisation, the assets from the
 * shared catalogue, and one stepped frame brings the two together.
 */
#include <gtest/gtest.h>

#include <array>

#include "framework/collections/BasePreload.h"
#include "support/HeadlessWorld.h"

namespace demo {
enum class Sfx : int { none = -1, hit = 0, miss = 1 };
}

template <>
struct platform::EnumTraits<demo::Sfx> {
    static constexpr std::array<platform::EnumMember<demo::Sfx>, 3> members{
        {{demo::Sfx::none, "none"}, {demo::Sfx::hit, "hit"}, {demo::Sfx::miss, "miss"}}};
};

namespace {

using platform::assets::AssetCatalogue;
using platform::assets::TextAsset;

TEST(BasePreload, LoadsEveryNonNegativeMemberByNameOnALaterFrame) {
    qf::test::HeadlessWorld world;
    AssetCatalogue& catalogue = AssetCatalogue::Instance();
    catalogue.Clear();
    catalogue.AddGenerated("hit", [] { return std::make_shared<TextAsset>("thump"); });
    // An asset does exist under this name, so its absence from the table comes from the member's
    // negative value and not from a failed load.
    catalogue.AddGenerated("none", [] { return std::make_shared<TextAsset>("never"); });

    BaseFeatures::BasePreload<demo::Sfx, TextAsset> table;
    // Construction only requests the assets; the count stays at zero until a frame has run.
    EXPECT_EQ(table.Count(), 0u);
    world.StepFrames(1);
    ASSERT_NE(table.Get(demo::Sfx::hit), nullptr);
    EXPECT_EQ(table.Get(demo::Sfx::hit)->Text(), "thump");
    EXPECT_EQ(table.Get(demo::Sfx::miss), nullptr);  // its address does not exist
    EXPECT_TRUE(world.Logged("'miss' does not exist"));
    EXPECT_FALSE(table.Has(demo::Sfx::none));
    catalogue.Clear();
}

}  // namespace
