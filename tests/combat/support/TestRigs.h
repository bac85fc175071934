/*
 * Builds three single-layer animator controllers that tests can drive without real clips. One
 * helper makes a state together with its clip, and the other turns trigger and target names into
 * transitions. Each builder fills a layer with states, marks its idle clip as looping by position,
 * attaches the trigger table as transitions from any state, and moves the finished layer into a
 * definition for Build. States, targets and the default state are tied together by name, so a
 * renamed state must be renamed in all those places.
 */
#pragma once
// Small state machines with the states, triggers and events the fight names, timed like quick
// versions of the real clips: the hands wind up and strike, dodge and guard; the body falls;
// the enemy attacks with a vulnerable moment, charges its skill, flinches, dodges and dies.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/ControllerDefinition.h"

namespace qf::test {

namespace rig {

using platform::anim::Clip;
using platform::anim::ClipEvent;
using platform::anim::State;
using platform::anim::Transition;

// The clip takes the state's name. With backToIdle the state leaves for "Idle" at exitTime 1.0, so
// a layer that uses the default must contain a state of that name. Resting and final states pass
// false and wait for a trigger.
inline State Action(std::string name, float length, std::vector<ClipEvent> events,
                    bool backToIdle = true) {
    State s{.name = std::move(name),
            .clip = Clip{.name = "", .length = length, .events = std::move(events)}};
    // The name is copied from s.name because the parameter was already moved from above; reading
    // it here could give an empty string.
    s.clip.name = s.name;
    if (backToIdle) s.transitions.push_back(Transition{.to = "Idle", .exitTime = 1.0f});
    return s;
}

// Makes one transition for each pair, in the order given: the first string is the trigger, the
// second the state it leads to. Several triggers may share a target.
inline std::vector<Transition> OnTriggers(
    const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<Transition> out;
    for (const auto& [trigger, to] : pairs) out.push_back(Transition{.to = to, .trigger = trigger});
    return out;
}

}  // namespace rig

// The hands: a strike's wind-up reaches its held pose at 0.15 s and strikes at 0.3 s.
inline std::shared_ptr<const platform::anim::AnimatorController> HandsController() {
    using namespace rig;
    // The 0.45 s strike clip runs on for 0.15 s after its damage event. Tests step the world by
    // fixed times such as 0.3 s and 0.5 s to pass these events, so moving an event means checking
    // those waits too.
    const std::vector<ClipEvent> strike{{0.15f, "OnHoldingHand", 0.0f}, {0.3f, "MakeDamage", 0.0f}};
    const std::vector<ClipEvent> evade{{0.05f, "OnDodged", 0.0f}, {0.3f, "RollbackNone", 0.0f}};
    platform::anim::ControllerDefinition d{.name = "TestHands"};
    platform::anim::Layer layer{.defaultState = "Idle"};
    layer.states = {Action("Idle", 1.0f, {}, false),
                    Action("Intro", 0.2f, {}),
                    Action("Strike", 0.45f, strike),
                    Action("DodgeLeft", 0.4f, evade),
                    Action("DodgeRight", 0.4f, evade),
                    Action("Defense", 0.4f, {{0.3f, "RollbackNone", 0.0f}}),
                    Action("Hit", 0.2f, {})};
    // Index 0 is "Idle" in the list above. Putting another state first would loop that one instead
    // and let the idle clip run out.
    layer.states[0].clip.loop = true;
    // Eight attack triggers lead to the one "Strike" state, so every weapon kind and side gets the
    // same event times.
    layer.anyState = OnTriggers({{"Intro", "Intro"},
                                 {"Attack_Left", "Strike"},
                                 {"Attack_Right", "Strike"},
                                 {"Fire_Left", "Strike"},
                                 {"Fire_Right", "Strike"},
                                 {"Melee_Left", "Strike"},
                                 {"Melee_Right", "Strike"},
                                 {"Sword_Left", "Strike"},
                                 {"Sword_Right", "Strike"},
                                 {"DodgeLeft", "DodgeLeft"},
                                 {"DodgeRight", "DodgeRight"},
                                 {"Defense", "Defense"},
                                 {"Hit", "Hit"}});
    d.layers.push_back(std::move(layer));
    return platform::anim::AnimatorController::Build(d);
}

// The body: its death ends with "OnDead" after 0.5 s.
inline std::shared_ptr<const platform::anim::AnimatorController> BodyController() {
    using namespace rig;
    platform::anim::ControllerDefinition d{.name = "TestBody"};
    platform::anim::Layer layer{.defaultState = "Idle"};
    // The attack states carry no events here: damage events belong to the hands. "Dead" has its
    // event on the clip's last instant, 0.5 s of 0.5 s, and no way back to "Idle".
    layer.states = {Action("Idle", 1.0f, {}, false),
                    Action("Attack", 0.45f, {}),
                    Action("Fire", 0.45f, {}),
                    Action("Defense", 0.4f, {}),
                    Action("DodgeLeft", 0.4f, {}),
                    Action("DodgeRight", 0.4f, {}),
                    Action("Dead", 0.5f, {{0.5f, "OnDead", 0.0f}}, false)};
    layer.states[0].clip.loop = true;
    layer.anyState = OnTriggers({{"Attack", "Attack"},
                                 {"Fire", "Fire"},
                                 {"Defense", "Defense"},
                                 {"DodgeLeft", "DodgeLeft"},
                                 {"DodgeRight", "DodgeRight"},
                                 {"Dead", "Dead"}});
    d.layers.push_back(std::move(layer));
    return platform::anim::AnimatorController::Build(d);
}

// The enemy: a strike opens its vulnerable window at 0.3 s and lands at 0.8 s; the skill shoots
// twice as hard at 1.0 s.
inline std::shared_ptr<const platform::anim::AnimatorController> EnemyStateMachine() {
    using namespace rig;
    // The window opens 0.5 s before the blow lands. The last number travels with the event: 1.0
    // for this blow, 2.0 for the skill's shot.
    const std::vector<ClipEvent> strike{
        {0.3f, "WeakestMoment", 0.0f}, {0.8f, "MakeDamage", 1.0f}, {1.0f, "RollbackNone", 0.0f}};
    platform::anim::ControllerDefinition d{.name = "TestEnemy"};
    // Unlike the hands and the body, the enemy starts in "Intro". No trigger below leads there, so
    // it plays at the start and then gives way to "Idle".
    platform::anim::Layer layer{.defaultState = "Intro"};
    layer.states = {Action("Intro", 0.5f, {}),
                    Action("Idle", 1.0f, {}, false),
                    Action("AttackLeft", 1.0f, strike),
                    Action("AttackRight", 1.0f, strike),
                    Action("Skill", 1.5f, {{1.0f, "MakeShot", 2.0f}, {1.5f, "RollbackNone", 0.0f}}),
                    Action("Hit_Left", 0.3f, {}),
                    Action("Hit_Right", 0.3f, {}),
                    Action("DodgeLeft", 0.5f, {{0.5f, "RollbackNone", 0.0f}}),
                    Action("DodgeRight", 0.5f, {{0.5f, "RollbackNone", 0.0f}}),
                    Action("Defense", 0.5f, {}),
                    Action("Stun", 1.0f, {{1.0f, "RollbackNone", 0.0f}}),
                    Action("Die", 1.0f, {}, false)};
    // "Idle" is second in this list, after "Intro", hence index 1 and not 0 as in the other two
    // builders.
    layer.states[1].clip.loop = true;
    layer.anyState = OnTriggers({{"AttackLeft", "AttackLeft"},
                                 {"AttackRight", "AttackRight"},
                                 {"Skill", "Skill"},
                                 {"Hit_Left", "Hit_Left"},
                                 {"Hit_Right", "Hit_Right"},
                                 {"DodgeLeft", "DodgeLeft"},
                                 {"DodgeRight", "DodgeRight"},
                                 {"Defense", "Defense"},
                                 {"Stun", "Stun"},
                                 {"Die", "Die"}});
    d.layers.push_back(std::move(layer));
    return platform::anim::AnimatorController::Build(d);
}

}  // namespace qf::test
