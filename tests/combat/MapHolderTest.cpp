// The arena rotation kept in the preference store.
#include <gtest/gtest.h>

#include "combat/MapHolder.h"
#include "platform/prefs/PreferenceStore.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::prefs::Prefs;
using QuorvaneFighter::Scripts::Gameplay::MapHolder;
using QuorvaneFighter::Scripts::Gameplay::MapInformation;

// Checks the arena rotation, a JSON list in the preference store whose head names the arena and
// place to show. MapHolder reads the list when it wakes, ChangeMap drops the head after a victory,
// and an emptied or unreadable list is replaced by this preset. The text is compared exactly, so
// the member order and the lack of spaces matter.
constexpr const char* kPreset =
    R"([{"IndexMap":0,"IndexPosition":0},{"IndexMap":1,"IndexPosition":0},)"
    R"({"IndexMap":2,"IndexPosition":0},{"IndexMap":0,"IndexPosition":1},)"
    R"({"IndexMap":1,"IndexPosition":1}])";

// Opens the preference store in the world's own data folder for each test, so no rotation carries
// over, and closes it before the world is destroyed.
class MapHolderTest : public ::testing::Test {
  protected:
    void SetUp() override { platform::prefs::PreferenceStore::Current().Open(world.DataDir()); }
    void TearDown() override { platform::prefs::PreferenceStore::Current().Close(); }

    // Three arenas; the first two can stand in two places.
    MapHolder* Wake() {
        auto* o = platform::GameObject::Create("Maps");
        // Kept inactive while the arenas are filled in, since the holder reads its list on waking;
        // activated earlier, it would find no arenas.
        o->SetActive(false);
        holder = o->AddComponent<MapHolder>();
        for (int i = 0; i < 3; ++i) {
            maps[i] = platform::GameObject::Create("Arena" + std::to_string(i));
            maps[i]->SetActive(false);
            MapInformation info{maps[i], {{10.0f * i, 0, 0}}};
            // Arena 2 gets one place, so position 1 is out of range for it but valid for arenas 0
            // and 1.
            if (i < 2) info.Position.push_back({10.0f * i, 0, 50});
            holder->MapInformations.push_back(info);
        }
        o->SetActive(true);
        return holder;
    }

    HeadlessWorld world;
    MapHolder* holder = nullptr;
    platform::GameObject* maps[3] = {};
};

TEST_F(MapHolderTest, AFreshInstallStoresTheFivePresetsAndShowsTheFirstArena) {
    Wake();
    EXPECT_EQ(Prefs::GetString(MapHolder::PREF_MAP_OPTIONS), kPreset);
    EXPECT_TRUE(maps[0]->ActiveSelf());
    EXPECT_EQ(maps[0]->transform().Position(), glm::vec3(0, 0, 0));
    // Raw pointers could not tell that the objects are gone. These references turn false once the
    // arenas are destroyed, which takes effect by the end of the stepped frame.
    const platform::ObjectRef<platform::GameObject> second(maps[1]), third(maps[2]);
    world.StepFrames(1);
    EXPECT_FALSE(second) << "other arenas are removed";
    EXPECT_FALSE(third);
}

TEST_F(MapHolderTest, EachVictoryDropsTheHeadAndTheSixthBattleStartsOver) {
    Prefs::SetString(MapHolder::PREF_MAP_OPTIONS, kPreset);
    // The sixth head equals the first: the fifth victory empties the list and it is refilled.
    const std::vector<std::pair<int, int>> expectedHeads{{0, 0}, {1, 0}, {2, 0},
                                                         {0, 1}, {1, 1}, {0, 0}};
    for (const auto& [map, position] : expectedHeads) {
        MapHolder* h = Wake();
        ASSERT_FALSE(h->Options().empty());
        EXPECT_EQ(h->Options().front().IndexMap, map);
        EXPECT_EQ(h->Options().front().IndexPosition, position);
        h->ChangeMap();
        EXPECT_FALSE(Prefs::GetString(MapHolder::PREF_MAP_OPTIONS).empty());
        // The holder is removed and a new one woken each round, so the order must survive through
        // the stored text and not in memory.
        platform::GameObject::Destroy(&h->gameObject());
        world.StepFrames(1);
    }
    // The sixth victory has dropped the head of the refilled list, leaving four of the five
    // presets.
    EXPECT_EQ(Prefs::GetString(MapHolder::PREF_MAP_OPTIONS),
              R"([{"IndexMap":1,"IndexPosition":0},{"IndexMap":2,"IndexPosition":0},)"
              R"({"IndexMap":0,"IndexPosition":1},{"IndexMap":1,"IndexPosition":1}])");
}

TEST_F(MapHolderTest, TheLastVictoryOfARotationStoresTheRefilledList) {
    // One entry is left, so dropping it has to trigger the refill at once and not at the next
    // start.
    Prefs::SetString(MapHolder::PREF_MAP_OPTIONS, R"([{"IndexMap":2,"IndexPosition":0}])");
    MapHolder* h = Wake();
    EXPECT_TRUE(maps[2]->ActiveSelf());
    h->ChangeMap();
    EXPECT_EQ(Prefs::GetString(MapHolder::PREF_MAP_OPTIONS), kPreset)
        << "the stored list is never empty";
}

struct BadRotationCase {
    std::string name;
    std::string text;
};
void PrintTo(const BadRotationCase& c, std::ostream* os) {
    *os << c.name;
}

// MapHolderTest is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would bring in a second Test base.
class BadRotationTest : public MapHolderTest,
                        public ::testing::WithParamInterface<BadRotationCase> {};

TEST_P(BadRotationTest, IsKeptAsideAndRebuiltFromThePreset) {
    Prefs::SetString(MapHolder::PREF_MAP_OPTIONS, GetParam().text);
    Wake();
    // The bad text is copied under a second key before the preset overwrites it, so it can still
    // be looked at.
    EXPECT_EQ(Prefs::GetString(std::string(MapHolder::PREF_MAP_OPTIONS) + ".unreadable"),
              GetParam().text);
    EXPECT_EQ(Prefs::GetString(MapHolder::PREF_MAP_OPTIONS), kPreset);
    EXPECT_TRUE(maps[0]->ActiveSelf());
    EXPECT_TRUE(world.Logged("pref_map_options"));
}

// The last three rows are well-formed JSON and fail against the arenas: there are three, so index
// 3 is one too far, and arena 2 has a single place.
INSTANTIATE_TEST_SUITE_P(
    Stored, BadRotationTest,
    ::testing::Values(BadRotationCase{"NotJson", "[{\"IndexMap\":"},
                      BadRotationCase{"EmptyList", "[]"},
                      BadRotationCase{"NotAList", R"({"IndexMap":0,"IndexPosition":0})"},
                      BadRotationCase{"MissingMember", R"([{"IndexMap":0}])"},
                      BadRotationCase{"TextIndex", R"([{"IndexMap":"0","IndexPosition":0}])"},
                      BadRotationCase{"ArenaOutOfRange", R"([{"IndexMap":3,"IndexPosition":0}])"},
                      BadRotationCase{"NegativeArena", R"([{"IndexMap":-1,"IndexPosition":0}])"},
                      BadRotationCase{"PositionOutOfRange",
                                      R"([{"IndexMap":2,"IndexPosition":1}])"}),
    [](const ::testing::TestParamInfo<BadRotationCase>& info) { return info.param.name; });

}  // namespace
}  // namespace qf::test
