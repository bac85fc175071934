#pragma once
// A state machine as designers write it in code (the game's controllers live in src/content/):
//
//   ControllerDefinition{.name = "Hands",
//       .triggers = {"Intro", "Hit"},
//       .layers = {{.defaultState = "Idle",
//                   .states = {{.name = "Idle", .clip = idleClip},
//                              {.name = "Hit", .clip = hitClip,
//                               .transitions = {{.to = "Idle", .exitTime = 1.0f}}}},
//                   .anyState = {{.to = "Hit", .trigger = "Hit"}}}}}
//
// Build it once with AnimatorController::Build and share the result between animators.
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform::anim {

// Fires when its trigger is set (if it names one) and the source state's normalized time has
// reached `exitTime` (if it is 0 or more). A transition is immediate: no blending.
struct Transition {
    std::string to{};
    std::string trigger{};            // "" when only the exit time decides
    float exitTime = -1.0f;           // normalized time of the source state; below 0 for none
    float offset = 0.0f;              // normalized time the destination starts at
    bool canTransitionToSelf = true;  // any-state transitions only: may restart the current state
};

struct State {
    std::string name{};
    Clip clip{};
    float speed = 1.0f;  // multiplies the animator's speed
    std::vector<Transition> transitions{};
};

// Later layers write over what earlier ones wrote to the same property.
struct Layer {
    std::string name = "Base Layer";
    std::string defaultState{};  // "" for the first state
    std::vector<State> states{};
    std::vector<Transition> anyState{};  // checked before the current state's own transitions
};

struct ControllerDefinition {
    std::string name{};
    // Trigger parameters. A trigger a transition names is declared by that too.
    std::vector<std::string> triggers{};
    std::vector<Layer> layers{};
};

}  // namespace platform::anim
