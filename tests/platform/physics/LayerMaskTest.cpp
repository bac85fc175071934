/*
 * Checks the table that links layer numbers to names and the bit masks built from it. Names are
 * registered first, then looked up in both directions or combined into masks.
 */
#include "platform/physics/LayerMask.h"

#include <gtest/gtest.h>

#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::physics::LayerMask;

TEST(LayerMaskTest, NamedLayersMapBothWays) {
    HeadlessWorld world;
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Enemy"));
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    EXPECT_EQ(LayerMask::LayerToName(8), "Enemy");
    // Lookup is case sensitive, and a name without a layer gives -1.
    EXPECT_EQ(LayerMask::NameToLayer("enemy"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(32), "");
}

TEST(LayerMaskTest, GetMaskSetsOneBitPerKnownName) {
    HeadlessWorld world;
    ASSERT_TRUE(LayerMask::SetLayerName(8, "Enemy"));
    ASSERT_TRUE(LayerMask::SetLayerName(31, "Last"));
    EXPECT_EQ(LayerMask::GetMask({"Enemy"}), 1 << 8);
    EXPECT_EQ(LayerMask::GetMask({"Default", "Enemy"}), (1 << 8) | 1);
    // Layer 31 lands on the sign bit, so this mask is a negative int.
    EXPECT_EQ(LayerMask::GetMask({"Last"}), static_cast<int>(1u << 31));
    // An unknown name adds no bit and is logged; the known names still count.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "Missing"}), 1 << 8);
    EXPECT_TRUE(world.Logged("'Missing' is not defined"));
    EXPECT_EQ(LayerMask::MaskOf(-1), 0);
    EXPECT_EQ(LayerMask::MaskOf(40), 0);
}

TEST(LayerMaskTest, RefusesBadIndicesAndNamesTakenByAnotherLayer) {
    HeadlessWorld world;
    ASSERT_TRUE(LayerMask::SetLayerName(10, "Props"));
    // Layer 0 keeps its name "Default", and 32 is past the last index, 31.
    EXPECT_FALSE(LayerMask::SetLayerName(0, "Ground"));
    EXPECT_FALSE(LayerMask::SetLayerName(32, "Ground"));
    EXPECT_FALSE(LayerMask::SetLayerName(11, "Props"));
    EXPECT_TRUE(world.Logged("already layer 10"));
    EXPECT_EQ(LayerMask::LayerToName(0), "Default");
    EXPECT_EQ(LayerMask::NameToLayer("Props"), 10);
    // An empty name frees the layer's name.
    EXPECT_TRUE(LayerMask::SetLayerName(10, ""));
    EXPECT_EQ(LayerMask::NameToLayer("Props"), -1);
}

}  // namespace
}  // namespace qf::test
