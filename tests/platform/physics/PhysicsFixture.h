#pragma once
// Boxes, bodies and a contact recorder for the physics tests, in a headless world at 1/60 s.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

// Records each trigger enter with the other object's name, also into `log` when the recorder's
// object may be gone before the test reads it; `onEnter` runs inside the call.
class EnterRecorder : public platform::Component {
  public:
    void OnTriggerEnter(platform::physics::Collider& other) override {
        entered.push_back(other.gameObject().Name());
        if (log) log->push_back(other.gameObject().Name());
        if (onEnter) onEnter(other);
    }
    std::vector<std::string> entered;
    std::vector<std::string>* log = nullptr;
    std::function<void(platform::physics::Collider&)> onEnter;
};

struct BoxSpec {
    glm::vec3 position{0.0f};
    glm::vec3 size{1.0f};
    int layer = 0;
    bool trigger = false;
    std::string tag = "Untagged";
    platform::Transform* parent = nullptr;
};

class PhysicsTest : public ::testing::Test {
  protected:
    static platform::physics::BoxCollider* Box(const std::string& name, const BoxSpec& spec) {
        platform::GameObject* o = platform::GameObject::Create(name, spec.parent);
        o->transform().SetPosition(spec.position);
        o->SetLayer(spec.layer);
        o->SetTag(spec.tag);
        auto* box = o->AddComponent<platform::physics::BoxCollider>();
        box->SetIsTrigger(spec.trigger);
        box->SetSize(spec.size);
        return box;
    }

    // A moving body with a small solid box and a recorder on its object.
    static EnterRecorder* Body(const std::string& name, const glm::vec3& position,
                               const glm::vec3& velocity, const glm::vec3& size = glm::vec3(0.1f)) {
        platform::physics::BoxCollider* box = Box(name, {.position = position, .size = size});
        auto* body = box->gameObject().AddComponent<platform::physics::Rigidbody>();
        body->SetVelocity(velocity);
        return box->gameObject().AddComponent<EnterRecorder>();
    }

    static EnterRecorder* Recorder(platform::physics::Collider* collider) {
        return collider->gameObject().AddComponent<EnterRecorder>();
    }

    HeadlessWorld world;
};

}  // namespace qf::test
