#pragma once
// A small figure for the animator tests: "Figure" with an animator and a recorder of the events
// it receives, a child "Main/Arm" to key, and the controller most tests play:
//
//   Idle (loop, 1 s) --"Attack"--> Attack (0.5 s) --exit 1--> Idle;  any state --"Hit"--> Hit (0.5
//   s)
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

struct ReceivedEvent {
    std::string method;
    float argument = 0;
    std::int64_t frame = 0;
    float normalizedTime = 0;  // of layer 0 when it arrived
};

// Takes every message it is sent and can run a reaction to one.
class EventRecorder : public platform::Component {
  public:
    bool ReceiveMessage(std::string_view method, float argument) override {
        auto* animator = GetComponent<platform::anim::Animator>();
        received.push_back(
            {std::string(method), argument, platform::Time::FrameCount(),
             animator ? animator->GetCurrentAnimatorStateInfo(0).normalizedTime : 0});
        if (onEvent) onEvent(method);
        return true;
    }
    int Count(std::string_view method) const {
        int n = 0;
        for (const auto& e : received) n += e.method == method ? 1 : 0;
        return n;
    }
    std::vector<ReceivedEvent> received;
    std::function<void(std::string_view)> onEvent;
};

inline platform::anim::Channel ArmX(float length, float to) {
    return {.path = "Main/Arm",
            .property = platform::anim::Property::LocalPosition,
            .keys = {{0.0f, {0, 0, 0}}, {length, {to, 0, 0}}}};
}

inline platform::anim::ControllerDefinition FighterDefinition() {
    using namespace platform::anim;
    return {.name = "Fighter",
            .triggers = {"Attack", "Hit", "Unused"},
            .layers = {
                {.defaultState = "Idle",
                 .states =
                     {{.name = "Idle",
                       .clip = {.name = "idle",
                                .length = 1.0f,
                                .loop = true,
                                .channels = {ArmX(1.0f, 1.0f)}},
                       .transitions = {{.to = "Attack", .trigger = "Attack"}}},
                      {.name = "Attack",
                       .clip = {.name = "attack", .length = 0.5f, .channels = {ArmX(0.5f, 10.0f)}},
                       .transitions = {{.to = "Idle", .exitTime = 1.0f}}},
                      {.name = "Hit",
                       .clip = {.name = "hit", .length = 0.5f, .channels = {ArmX(0.5f, -10.0f)}},
                       .transitions = {{.to = "Idle", .exitTime = 1.0f}}}},
                 .anyState = {{.to = "Hit", .trigger = "Hit"}}}}};
}

struct Figure {
    platform::GameObject* object = nullptr;
    platform::Transform* arm = nullptr;
    platform::anim::Animator* animator = nullptr;
    EventRecorder* events = nullptr;

    explicit Figure(const platform::anim::ControllerDefinition& definition = FighterDefinition(),
                    platform::Transform* parent = nullptr) {
        object = platform::GameObject::Create("Figure", parent);
        auto* main = platform::GameObject::Create("Main", &object->transform());
        arm = &platform::GameObject::Create("Arm", &main->transform())->transform();
        events = object->AddComponent<EventRecorder>();
        animator = object->AddComponent<platform::anim::Animator>();
        animator->SetController(platform::anim::AnimatorController::Build(definition));
    }

    std::string State() const { return animator->CurrentStateName(0); }
    float Normalized() const { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime; }
    float ArmX() const { return arm->LocalPosition().x; }
};

inline HeadlessWorld::Options Step(float seconds) {
    HeadlessWorld::Options o;
    o.step = seconds;
    return o;
}

}  // namespace qf::test

namespace {
// Failing table cases print as their name. The tables live in each test file's unnamed namespace,
// which is this one, so the lookup finds it.
template <typename Case>
auto operator<<(std::ostream& os, const Case& c) -> decltype(c.name, os) {
    return os << c.name;
}
}  // namespace
