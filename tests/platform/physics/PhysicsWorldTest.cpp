/*
 * Checks the physics step itself: how bodies move and when trigger enters are delivered. The tests
 * set up bodies and triggers, run whole frames, and read which names the EnterRecorder components
 * collected. An enter is reported to both objects of a pair once per contact, even when a fast
 * body crosses the trigger between two frames. Further tests change or destroy objects from inside
 * an enter call, and pin down where the step falls within a frame.
 */
#include "platform/physics/PhysicsWorld.h"

#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsFixture.h"

namespace qf::test {
namespace {

using platform::Engine;
using platform::FramePhase;
using platform::GameObject;
using platform::physics::Collider;
using platform::physics::Rigidbody;
using testing::ElementsAre;
using testing::IsEmpty;

class BodyTest : public PhysicsTest {};

TEST_F(BodyTest, MovesByVelocityTimesScaledFrameTime) {
    EnterRecorder* body = Body("bullet", glm::vec3(0), {0, 0, 6});
    platform::Transform& t = body->transform();

    // Sixty frames of 1/60 s make one second, hence 6 units. At half time scale the next sixty add
    // 3, and at zero they add nothing.
    world.StepFrames(60);
    EXPECT_NEAR(t.Position().z, 6.0f, 1e-3f);

    world.Engine().Time().timeScale = 0.5f;
    world.StepFrames(60);
    EXPECT_NEAR(t.Position().z, 9.0f, 1e-3f);

    world.Engine().Time().timeScale = 0.0f;
    world.StepFrames(60);
    EXPECT_NEAR(t.Position().z, 9.0f, 1e-3f);
}

// A flight path through a thin trigger at the origin. Start points are chosen so that the trigger
// lies strictly between two frame positions.
struct ThinTriggerCase {
    std::string name;
    glm::vec3 start;
    glm::vec3 direction;
};
void PrintTo(const ThinTriggerCase& c, std::ostream* os) {
    *os << c.name;
}

class FastBodyTest : public PhysicsTest, public testing::WithParamInterface<ThinTriggerCase> {};

TEST_P(FastBodyTest, At200MetresASecondEntersAThinTriggerExactlyOnce) {
    const ThinTriggerCase& c = GetParam();
    EnterRecorder* trigger =
        Recorder(Box("trigger", {.size = {4, 4, 0.1f}, .trigger = true, .tag = "Hurt_Level_1"}));
    // Normalizing first makes the speed 200 on the slanted path too, whatever the length of the
    // direction given.
    EnterRecorder* bullet = Body("bullet", c.start, glm::normalize(c.direction) * 200.0f);

    // 3.3 m a frame: no frame ends with the bullet inside the 0.1 m trigger.
    world.StepFrames(10);

    // One entry, not merely at least one: the sweep must find the crossing and must not report it
    // again on a later frame.
    EXPECT_THAT(bullet->entered, ElementsAre("trigger"));
    EXPECT_THAT(trigger->entered, ElementsAre("bullet"));
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FastBodyTest,
    testing::Values(ThinTriggerCase{"HeadOn", {0, 0, -5}, {0, 0, 1}},
                    ThinTriggerCase{"FromTheFarSide", {0, 0, 5}, {0, 0, -1}},
                    ThinTriggerCase{"Slanted", {-1.5f, 0.5f, -4}, {0.3f, -0.1f, 1}}),
    [](const testing::TestParamInfo<ThinTriggerCase>& info) { return info.param.name; });

class ContactTest : public PhysicsTest {};

TEST_F(ContactTest, EntersOncePerPairWhileTheyKeepOverlapping) {
    EnterRecorder* zone = Recorder(Box("zone", {.size = glm::vec3(4), .trigger = true}));
    EnterRecorder* bullet = Body("bullet", glm::vec3(0), {0, 0, 0.5f});

    // Half a second at 0.5 units a second moves the bullet 0.25, so it stays within the zone's
    // reach of 2 and the pair persists over all 30 frames.
    world.StepFrames(30);
    EXPECT_THAT(bullet->entered, ElementsAre("zone"));
    EXPECT_THAT(zone->entered, ElementsAre("bullet"));
    EXPECT_EQ(platform::physics::PhysicsWorld::Instance().TouchingPairCount(), 1u);

    // Returned to a pool and spawned again inside: a new contact.
    bullet->gameObject().SetActive(false);
    // Frames run while the bullet is inactive, and the old pair must not survive them, or the
    // return would count as the same contact.
    world.StepFrames(2);
    bullet->gameObject().SetActive(true);
    world.StepFrames(5);
    EXPECT_THAT(bullet->entered, ElementsAre("zone", "zone"));

    // Out and back in.
    bullet->transform().SetPosition({0, 10, 0});
    // This frame lets the world see the bullet outside. Without it the two moves would cancel out
    // before a step ran, and no new enter would follow.
    world.StepFrames(1);
    bullet->transform().SetPosition({0, 0, 0});
    world.StepFrames(3);
    EXPECT_EQ(bullet->entered.size(), 3u);
}

TEST_F(ContactTest, NeedsATriggerOnOneSide) {
    EnterRecorder* wall = Recorder(Box("solid wall", {.position = {0, 0, 2}}));
    // Covers 1 unit a frame, so ten frames take its path well past the wall at z = 2. Two solid
    // colliders meeting produce no enter call.
    EnterRecorder* solid = Body("solid bullet", glm::vec3(0), {0, 0, 60});
    EnterRecorder* sensor = Body("trigger bullet", {3, 0, 0}, {0, 0, 60});
    // The trigger may be on the moving side: the second wall is solid, and the contact still
    // counts.
    sensor->GetComponent<Collider>()->SetIsTrigger(true);
    Recorder(Box("second wall", {.position = {3, 0, 2}}));

    world.StepFrames(10);

    EXPECT_THAT(solid->entered, IsEmpty());
    EXPECT_THAT(wall->entered, IsEmpty());
    EXPECT_THAT(sensor->entered, ElementsAre("second wall"));
}

// Both sides move and are bodies, so the same meeting could be found from either one. Each
// recorder must still hold a single entry.
TEST_F(ContactTest, TwoBodiesMeetingEnterOnce) {
    EnterRecorder* a = Body("a", {0, 0, -1}, {0, 0, 3});
    EnterRecorder* b = Body("b", {0, 0, 1}, {0, 0, -3});
    a->GetComponent<Collider>()->SetIsTrigger(true);

    // The gap closes by 0.1 a frame from a distance of 2, so the boxes meet after about 19 frames
    // and have passed through each other by the end.
    world.StepFrames(40);

    EXPECT_THAT(a->entered, ElementsAre("b"));
    EXPECT_THAT(b->entered, ElementsAre("a"));
}

TEST_F(ContactTest, AChildColliderOfABodyIsSweptWithIt) {
    EnterRecorder* trigger = Recorder(Box("trigger", {.size = {4, 4, 0.1f}, .trigger = true}));
    GameObject* rocket = GameObject::Create("rocket");
    rocket->transform().SetPosition({0, 0, -5});
    // The body sits on the parent, which has no collider of its own. The nose goes from z = -4.8
    // to about -1.5 and then 1.9, skipping the trigger at frame ends, so it has to be swept with
    // the parent's motion.
    rocket->AddComponent<Rigidbody>()->SetVelocity({0, 0, 200});
    Box("nose",
        {.position = {0, 0, -4.8f}, .size = glm::vec3(0.1f), .parent = &rocket->transform()});

    world.StepFrames(10);

    // The name reported is that of the object holding the collider, not of the object holding the
    // body.
    EXPECT_THAT(trigger->entered, ElementsAre("nose"));
}

// A reaction run from inside the bullet's first enter call, with the names each of the three
// objects may still receive afterwards. The reactions are plain function pointers, so their
// lambdas cannot capture anything.
struct InsideEnterCase {
    std::string name;
    // What the bullet does when it enters the first of two triggers on its path.
    void (*react)(Collider& bullet, Collider& other);
    std::vector<std::string> bulletEnters;
    std::vector<std::string> firstEnters;
    std::vector<std::string> secondEnters;
};
void PrintTo(const InsideEnterCase& c, std::ostream* os) {
    *os << c.name;
}

class InsideEnterTest : public PhysicsTest, public testing::WithParamInterface<InsideEnterCase> {};

TEST_P(InsideEnterTest, ChangesMadeInsideAnEnterCallAreSafeAndNoDeadObjectIsCalled) {
    const InsideEnterCase& c = GetParam();
    EnterRecorder* first =
        Recorder(Box("first", {.position = {0, 0, 1}, .size = {2, 2, 0.1f}, .trigger = true}));
    EnterRecorder* second =
        Recorder(Box("second", {.position = {0, 0, 2}, .size = {2, 2, 0.1f}, .trigger = true}));
    // At 3.3 units a frame the bullet crosses both triggers, at z = 1 and z = 2, in one step. The
    // reaction to the first therefore runs while the second contact is still to be delivered.
    EnterRecorder* bullet = Body("bullet", glm::vec3(0), {0, 0, 200});
    Collider* bulletCollider = bullet->GetComponent<Collider>();
    bullet->onEnter = [&](Collider& other) {
        // Reacts to the first trigger only, so the second enter shows what the reaction left
        // behind.
        if (other.gameObject().Name() == "first") c.react(*bulletCollider, other);
    };
    // The logs live in the test because a reaction may destroy a recorder, and its own list with
    // it, before the checks below.
    std::vector<std::string> bulletLog, firstLog, secondLog;
    bullet->log = &bulletLog;
    first->log = &firstLog;
    second->log = &secondLog;

    world.StepFrames(3);

    EXPECT_EQ(bulletLog, c.bulletEnters);
    EXPECT_EQ(firstLog, c.firstEnters);
    EXPECT_EQ(secondLog, c.secondEnters);
}

// The bullet is told before the trigger it entered, which is why destroying or deactivating the
// other leaves the first trigger's list empty while the second contact goes on. When the bullet
// removes itself, the rest of that step's enters are dropped for both sides.
INSTANTIATE_TEST_SUITE_P(
    Reactions, InsideEnterTest,
    testing::Values(
        InsideEnterCase{
            "Nothing", [](Collider&, Collider&) {}, {"first", "second"}, {"bullet"}, {"bullet"}},
        InsideEnterCase{
            "DestroyTheOther",
            [](Collider&, Collider& other) { GameObject::Destroy(&other.gameObject()); },
            {"first", "second"},
            {},
            {"bullet"}},
        InsideEnterCase{"DeactivateTheOther",
                        [](Collider&, Collider& other) { other.gameObject().SetActive(false); },
                        {"first", "second"},
                        {},
                        {"bullet"}},
        InsideEnterCase{"ReturnItselfToThePool",
                        [](Collider& self, Collider&) { self.gameObject().SetActive(false); },
                        {"first"},
                        {},
                        {}},
        InsideEnterCase{"DestroyItself",
                        [](Collider& self, Collider&) { GameObject::Destroy(&self.gameObject()); },
                        {"first"},
                        {},
                        {}}),
    [](const testing::TestParamInfo<InsideEnterCase>& info) { return info.param.name; });

TEST_F(ContactTest, ABodyDestroyedThisFrameNeitherMovesNorMeetsAnything) {
    EnterRecorder* trigger = Recorder(Box("trigger", {.position = {0, 0, 1}, .trigger = true}));
    EnterRecorder* bullet = Body("bullet", glm::vec3(0), {0, 0, 60});

    // Destroyed before a single frame has run. At 1 unit a frame it would otherwise reach the
    // trigger in the first step. The bullet pointer must not be used once the frames below have
    // run.
    GameObject::Destroy(&bullet->gameObject());
    world.StepFrames(5);

    EXPECT_THAT(trigger->entered, IsEmpty());
}

// Records where each part of the frame ran.
class LateRecorder : public platform::Component {
  public:
    explicit LateRecorder(std::vector<std::string>& log) : log_(log) {}
    void LateUpdate() override { log_.push_back("late update"); }

  private:
    // A reference to the test's own list, so that this component, the enter callback and the frame
    // hooks write into one shared sequence. The list must outlive the last frame that runs.
    std::vector<std::string>& log_;
};

TEST_F(ContactTest, RunsAfterTheAnimationPhaseAndBeforeLateUpdate) {
    std::vector<std::string> log;
    GameObject* enemy = GameObject::Create("enemy");
    enemy->transform().SetPosition({0, 0, 10});
    Box("hurt zone", {.position = {0, 0, 10},
                      .size = glm::vec3(0.5f),
                      .trigger = true,
                      .parent = &enemy->transform()});
    EnterRecorder* bullet = Body("bullet", glm::vec3(0), glm::vec3(0));
    bullet->onEnter = [&](Collider&) { log.push_back("enter"); };
    bullet->gameObject().AddComponent<LateRecorder>(log);
    world.StepFrames(2);
    // Confirms that nothing touches while the enemy is 10 units away: two frames leave two late
    // updates and no enter.
    ASSERT_THAT(log, ElementsAre("late update", "late update"));
    log.clear();

    // An animation moves the enemy onto the bullet: its hurt zone follows in the same frame.
    bool moved = false;
    Engine& engine = world.Engine();
    // The bullet stands still, so the contact has to come from the trigger being moved onto it. An
    // enter logged between this hook and the late update shows that the step ran after the
    // animation and used the new pose.
    engine.AddHook(FramePhase::Animation, [&] {
        log.push_back("animation");
        if (!moved) enemy->transform().SetPosition({0, 0, 0});
        moved = true;
    });
    engine.AddHook(FramePhase::Render, [&] { log.push_back("render"); });
    world.StepFrames(1);

    EXPECT_THAT(log, ElementsAre("animation", "enter", "late update", "render"));
}

}  // namespace
}  // namespace qf::test
