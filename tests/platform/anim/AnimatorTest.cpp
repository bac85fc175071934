/*
 * Steps a headless world by fixed frames and checks the animator's state, normalized time and arm
 * position after them. The tests are built on the Fighter controller, sometimes with its
 * definition altered before Build, and change state by triggers, exit times or Play. The arm moves
 * at 1 unit per second in Idle, 20 in Attack and -20 in Hit, so its x tells which clip wrote it
 * and how far that clip had played. A trigger or Play call made between steps shows in the state
 * after the next step, while Rebind shows at once.
 */
#include <gtest/gtest.h>

#include "AnimatorRig.h"
#include "platform/anim/AnimatorSystem.h"

namespace {

using namespace platform::anim;
using qf::test::Figure;
using qf::test::HeadlessWorld;

// Frames of 1/8 s add up exactly, so exit times land on frame ends.
constexpr float kEighth = 0.125f;

TEST(Animator, StartsInTheDefaultStateAndATriggerChangesIt) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    world.StepFrames(2);
    EXPECT_EQ(figure.State(), "Idle");
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.25f);

    figure.animator->SetTrigger("Attack");
    // One frame is 0.125 s of the 0.5 s clip, hence 0.25 below; it would be less if Idle had used
    // part of the frame first.
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Attack");
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.25f) << "the new state plays for the whole frame";
    EXPECT_FALSE(figure.animator->IsTriggerSet(Animator::StringToHash("Attack")))
        << "the transition takes the trigger";
}

// Writes the frame's phases into a list it does not own. The list must be set before the first
// frame, as both methods write through the pointer.
class FrameOrder : public platform::Component {
  public:
    void Update() override { order->push_back("Update"); }
    void LateUpdate() override { order->push_back("LateUpdate"); }
    std::vector<std::string>* order = nullptr;
};

TEST(Animator, AdvancesBetweenUpdateAndLateUpdate) {
    ControllerDefinition def = qf::test::FighterDefinition();
    // An event at time 0 of the default state arrives in the very first frame, so one step is
    // enough to place the animation among the callbacks.
    def.layers[0].states[0].clip.events = {{0.0f, "Begin"}};
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure(def);
    std::vector<std::string> order;
    figure.object->AddComponent<FrameOrder>()->order = &order;
    figure.events->onEvent = [&](std::string_view m) { order.emplace_back(m); };
    world.StepFrames(1);
    const std::vector<std::string> expected = {"Update", "Begin", "LateUpdate"};
    EXPECT_EQ(order, expected);
}

TEST(Animator, ExitTimeReturnsAtTheEndOfTheClip) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    figure.animator->SetTrigger("Attack");
    world.StepFrames(3);
    EXPECT_EQ(figure.State(), "Attack");
    // 0.375 s of a 0.5 s clip is three quarters of the way to x = 10.
    EXPECT_FLOAT_EQ(figure.ArmX(), 7.5f);
    // The fourth frame ends exactly on the exit time; the change still happens in it, with no time
    // left for Idle.
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Idle");
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.0f);
}

TEST(Animator, ExitTimeHandsTheRestOfALongFrameToTheNextState) {
    HeadlessWorld world(qf::test::Step(0.2f));
    Figure figure;
    figure.animator->SetTrigger("Attack");
    world.StepFrames(3);  // 0.6 s into a 0.5 s attack
    EXPECT_EQ(figure.State(), "Idle");
    // The attack uses 0.5 s of the 0.6 s, and Idle gets the 0.1 s that is left instead of starting
    // with the next frame.
    EXPECT_NEAR(figure.Normalized(), 0.1f, 1e-5f);
    EXPECT_NEAR(figure.ArmX(), 0.1f, 1e-5f);
}

TEST(Animator, ATriggerWaitsForItsTransitionsExitTime) {
    ControllerDefinition def = qf::test::FighterDefinition();
    // Idle may only attack from half-way through its loop.
    def.layers[0].states[0].transitions = {{.to = "Attack", .trigger = "Attack", .exitTime = 0.5f}};
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure(def);
    world.StepFrames(1);
    figure.animator->SetTrigger("Attack");
    // Idle is at 0.375 after these frames, short of 0.5, so the trigger stays pending.
    world.StepFrames(2);
    EXPECT_EQ(figure.State(), "Idle");
    world.StepFrames(1);  // Idle reaches 0.5 at the end of this frame
    EXPECT_EQ(figure.State(), "Attack");
}

struct AnyStateCase {
    const char* name;
    const char* before;  // trigger that leads to the starting state, or ""
    const char* startState;
};

class AnyStateTest : public testing::TestWithParam<AnyStateCase> {};

TEST_P(AnyStateTest, TheAnyStateTriggerLeavesEveryState) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    if (*GetParam().before) figure.animator->SetTrigger(GetParam().before);
    // Attack and Hit last 0.5 s, so after 0.25 s they have not yet exited.
    world.StepFrames(2);
    ASSERT_EQ(figure.State(), GetParam().startState);

    figure.animator->SetTrigger("Hit");
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Hit");
    // For a figure already in Hit, 0.25 also proves a restart: playing on would give 0.75.
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.25f) << "entered at the start of the frame";
}

INSTANTIATE_TEST_SUITE_P(States, AnyStateTest,
                         testing::Values(AnyStateCase{"FromIdle", "", "Idle"},
                                         AnyStateCase{"FromAttack", "Attack", "Attack"},
                                         AnyStateCase{"FromHitItself", "Hit", "Hit"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Animator, AnAnyStateTransitionMayBeKeptFromRestartingItsState) {
    ControllerDefinition def = qf::test::FighterDefinition();
    def.layers[0].anyState[0].canTransitionToSelf = false;
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure(def);
    figure.animator->SetTrigger("Hit");
    world.StepFrames(2);
    figure.animator->SetTrigger("Hit");
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Hit");
    // Three frames of 0.125 s in a 0.5 s clip; a restart in the third would give 0.25.
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.75f) << "not restarted";
}

TEST(Animator, SpeedScalesTimeAndZeroFreezesWithTriggersKept) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    figure.animator->SetSpeed(2.0f);
    // 0.125 s at double speed covers 0.25 s of the 1 s loop.
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.25f);

    figure.animator->SetSpeed(0.0f);
    figure.animator->SetTrigger("Attack");
    // Not even a transition without an exit time is taken while the speed is 0; the trigger stays
    // set and works as soon as time runs again.
    world.StepFrames(10);
    EXPECT_EQ(figure.State(), "Idle");
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.25f);
    EXPECT_TRUE(figure.animator->IsTriggerSet(Animator::StringToHash("Attack")));

    figure.animator->SetSpeed(1.0f);
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Attack");
}

TEST(Animator, NegativeSpeedIsRefusedWithAMessage) {
    HeadlessWorld world;
    Figure figure;
    figure.animator->SetSpeed(-1.0f);
    // The refused value becomes 0, so the animator stands still rather than keeping its former
    // speed.
    EXPECT_EQ(figure.animator->Speed(), 0.0f);
    EXPECT_TRUE(world.Logged("cannot play backwards"));
}

TEST(Animator, ATriggerSetBeforeTheFirstFrameIsKept) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    figure.animator->SetTrigger("Attack");
    // No frame has run since the controller was set, so starting the default state must not clear
    // a trigger that is already waiting.
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Attack");
}

TEST(Animator, TimeScaleZeroFreezesStateTimeEventsAndTriggers) {
    ControllerDefinition def = qf::test::FighterDefinition();
    def.layers[0].states[0].clip.events = {{0.5f, "Tick"}};
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure(def);
    world.StepFrames(2);
    platform::Time::SetTimeScale(0.0f);
    figure.animator->SetTrigger("Attack");
    // 42 lies outside the range the clips write, so if it survives, nothing was written.
    figure.arm->SetLocalPosition({42, 0, 0});
    // At normal speed 20 frames would be 2.5 s, well past the event at 0.5 s.
    world.StepFrames(20);
    EXPECT_EQ(figure.State(), "Idle");
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.25f);
    EXPECT_EQ(figure.events->Count("Tick"), 0);
    EXPECT_EQ(figure.ArmX(), 42.0f) << "a frozen animator writes nothing";

    platform::Time::SetTimeScale(1.0f);
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Attack");
}

TEST(Animator, RebindReturnsToTheDefaultStateAndParameters) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    figure.animator->SetTrigger("Attack");
    world.StepFrames(1);
    // No transition uses this trigger, so no state change can take it and its clearing is Rebind's
    // doing.
    figure.animator->SetTrigger("Unused");
    figure.animator->Rebind();
    // Read before another frame is stepped: the reset does not wait for one.
    EXPECT_EQ(figure.State(), "Idle");
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.0f);
    EXPECT_FALSE(figure.animator->IsTriggerSet(Animator::StringToHash("Unused")));
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Idle");
    EXPECT_FLOAT_EQ(figure.ArmX(), 0.125f);
}

TEST(Animator, RebindFindsObjectsThatWereMissingAtTheLastBind) {
    HeadlessWorld world(qf::test::Step(kEighth));
    // A Figure would create the arm before the controller is set, so this object starts without
    // children.
    auto* object = platform::GameObject::Create("Lonely");
    auto* animator = object->AddComponent<Animator>();
    animator->SetController(AnimatorController::Build(qf::test::FighterDefinition()));
    world.StepFrames(1);
    EXPECT_EQ(world.CountLogged("no object at 'Main/Arm'"), 1);

    auto* main = platform::GameObject::Create("Main", &object->transform());
    auto* arm = platform::GameObject::Create("Arm", &main->transform());
    world.StepFrames(1);
    EXPECT_EQ(arm->transform().LocalPosition().x, 0.0f) << "bindings are not looked up per frame";
    animator->Rebind();
    world.StepFrames(1);
    // Rebind also restarts the state, so x is one frame's worth, 0.125, and not the 0.375 of three
    // frames.
    EXPECT_FLOAT_EQ(arm->transform().LocalPosition().x, 0.125f);
}

struct UnknownCase {
    const char* name;
    // Takes the animator as an argument because the table is made before the test creates its
    // figure.
    std::function<void(Animator&)> call;
    const char* logged;
};

class UnknownNameTest : public testing::TestWithParam<UnknownCase> {};

TEST_P(UnknownNameTest, IsLoggedOnceAndChangesNothing) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    world.StepFrames(1);
    GetParam().call(*figure.animator);
    // The same call again must add no second message.
    GetParam().call(*figure.animator);
    world.StepFrames(1);
    EXPECT_EQ(world.CountLogged(GetParam().logged), 1);
    EXPECT_EQ(figure.State(), "Idle");
    // Two frames of 0.125 s: the calls neither moved nor restarted Idle.
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.25f);
}

// The calls by hash carry no name to print, so their messages show # instead. Layer 3 is unknown
// because the controller has one layer.
INSTANTIATE_TEST_SUITE_P(
    Names, UnknownNameTest,
    testing::Values(
        UnknownCase{"TriggerByName", [](Animator& a) { a.SetTrigger("Jump"); },
                    "no trigger 'Jump'"},
        UnknownCase{"TriggerByHash",
                    [](Animator& a) { a.SetTrigger(Animator::StringToHash("Jump")); },
                    "no trigger #"},
        UnknownCase{"ResetTrigger", [](Animator& a) { a.ResetTrigger("Jump"); },
                    "no trigger 'Jump'"},
        UnknownCase{"StateByName", [](Animator& a) { a.Play("Dance"); }, "no state 'Dance'"},
        UnknownCase{"StateByHash", [](Animator& a) { a.Play(Animator::StringToHash("Dance"), 0); },
                    "no state #"},
        UnknownCase{"Layer", [](Animator& a) { a.Play("Attack", 3); }, "no layer 3"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Animator, PlayJumpsToAStateAtANormalizedTimeEvenWhenFrozen) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    figure.animator->SetSpeed(0.0f);
    // The jump and its pose come through at speed 0: half of the attack puts the arm at 10 * 0.5 =
    // 5.
    figure.animator->Play("Attack", 0, 0.5f);
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Attack");
    EXPECT_FLOAT_EQ(figure.ArmX(), 5.0f);

    // Layer -1 names no particular layer, and Attack is found in layer 0.
    figure.animator->Play("Attack", -1, 1.0f);
    figure.animator->SetSpeed(1.0f);
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Idle") << "played at its end, the exit time is already reached";
}

TEST(Animator, AOneShotClipHoldsItsLastPose) {
    ControllerDefinition def = qf::test::FighterDefinition();
    // Index 1 is Attack; without its exit transition, nothing in this test leads out of it.
    def.layers[0].states[1].transitions.clear();
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure(def);
    figure.animator->SetTrigger("Attack");
    world.StepFrames(12);
    EXPECT_EQ(figure.State(), "Attack");
    EXPECT_FLOAT_EQ(figure.ArmX(), 10.0f);
    // 12 frames are 1.5 s, three times the 0.5 s clip, while the pose stays at the last key.
    EXPECT_FLOAT_EQ(figure.Normalized(), 3.0f) << "normalized time runs on past the end";
}

TEST(Animator, ALoopingClipStartsOverEachPass) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    world.StepFrames(10);  // 1.25 s into a 1 s loop
    // The pose uses just the part within the current pass, 0.25 s, while the normalized time keeps
    // the finished pass as well: 1.25.
    EXPECT_FLOAT_EQ(figure.ArmX(), 0.25f);
    EXPECT_FLOAT_EQ(figure.Normalized(), 1.25f);
}

struct OffCase {
    const char* name;
    // The flag lets one entry both switch the figure off and bring it back the same way.
    std::function<void(Figure&, bool)> setOn;
};

class SwitchedOffTest : public testing::TestWithParam<OffCase> {};

TEST_P(SwitchedOffTest, DoesNotAdvanceAndComesBackInItsDefaultState) {
    HeadlessWorld world(qf::test::Step(kEighth));
    auto* holder = platform::GameObject::Create("Holder");
    // The extra parent serves the case that switches off an ancestor rather than the figure.
    Figure figure(qf::test::FighterDefinition(), &holder->transform());
    figure.animator->SetTrigger("Attack");
    world.StepFrames(1);
    GetParam().setOn(figure, false);
    figure.arm->SetLocalPosition({42, 0, 0});
    world.StepFrames(5);
    EXPECT_EQ(figure.ArmX(), 42.0f);

    GetParam().setOn(figure, true);
    // One frame from the start of Idle gives 0.125; the interrupted Attack is forgotten.
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Idle");
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.125f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SwitchedOffTest,
    testing::Values(OffCase{"AnimatorDisabled",
                            [](Figure& f, bool on) { f.animator->SetEnabled(on); }},
                    OffCase{"ObjectInactive", [](Figure& f, bool on) { f.object->SetActive(on); }},
                    OffCase{"ParentInactive",
                            [](Figure& f, bool on) {
                                // The parent is the test's Holder; the figure's own SetActive is
                                // not called.
                                f.object->transform().Parent()->gameObject().SetActive(on);
                            }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Animator, KeepStateOnDisableResumesWhereItStopped) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    figure.animator->keepStateOnDisable = true;
    figure.animator->SetTrigger("Attack");
    world.StepFrames(1);
    figure.object->SetActive(false);
    // These frames count for nothing: 0.125 s before and 0.125 s after make 0.25 s of the 0.5 s
    // attack, hence 0.5.
    world.StepFrames(3);
    figure.object->SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(figure.State(), "Attack");
    EXPECT_FLOAT_EQ(figure.Normalized(), 0.5f);
}

TEST(Animator, AFigureDestroyedThisFrameNoLongerAdvancesAndLeavesTheList) {
    ControllerDefinition def = qf::test::FighterDefinition();
    def.layers[0].states[0].clip.events = {{0.0f, "Begin"}};
    HeadlessWorld world(qf::test::Step(kEighth));
    // The later counts are compared with this one, so animators that already exist do not matter.
    const std::size_t before = AnimatorSystem::Count();
    auto* holder = platform::GameObject::Create("Holder");
    Figure figure(def, &holder->transform());
    int raised = 0;
    figure.events->onEvent = [&](std::string_view) { ++raised; };
    EXPECT_EQ(AnimatorSystem::Count(), before + 1);

    platform::GameObject::Destroy(holder);  // gone at the end of the frame, after animation
    world.StepFrames(1);
    // Begin sits at time 0 of the default state, so a single advance would have raised it.
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(AnimatorSystem::Count(), before);
    // More frames run with the figure gone; its pointers are not followed from here on.
    world.StepFrames(2);
}

TEST(Animator, ACopyPlaysOnItsOwnTree) {
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure;
    figure.animator->SetTrigger("Attack");
    world.StepFrames(1);
    auto* copy = platform::GameObject::Instantiate(*figure.object);
    auto* copyAnimator = copy->GetComponent<Animator>();
    ASSERT_NE(copyAnimator, nullptr);
    // In this frame the original reaches 0.25 s of its attack, x = 5, while the copy plays the
    // first 0.125 s of Idle.
    world.StepFrames(1);
    EXPECT_FLOAT_EQ(copy->transform().Find("Main/Arm")->LocalPosition().x, 0.125f)
        << "the copy starts from the default state";
    EXPECT_FLOAT_EQ(figure.ArmX(), 5.0f) << "the original is not written by the copy";
}

TEST(Animator, LaterLayersWriteOverEarlierOnesAndPlayFindsTheLayer) {
    ControllerDefinition def = qf::test::FighterDefinition();
    // Rest keys nothing and Wave keys the same arm as layer 0, so what the second layer adds shows
    // in one value.
    def.layers.push_back(
        {.name = "Arms",
         .defaultState = "Rest",
         .states = {{.name = "Rest", .clip = {.length = 1.0f, .loop = true}},
                    {.name = "Wave",
                     .clip = {.length = 1.0f, .channels = {qf::test::ArmX(1.0f, -4.0f)}}}}});
    HeadlessWorld world(qf::test::Step(kEighth));
    Figure figure(def);
    world.StepFrames(2);
    EXPECT_FLOAT_EQ(figure.ArmX(), 0.25f) << "a layer that keys nothing leaves the property alone";

    figure.animator->Play("Wave");
    world.StepFrames(2);
    EXPECT_EQ(figure.animator->GetCurrentAnimatorStateInfo(1).shortNameHash,
              Animator::StringToHash("Wave"));
    // Layer 0 alone would put the arm at 0.5 after four frames; layer 1 is written after it, with
    // -4 * 0.25 = -1.
    EXPECT_FLOAT_EQ(figure.ArmX(), -1.0f);
}

}  // namespace
