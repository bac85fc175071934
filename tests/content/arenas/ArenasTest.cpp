// Each arena builds with its light, sky and atmosphere, and each placement puts one of its
// rings under the fighters.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "content/arenas/Arenas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Arenas;
using platform::GameObject;
using platform::Transform;

// The arena is an index into ArenaInfos, and the placement an index into that arena's positions.
// The spot must match an object's name in the built map exactly.
struct PlacementCase {
    int arena;
    int placement;
    const char* spot;  // what the fighters stand on there
};
// The test library finds this by the argument's type, so it has to stay in the same namespace as
// PlacementCase. A failure then shows the arena's name instead of raw bytes.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << ArenaInfos()[static_cast<std::size_t>(c.arena)].name << " " << c.placement;
}

// The nearest object called `name` to the ring's centre, in the world.
float DistanceToRingCentre(const Transform& t, const std::string& name) {
    // If no object has the name, this huge value comes back and the caller's upper limit fails, so
    // a missing ring cannot pass as a near one.
    float best = 1e9f;
    // The world position is used, so the offset of the moved map counts. The search covers the
    // root and all its descendants, and of several objects with the same name the nearest wins.
    if (t.gameObject().Name() == name) best = glm::distance(t.Position(), kRingCentre);
    for (int i = 0; i < t.ChildCount(); ++i) {
        best = std::min(best, DistanceToRingCentre(*t.GetChild(i), name));
    }
    return best;
}

class Placements : public testing::TestWithParam<PlacementCase> {
  protected:
    HeadlessWorld world;
};

TEST_P(Placements, PutARingUnderTheFighters) {
    const PlacementCase& c = GetParam();
    GameObject* map = BuildArena(c.arena, nullptr);
    ASSERT_NE(map, nullptr);
    const auto& positions = ArenaInfos()[static_cast<std::size_t>(c.arena)].positions;
    ASSERT_LT(static_cast<std::size_t>(c.placement), positions.size());
    // The map moves, not the fighters: its children go with it, so the distance is measured after
    // this line.
    map->transform().SetPosition(positions[static_cast<std::size_t>(c.placement)]);
    EXPECT_LT(DistanceToRingCentre(map->transform(), c.spot), 0.35f) << c.spot;
}

INSTANTIATE_TEST_SUITE_P(Arenas, Placements,
                         testing::Values(PlacementCase{0, 0, "Ring"},
                                         PlacementCase{0, 1, "Helipad"},
                                         PlacementCase{1, 0, "Ring"}, PlacementCase{1, 1, "Ring"},
                                         PlacementCase{2, 0, "Ring"}),
                         [](const testing::TestParamInfo<PlacementCase>& info) {
                             // Test names must be unique and made of plain letters and digits, so
                             // they are built from the indices, as in "Arena0Placement1", and not
                             // from arena names, which contain spaces.
                             return "Arena" + std::to_string(info.param.arena) + "Placement" +
                                    std::to_string(info.param.placement);
                         });

// The names pin the order, since the placement cases refer to arenas by index. The position counts
// are lower limits, so more placements can be added without a change here.
TEST(Arenas, FirstTwoHaveTwoPlacementsEach) {
    EXPECT_EQ(ArenaInfos()[0].name, "ROOFTOP");
    EXPECT_EQ(ArenaInfos()[1].name, "NEON STREET");
    EXPECT_EQ(ArenaInfos()[2].name, "TEMPLE COURT");
    EXPECT_GE(ArenaInfos()[0].positions.size(), 2u);
    EXPECT_GE(ArenaInfos()[1].positions.size(), 2u);
    EXPECT_GE(ArenaInfos()[2].positions.size(), 1u);
}

TEST(Arenas, EachLightsItsOwnSceneWhileActive) {
    HeadlessWorld world;
    for (int i = 0; i < kArenaCount; ++i) {
        // The settings are shared by all arenas. Clearing them first means that fog left by the
        // previous arena cannot make this one pass.
        platform::render::RenderSettings::Current() = {};
        GameObject* map = BuildArena(i, nullptr);
        ASSERT_NE(map, nullptr) << i;
        world.StepFrames(1);
        EXPECT_NE(map->transform().Find("Sky"), nullptr);
        const platform::render::Light* light = platform::render::Light::Directional();
        ASSERT_NE(light, nullptr);
        EXPECT_TRUE(light->transform().IsChildOf(&map->transform())) << "its own key light";
        const auto& settings = platform::render::RenderSettings::Current();
        EXPECT_TRUE(settings.fog);
        EXPECT_GT(settings.fogEndDistance, settings.fogStartDistance);
        EXPECT_GT(settings.fogStartDistance, 8.0f) << "the fighters stand clear of the fog";
        // Only the active map lights the scene: the next one replaces this one.
        GameObject::Destroy(map);
        // The destroyed map is given a frame to go before the next one is built; otherwise its
        // light could still be found as the directional one.
        world.StepFrames(1);
    }
}

// 3 is the first index past the last arena and -1 lies before the first. Both must give null
// instead of a neighbouring arena.
TEST(Arenas, AnUnknownIndexBuildsNothingAndSaysSo) {
    HeadlessWorld world;
    EXPECT_EQ(BuildArena(3, nullptr), nullptr);
    EXPECT_EQ(BuildArena(-1, nullptr), nullptr);
    EXPECT_TRUE(world.Logged("Arena 3 does not exist"));
}

}  // namespace
}  // namespace qf::test
