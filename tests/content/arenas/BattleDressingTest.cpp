// The crowd and the glitch in a real match: the intro wakes every figure half-way through the
// camera's turn, a victory sends them running to the ring, and a hit shows the glitch through the
// camera's post pass for a second.
#include "content/arenas/BattleDressing.h"

#include <gtest/gtest.h>

#include "combat/FastGlitch.h"
#include "combat/support/ArenaTest.h"
#include "content/arenas/StickmanController.h"
#include "platform/render/Camera.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Arenas;

class BattleDressingTest : public ArenaTest {
  protected:
    // The order matters: the arena must be built before its camera, match and player can be used,
    // and the dressing needs the last two. The frame at the end lets the new figures settle before
    // a test reads them.
    void SetUp() override {
        ArenaTest::SetUp();
        arena->Build();
        camera = arena->cameraRig->GetComponent<platform::render::Camera>();
        dressing = DressBattle(*arena->match, *arena->player, nullptr);
        world.StepFrames(1);
    }
    // Counts the figures whose layer 0 is in either state. Giving the same name twice counts each
    // figure once, which is how the tests ask for a single state.
    int CountIn(std::string_view a, std::string_view b) const {
        int n = 0;
        for (const CrowdFigure& f : dressing.crowd) {
            const std::string_view s = f.animator->CurrentStateName(0);
            n += s == a || s == b;
        }
        return n;
    }

    platform::render::Camera* camera = nullptr;
    BattleDressing dressing;
};

// The two waits fix the moment between 0.7 s and 0.8 s after the intro begins. Only the sum of the
// two moods is checked, not how the crowd divides.
TEST_F(BattleDressingTest, TheIntroWakesTheWholeCrowdHalfWayThroughTheTurn) {
    ASSERT_EQ(arena->match->Stickmans.size(), static_cast<std::size_t>(kCrowdSize));
    arena->match->DeployIntro();
    world.StepSeconds(0.7f);
    EXPECT_EQ(CountIn("StickmanTerrified", "StickmanAngry"), 0) << "still cheering";
    world.StepSeconds(0.1f);
    EXPECT_EQ(CountIn("StickmanTerrified", "StickmanAngry"), kCrowdSize);
}

TEST_F(BattleDressingTest, AVictorySendsTheCrowdRunningToTheRingToDance) {
    arena->StartBattle();
    // Taken before the victory, since the run is measured from here: after 3.6 s the first figure
    // must stand 5 units nearer along z.
    const float before = dressing.crowd[0].figure->transform().Position().z;
    arena->match->ShowVictory();
    world.StepFrames(2);
    EXPECT_EQ(CountIn("StickmanRun", "StickmanRun"), kCrowdSize);
    world.StepSeconds(3.6f);
    EXPECT_NEAR(dressing.crowd[0].figure->transform().Position().z, before - 5.0f, 1e-3f);
    // No dance is checked by name; it is enough that nobody runs any more.
    EXPECT_EQ(CountIn("StickmanRun", "StickmanRun"), 0) << "all dancing";
}

TEST_F(BattleDressingTest, AHitRunsTheGlitchThroughTheCameraForASecond) {
    // Both checks compare pointers: the player, the rig and the dressing must share one glitch
    // object, or the hit would run a different one from that whose material is read below.
    ASSERT_EQ(arena->player->GlitchFX, dressing.glitch);
    EXPECT_EQ(dressing.glitch, arena->glitch) << "the rig's own glitch, given its material";
    arena->StartBattle();
    EXPECT_EQ(camera->postMaterial, nullptr);
    arena->player->GetHit(1);
    world.StepFrames(1);
    EXPECT_EQ(camera->postMaterial, dressing.glitch->material);
    // A little over the glitch's second, so that the frame which clears the material has passed.
    world.StepSeconds(1.1f);
    EXPECT_EQ(camera->postMaterial, nullptr) << "a plain frame again";
}

}  // namespace
}  // namespace qf::test
