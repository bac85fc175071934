/*
 * Checks that art is painted ahead of use while a loading scene runs: not in the frame that builds
 * the scene, once per piece, and not for pieces loaded earlier or under another label. The fixture
 * fills the shared catalogue with generators that count their calls in a map, and the tests step
 * frames until the warm-up reports nothing remaining, then read the counts.
 */
#include "scenes/ArtWarmUp.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "content/art/ArtAssets.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scenes::ArtWarmUp;

// Art pieces that count how often they are painted; one carries another label and must be left.
struct ArtWarmUpTest : ::testing::Test {
    HeadlessWorld world;
    std::map<std::string, int> painted;

    void SetUp() override {
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        catalogue.Clear();
        for (const std::string address : {"Art/A", "Art/B", "Art/C", "Other/D"}) {
            const bool art = address.starts_with("Art/");
            catalogue.AddGenerated(address,
                                   [this, address] {
                                       ++painted[address];
                                       return std::make_shared<platform::render::Texture>(4, 4);
                                   },
                                   {art ? QuorvaneFighter::Content::kArtLabel : "Other"});
        }
    }

    // The generators hold a pointer to this fixture and the catalogue outlives it, so they are
    // dropped before the fixture goes.
    void TearDown() override { platform::assets::AssetCatalogue::Instance().Clear(); }

    ArtWarmUp* Build() {
        ArtWarmUp* warmUp = nullptr;
        world.BuildScene("Loading", [&warmUp] {
            warmUp = platform::GameObject::Create("ArtWarmUp")->AddComponent<ArtWarmUp>();
        });
        return warmUp;
    }
};

TEST_F(ArtWarmUpTest, PaintsNothingInTheFrameThatBuildsTheScene) {
    Build();
    EXPECT_TRUE(painted.empty());
}

TEST_F(ArtWarmUpTest, PaintsEveryArtPieceOnceAndLeavesTheRest) {
    ArtWarmUp* warmUp = Build();
    ASSERT_TRUE(world.StepUntil([&] { return warmUp->Remaining() == 0; }, 10));
    // Three further frames give a second painting time to show in the counts.
    world.StepFrames(3);
    // Comparing the whole map covers Other/D too: its key would exist only if its generator had
    // run.
    EXPECT_EQ(painted, (std::map<std::string, int>{{"Art/A", 1}, {"Art/B", 1}, {"Art/C", 1}}));
    // The scene that asks for a piece afterwards gets the painted one.
    platform::assets::AssetCatalogue::Instance().LoadNow("Art/B");
    EXPECT_EQ(painted["Art/B"], 1);
}

TEST_F(ArtWarmUpTest, APieceAlreadyLoadedIsNotPaintedAgain) {
    // Loaded before the scene exists, so the count already stands at 1 when the warm-up starts.
    platform::assets::AssetCatalogue::Instance().LoadNow("Art/A");
    ArtWarmUp* warmUp = Build();
    ASSERT_TRUE(world.StepUntil([&] { return warmUp->Remaining() == 0; }, 10));
    EXPECT_EQ(painted["Art/A"], 1);
}

}  // namespace
}  // namespace qf::test
