#pragma once
// The colliders and bodies of the running engine in one collision world (no dynamics: only
// queries), and the physics step that runs after the animation phase:
//   1. colliders of objects on their way out leave the world;
//   2. every body moves by its velocity × scaled frame time;
//   3. every collider takes its transform's pose (so bones and parents moved by the animation
//      carry their colliders along);
//   4. each body's colliders are swept from their pose before the move to the pose after it, and
//      tested for overlap where they stand; a pair of which one is a trigger and that was not
//      touching in the step before enters, with a call on both objects' components.
// Process-wide, like the engine's other services; it hooks each new engine once.
#include <memory>
#include <span>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/EngineWatch.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace platform::physics {

class Collider;
class Rigidbody;

class PhysicsWorld {
  public:
    static PhysicsWorld& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    // Writes the collider's current pose and size into the world.
    void Sync(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);

    void Step(float deltaTime);

    int BoxCast(const glm::vec3& center, const glm::vec3& halfExtents, const glm::vec3& direction,
                std::span<RaycastHit> results, const glm::quat& orientation, float maxDistance,
                int layerMask, QueryTriggerInteraction triggers);
    int OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                   std::span<Collider*> results, const glm::quat& orientation, int layerMask,
                   QueryTriggerInteraction triggers);

    std::size_t ColliderCount() const { return colliders_.size(); }
    std::size_t BodyCount() const { return bodies_.size(); }
    std::size_t TouchingPairCount() const { return contacts_.TouchingCount(); }

    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  private:
    struct Bullet;
    struct Moving;

    PhysicsWorld();
    template <typename T>
    static void Unlist(std::vector<T*>& list, T& item);
    void EnsureHooks();
    void RemoveGone();
    void MoveBodies(float deltaTime);
    void FindContacts();
    void DeliverContacts();
    void PrepareProbe(const glm::vec3& center, const glm::vec3& halfExtents,
                      const glm::quat& orientation);

    std::unique_ptr<Bullet> bullet_;
    EngineWatch engine_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    ContactTracker contacts_;

    // Scratch, kept between calls so a warm step or query allocates nothing.
    std::vector<Moving> moving_;
    std::vector<Collider*> bodyColliders_;
    std::vector<RaycastHit> stepHits_;
    std::vector<Collider*> stepOverlaps_;
    std::vector<RaycastHit> queryHits_;
    std::vector<Collider*> queryOverlaps_;
    std::vector<ContactTracker::Pair> delivering_;
};

}  // namespace platform::physics
