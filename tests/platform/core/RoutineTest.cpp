/*
 * Pins down when coroutines run and what ends them. A started routine runs at once to its first
 * co_await and is then resumed by stepped frames once its wait is over. The component that starts
 * it owns it: deactivating or destroying the object ends the routine, while disabling the
 * component does not. The tests read the order of events from a log that the routine bodies append
 * to.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::GameObject;
using platform::Routine;

struct Runner : platform::Component {
    std::vector<std::string> log;
    bool flag = false;

    // Never finishes by itself. It logs tick0 on starting and one more tick per frame, so the
    // number in the last entry equals the frames it has run.
    Routine Counting() {
        for (int i = 0;; ++i) {
            log.push_back("tick" + std::to_string(i));
            co_await platform::NextFrame{};
        }
    }
    Routine Timed(float seconds) {
        co_await platform::WaitForSeconds{seconds};
        log.push_back("after " + std::to_string(platform::Time::FrameCount()));
    }
    Routine Inner() {
        log.push_back("inner start");
        co_await platform::NextFrame{};
        log.push_back("inner end");
    }
    Routine Outer() {
        log.push_back("outer start");
        // Awaiting another routine runs it as part of this one: control comes back here after the
        // inner body has ended.
        co_await Inner();
        log.push_back("outer end");
    }
    Routine UntilFlag() {
        // The condition reads the component through this, so it is valid just as long as the
        // component exists.
        co_await platform::WaitUntil{[this] { return flag; }};
        log.push_back("flag seen");
    }
    Routine Operation(platform::AsyncOperationPtr op) {
        co_await op;
        log.push_back("operation done");
    }
};

TEST(Routine, RunsAtOnceToItsFirstWaitThenOncePerFrame) {
    qf::test::HeadlessWorld world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Counting());
    EXPECT_EQ(r->log.size(), 1u);
    world.StepFrames(3);
    // tick0 came from the start itself and three frames add tick1 to tick3.
    EXPECT_EQ(r->log.back(), "tick3");
}

TEST(Routine, DeactivatingTheOwnerStopsItForGood) {
    qf::test::HeadlessWorld world;
    GameObject* object = GameObject::Create("r");
    auto* r = object->AddComponent<Runner>();
    auto handle = r->StartCoroutine(r->Counting());
    world.StepFrames(1);
    object->SetActive(false);
    // The routine is gone as soon as the object is deactivated, with no frame needed in between.
    EXPECT_FALSE(r->IsRoutineRunning(handle));
    object->SetActive(true);
    world.StepFrames(3);
    // tick1 is from the one frame before deactivation. The three frames after reactivation add
    // nothing, so a routine that should go on must be started again.
    EXPECT_EQ(r->log.back(), "tick1");
}

TEST(Routine, DeactivatingAParentStopsItToo) {
    qf::test::HeadlessWorld world;
    GameObject* parent = GameObject::Create("p");
    auto* r = GameObject::Create("r", &parent->transform())->AddComponent<Runner>();
    auto handle = r->StartCoroutine(r->Counting());
    parent->SetActive(false);
    EXPECT_FALSE(r->IsRoutineRunning(handle));
}

TEST(Routine, DisablingTheComponentLeavesItRunning) {
    qf::test::HeadlessWorld world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Counting());
    r->SetEnabled(false);
    world.StepFrames(2);
    EXPECT_EQ(r->log.back(), "tick2");
}

TEST(Routine, StartingOnAnInactiveObjectIsRefusedWithALogLine) {
    qf::test::HeadlessWorld world;
    GameObject* object = GameObject::Create("sleeper");
    auto* r = object->AddComponent<Runner>();
    object->SetActive(false);
    // The refused start returns a handle that tests false, and no first tick is run.
    EXPECT_FALSE(r->StartCoroutine(r->Counting()));
    EXPECT_TRUE(world.Logged("inactive"));
}

TEST(Routine, WaitForSecondsFollowsScaledTime) {
    qf::test::HeadlessWorld world;  // 1/60 s frames
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    platform::Time::SetTimeScale(0.5f);
    r->StartCoroutine(r->Timed(0.5f));
    // Each frame adds 1/120 s of game time, so 59 frames give about 0.492 s, just short of the
    // wait. Two more reach about 0.508 s, which leaves a frame of slack for rounding.
    world.StepFrames(59);  // 0.5 s of game time takes 60 frames of 1/60 s at half speed
    EXPECT_TRUE(r->log.empty());
    world.StepFrames(2);
    ASSERT_EQ(r->log.size(), 1u);
}

TEST(Routine, InnerRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    qf::test::HeadlessWorld world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    r->StartCoroutine(r->Outer());
    EXPECT_EQ(r->log, (std::vector<std::string>{"outer start", "inner start"}));
    // One frame is enough for both endings: the outer routine resumes in the same frame in which
    // the inner one finishes, not a frame later.
    world.StepFrames(1);
    EXPECT_EQ(r->log,
              (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST(Routine, ConditionAndOperationWaits) {
    qf::test::HeadlessWorld world;
    auto* r = GameObject::Create("r")->AddComponent<Runner>();
    auto op = std::make_shared<platform::AsyncOperation>();
    r->StartCoroutine(r->UntilFlag());
    r->StartCoroutine(r->Operation(op));
    world.StepFrames(5);
    EXPECT_TRUE(r->log.empty());
    r->flag = true;
    // Completing the operation does not resume the routine on the spot. Both waits are noticed in
    // the next frame, and the log shows them in the order the routines were started.
    op->Complete();
    world.StepFrames(1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"flag seen", "operation done"}));
}

TEST(Routine, StopAllFromInsideTheRoutineEndsIt) {
    qf::test::HeadlessWorld world;
    struct SelfStopper : platform::Component {
        int steps = 0;
        Routine Body() {
            for (;;) {
                ++steps;
                // The body is still executing when it is stopped, so it runs on to the next
                // co_await and is not resumed after that. Step 1 happens on starting and step 2 in
                // the first frame, so steps stays at 2 through the other four.
                if (steps == 2) StopAllCoroutines();
                co_await platform::NextFrame{};
            }
        }
    };
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    s->StartCoroutine(s->Body());
    world.StepFrames(5);
    EXPECT_EQ(s->steps, 2);
    EXPECT_EQ(world.Engine().RunningRoutineCount(), 0u);
}

TEST(Routine, DestroyedOwnerEndsItsRoutines) {
    qf::test::HeadlessWorld world;
    GameObject* object = GameObject::Create("r");
    auto* r = object->AddComponent<Runner>();
    r->StartCoroutine(r->Counting());
    GameObject::Destroy(object);
    // Destroy is deferred to the frame, so the routine count is read after frames have been
    // stepped.
    world.StepFrames(2);
    EXPECT_EQ(world.Engine().RunningRoutineCount(), 0u);
}

}  // namespace
