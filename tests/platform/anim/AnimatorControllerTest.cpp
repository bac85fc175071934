/*
 * Builds controllers from definitions written inline and checks what AnimatorController::Build
 * makes of them: indices in place of names, shared bindings and filled-in clip lengths. The faulty
 * definitions run through one parameterized test, which compares the logged message and the number
 * of states and transitions left over. Build returns a controller in those cases too, so the
 * checks go on to read its layers. No animator is created here and no frame is stepped.
 */
#include <gtest/gtest.h>

#include "AnimatorRig.h"

#include "platform/anim/AnimatorController.h"
#include "platform/anim/Hash.h"

namespace {

using namespace platform::anim;
using qf::test::HeadlessWorld;

// Keys nothing and raises nothing but has an explicit length, so tests of states and transitions
// need no clip data.
Clip Still(float length = 1.0f) {
    return {.length = length};
}

TEST(AnimatorController, HashesNamesAndResolvesTransitions) {
    const auto c = AnimatorController::Build(
        {.name = "Box",
         .triggers = {"Open"},
         .layers = {{.defaultState = "idle",
                     .states = {{.name = "intro",
                                 .clip = Still(),
                                 .transitions = {{.to = "idle", .exitTime = 1.0f}}},
                                {.name = "idle", .clip = Still()},
                                {.name = "opening", .clip = Still()}},
                     .anyState = {{.to = "opening", .trigger = "Open"},
                                  {.to = "intro", .trigger = "Replay"}}}}});
    ASSERT_EQ(c->Layers().size(), 1u);
    const CompiledLayer& layer = c->Layers()[0];
    // The default is the second state, so an index of 1 comes from looking up its name, not from
    // falling back to the first state.
    EXPECT_EQ(layer.defaultState, 1);
    EXPECT_EQ(c->FindState(0, StringToHash("opening")), 2);
    EXPECT_EQ(c->FindState(0, StringToHash("closing")), -1);
    // There is just layer 0, so a layer index past the end has to give -1 like an unknown name.
    EXPECT_EQ(c->FindState(1, StringToHash("idle")), -1);
    EXPECT_EQ(layer.states[0].transitions[0].to, 1);
    EXPECT_EQ(layer.anyState[0].to, 2);
    // The definition's trigger list holds just Open; Replay is named nowhere but in the any-state
    // transition.
    EXPECT_GE(c->FindTrigger(StringToHash("Replay")), 0)
        << "a trigger a transition names is declared";
}

TEST(AnimatorController, PropertiesKeyedByManyClipsShareOneBinding) {
    const Channel arm{.path = "Arm", .keys = {{0.0f, {0, 0, 0}}}};
    Channel armScale = arm;
    armScale.property = Property::LocalScale;
    Channel glow{.path = "Arm",
                 .property = Property::MaterialFloat,
                 .keys = {{0.0f, {1}}},
                 .materialProperty = "_Glow"};
    Channel tint = glow;
    tint.materialProperty = "_Tint";
    const auto c = AnimatorController::Build(
        {.layers = {{.states = {{.name = "A", .clip = {.channels = {arm, armScale, glow}}},
                                {.name = "B", .clip = {.channels = {arm, tint, glow}}}}}}});
    // Six channels come down to four bindings: arm and glow occur in both clips, while armScale
    // differs from arm by its property and tint from glow by its material property alone.
    EXPECT_EQ(c->Bindings().size(), 4u);
    EXPECT_EQ(c->Layers()[0].states[0].clip.channels[0].binding,
              c->Layers()[0].states[1].clip.channels[0].binding);
}

TEST(AnimatorController, AClipWithoutALengthLastsToItsLastKeyOrEvent) {
    const auto c = AnimatorController::Build(
        {.layers = {
             {.states = {{.name = "Keys",
                          .clip = {.channels = {{.path = "A", .keys = {{0.0f, {}}, {0.7f, {}}}}},
                                   .events = {{0.4f, "Mid"}}}},
                         {.name = "Event", .clip = {.events = {{1.2f, "Late"}}}}}}}});
    // The last key at 0.7 s is later than the event at 0.4 s, so the key decides; the other clip
    // has no channels and takes its length from the event at 1.2 s.
    EXPECT_FLOAT_EQ(c->Layers()[0].states[0].clip.length, 0.7f);
    EXPECT_FLOAT_EQ(c->Layers()[0].states[1].clip.length, 1.2f);
}

struct FaultCase {
    const char* name;
    ControllerDefinition definition;
    const char* logged;
    int states;       // kept in layer 0
    int transitions;  // kept from state 0 and any state together
};

class ControllerFaultTest : public testing::TestWithParam<FaultCase> {};

TEST_P(ControllerFaultTest, IsLoggedAndLeftOut) {
    HeadlessWorld world;
    const auto c = AnimatorController::Build(GetParam().definition);
    EXPECT_TRUE(world.Logged(GetParam().logged)) << GetParam().logged;
    EXPECT_TRUE(world.Logged("Animator controller 'Broken'")) << "the message names the controller";
    ASSERT_EQ(c->Layers().size(), 1u);
    const CompiledLayer& layer = c->Layers()[0];
    EXPECT_EQ(static_cast<int>(layer.states.size()), GetParam().states);
    // Adding the two lists lets one number cover both places a transition can stand in. In the
    // missing-state case, A keeps its transition to itself and loses the one to Nowhere: 1 + 0 =
    // 1.
    EXPECT_EQ(static_cast<int>(layer.states[0].transitions.size() + layer.anyState.size()),
              GetParam().transitions);
}

// The counts show that a fault costs just the faulty part: a bad event or channel leaves its state
// in place, and an unknown default state is replaced by A. The definitions are all named Broken
// because the test looks for that name in the log.
INSTANTIATE_TEST_SUITE_P(
    Faults, ControllerFaultTest,
    testing::Values(
        FaultCase{"TransitionToAMissingState",
                  {.name = "Broken",
                   .layers = {{.states = {{.name = "A",
                                           .clip = Still(),
                                           .transitions = {{.to = "Nowhere", .exitTime = 1.0f},
                                                           {.to = "A", .exitTime = 1.0f}}}}}}},
                  "state 'Nowhere' that layer",
                  1,
                  1},
        FaultCase{
            "TransitionWithNeitherTriggerNorExitTime",
            {.name = "Broken",
             .layers = {{.states = {{.name = "A", .clip = Still()}}, .anyState = {{.to = "A"}}}}},
            "neither trigger nor exit time",
            1,
            0},
        FaultCase{"SecondStateOfTheSameName",
                  {.name = "Broken",
                   .layers = {{.states = {{.name = "A", .clip = Still()},
                                          {.name = "A", .clip = Still()}}}}},
                  "second state named like 'A'",
                  1,
                  0},
        FaultCase{
            "MissingDefaultState",
            {.name = "Broken",
             .layers = {{.defaultState = "Ghost", .states = {{.name = "A", .clip = Still()}}}}},
            "no default state 'Ghost'; 'A' is used",
            1,
            0},
        FaultCase{
            "EventOutsideTheClip",
            {.name = "Broken",
             .layers = {{.states = {{.name = "A",
                                     .clip = {.length = 0.5f, .events = {{0.8f, "Late"}}}}}}}},
            "event 'Late' at 0.8 s outside its 0.5 s",
            1,
            0},
        FaultCase{
            "ChannelWithoutKeys",
            {.name = "Broken",
             .layers = {{.states = {{.name = "A",
                                     .clip = {.name = "a", .channels = {{.path = "Arm"}}}}}}}},
            "clip 'a' keys nothing for 'Arm'",
            1,
            0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnimatorController, ALayerWithoutStatesIsLeftOut) {
    HeadlessWorld world;
    const auto c = AnimatorController::Build(
        {.name = "Broken",
         .layers = {{.name = "Empty"}, {.states = {{.name = "A", .clip = Still()}}}}});
    EXPECT_TRUE(world.Logged("layer 'Empty' has no states"));
    // The empty layer comes first, so the one that is kept moves down to index 0.
    EXPECT_EQ(c->Layers().size(), 1u);
}

}  // namespace
