// The player's rig has the objects, triggers and events the fight drives it by, and its clips
// raise them in the order a held attack, a guard and a dodge need.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "content/fighters/FighterContract.h"
#include "content/fighters/PlayerAnimations.h"
#include "content/fighters/PlayerRig.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Fighters;
using platform::anim::Animator;

// Records the events a state machine sends to its object.
class Listener : public platform::Component {
  public:
    // Names in the order received, repeats included, so a test can compare the whole sequence.
    std::vector<std::string> heard;
    // Optional. It is tested before the call because calling an empty std::function throws.
    std::function<void(std::string_view)> react;
    // Records first and reacts second, so the event is in the list even when the reaction stops
    // the animator.
    bool ReceiveMessage(std::string_view method, float) override {
        heard.emplace_back(method);
        if (react) react(method);
        return true;
    }
};

// Returns a pointer into the controller's first layer, or null when the state does not exist.
const platform::anim::CompiledState* StateOf(const platform::anim::AnimatorController& c,
                                             std::string_view name) {
    const int i = c.FindState(0, Animator::StringToHash(name));
    return i < 0 ? nullptr : &c.Layers()[0].states[static_cast<std::size_t>(i)];
}

std::vector<std::string> EventsOf(const platform::anim::CompiledState& state) {
    std::vector<std::string> names;
    for (const auto& e : state.clip.events) names.push_back(e.function);
    return names;
}

TEST(PlayerRig, HasTheObjectsTheFightFinds) {
    HeadlessWorld world;
    const PlayerRig rig = BuildPlayerRig(nullptr, {0, 1.8f, 0});
    platform::Transform& player = rig.player->transform();
    EXPECT_EQ(player.Find(kTargetAttack), rig.targetAttack);
    EXPECT_EQ(player.Find(kContainCamera), rig.containCamera);
    ASSERT_NE(player.Find("ContainCamera/Body/HandBehaviour"), nullptr);
    // Hands and body are two state machines on two objects, so each needs its own triggers and its
    // own speed.
    EXPECT_EQ(rig.handBehaviour->GetComponent<Animator>(), rig.hands);
    EXPECT_EQ(rig.player->GetComponent<Animator>(), rig.body);
    for (const char* side : {"Left", "Right"}) {
        for (const char* kind : {"BareHand", "Sword", "Gun"}) {
            // For the left sword this gives HandLeft/ContainerSwordLeft. The two sides and three
            // kinds make six paths.
            const std::string path = std::string("Hand") + side + "/Container" + kind + side;
            EXPECT_NE(rig.handBehaviour->transform().Find(path), nullptr) << path;
        }
    }
    for (const char* part : {"Palm", "Finger1", "Finger2", "Finger3", "Finger4", "Thumb", "Cuff"}) {
        EXPECT_NE(rig.handBehaviour->transform().Find(std::string("HandLeft/") + part), nullptr)
            << part;
    }
    // The main camera is looked up only after a frame has run.
    world.StepFrames(1);
    EXPECT_EQ(platform::render::Camera::Main(), rig.camera);
    const glm::vec3 aim = rig.targetAttack->Position() - rig.camera->transform().Position();
    EXPECT_GT(aim.z, 2.5f) << "the aim point is ahead, where the enemy stands";
}

TEST(PlayerRig, StateMachinesHaveEveryTriggerAndState) {
    const auto& hands = *HandsController();
    for (std::string_view t : kHandTriggers) {
        EXPECT_GE(hands.FindTrigger(Animator::StringToHash(t)), 0) << t;
    }
    const auto& body = *BodyController();
    for (std::string_view t : kBodyTriggers) {
        EXPECT_GE(body.FindTrigger(Animator::StringToHash(t)), 0) << t;
    }
    EXPECT_NE(StateOf(body, kBodyIdle), nullptr);
    ASSERT_NE(StateOf(body, "Dead"), nullptr);
    // Compares the whole list, so a second event in the Dead clip would fail as well as a missing
    // one.
    EXPECT_EQ(EventsOf(*StateOf(body, "Dead")),
              std::vector<std::string>{std::string(kBodyDeathEvent)});
}

// One hand state and the exact events its clip must raise. An empty list means that the clip must
// raise none.
struct HandClipCase {
    const char* state;
    std::vector<std::string> events;  // in clip order
};
void PrintTo(const HandClipCase& c, std::ostream* os) {
    *os << c.state;
}

class HandClips : public testing::TestWithParam<HandClipCase> {};

TEST_P(HandClips, RaiseTheirEventsInOrder) {
    const auto* state = StateOf(*HandsController(), GetParam().state);
    // Stops here on a missing state, because the next line goes through the pointer.
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(EventsOf(*state), GetParam().events);
}

// Shared by the eight strike cases. OnHoldingHand marks the held pose where the attack can be
// frozen, and MakeDamage follows once it is let go.
const std::vector<std::string> kStrike{"OnHoldingHand", "MakeDamage"};
INSTANTIATE_TEST_SUITE_P(
    States, HandClips,
    testing::Values(HandClipCase{"Attack_Left", kStrike}, HandClipCase{"Attack_Right", kStrike},
                    HandClipCase{"Melee_Left", kStrike}, HandClipCase{"Melee_Right", kStrike},
                    HandClipCase{"Sword_Left", kStrike}, HandClipCase{"Sword_Right", kStrike},
                    HandClipCase{"Fire_Left", kStrike}, HandClipCase{"Fire_Right", kStrike},
                    HandClipCase{"Defense", {"RollbackNone"}},
                    HandClipCase{"DodgeLeft", {"OnDodged", "RollbackNone"}},
                    HandClipCase{"DodgeRight", {"OnDodged", "RollbackNone"}},
                    HandClipCase{"Hit", {}}, HandClipCase{"Intro", {}}),
    [](const testing::TestParamInfo<HandClipCase>& info) { return std::string(info.param.state); });

// Plays one held attack through: wind up, freeze on OnHoldingHand, wait, release, strike, return
// to Idle. The listener sits on the hands' object because that is where the hand machine sends its
// events.
TEST(PlayerRig, AHeldAttackWaitsInTheHeldPoseUntilReleased) {
    HeadlessWorld world;
    const PlayerRig rig = BuildPlayerRig(nullptr, {0, 1.8f, 0});
    auto* listener = rig.handBehaviour->AddComponent<Listener>();
    // As the player does: freeze both machines when the wind-up reaches the held pose.
    listener->react = [&rig](std::string_view method) {
        if (method == "OnHoldingHand") {
            // Without the freeze the clip would run on past the held pose, and MakeDamage could
            // arrive during the one-second wait.
            rig.hands->SetSpeed(0);
            rig.body->SetSpeed(0);
        }
    };
    world.StepFrames(2);
    platform::Transform* hand = rig.handBehaviour->transform().Find("HandRight");
    // Local position, so only the hand's own movement counts and not that of the objects above it.
    const glm::vec3 rest = hand->LocalPosition();
    rig.hands->SetTrigger("Attack_Right");
    rig.body->SetTrigger("Attack");
    // The list must still hold only OnHoldingHand after a full second, which shows that the pose
    // waits for the release and not for a timer.
    world.StepSeconds(1.0f);
    EXPECT_EQ(listener->heard, std::vector<std::string>{"OnHoldingHand"});
    const glm::vec3 held = hand->LocalPosition();
    EXPECT_LT(held.z, rest.z) << "pulled back, ready to strike";

    // Both machines are released together, as they were frozen together; the strike then has 0.15
    // seconds to land.
    rig.hands->SetSpeed(1);
    rig.body->SetSpeed(1);
    world.StepSeconds(0.15f);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnHoldingHand", "MakeDamage"}));
    world.StepSeconds(1.0f);
    EXPECT_EQ(rig.hands->CurrentStateName(0), "Idle");
}

// Death ignores triggers, so the way back is a direct Play.
TEST(PlayerRig, TheBodyStaysDeadUntilIdleIsPlayed) {
    HeadlessWorld world;
    const PlayerRig rig = BuildPlayerRig(nullptr, {0, 1.8f, 0});
    world.StepFrames(2);
    rig.body->SetTrigger("Dead");
    world.StepSeconds(0.5f);
    for (const char* late : {"DodgeLeft", "Defense", "Attack", "Fire"}) {
        // Each late trigger gets 0.2 seconds, long enough for a transition out of Dead to show in
        // the state name.
        rig.body->SetTrigger(late);
        world.StepSeconds(0.2f);
        EXPECT_EQ(rig.body->CurrentStateName(0), "Dead") << late;
    }
    // The game over disables the machine, the revive enables it and plays Idle directly.
    rig.body->SetEnabled(false);
    rig.body->SetEnabled(true);
    rig.body->Play(kBodyIdle, 0, 0.0f);
    world.StepFrames(2);
    // Two frames after Play the machine must still be in Idle, so the earlier Dead state and the
    // late triggers must not pull it away.
    EXPECT_EQ(rig.body->CurrentStateName(0), "Idle");
}

}  // namespace
}  // namespace qf::test
