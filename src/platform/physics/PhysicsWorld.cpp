/*
 * Mirrors the game's colliders into a Bullet collision world and uses it for box queries and
 * trigger contacts. A registered collider owns a proxy holding its Bullet object and the pose last
 * written there; Sync refreshes it from the transform. A step drops leaving colliders, moves the
 * bodies, syncs the poses, then collects contacts and delivers the new ones, in that order.
 * Queries place one shared probe box and gather into scratch vectors that the next query
 * overwrites, so one query must finish before another starts.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/BulletQueries.h"
#include "platform/physics/BulletShapes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform::physics {
namespace {
// An endless sweep stops here; every arena is far smaller.
constexpr float kLongestSweep = 10000.0f;
// Lengths up to this count as standing still: no sweep is made, and a direction this short is not
// divided by its length.
constexpr float kNoMotion = 1e-6f;

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A zero or non-finite quaternion becomes the identity instead of spreading NaN into the pose; (2,
// 0, 0, 0) becomes (1, 0, 0, 0).
glm::quat Normalized(const glm::quat& q) {
    const float length = glm::length(q);
    return length > 0.0f && std::isfinite(length) ? q / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

struct WorldPose {
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 halfExtents;
};

// The absolute values keep the size positive under a mirroring scale: half extents (1, 2, 1)
// scaled by (-2, 1, 1) give (2, 2, 1).
WorldPose PoseOf(const Collider& collider) {
    const Transform& t = collider.transform();
    const LocalBox box = collider.Box();
    return WorldPose{t.TransformPoint(box.center), t.Rotation(),
                     glm::abs(box.halfExtents) * glm::abs(t.LossyScale())};
}

// Equal distances are ordered by instance ID, so the result does not depend on the order in which
// Bullet found the colliders.
bool Nearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

// Each collider once, at its nearest contact; the nearest `out.size()` of them into `out`.
int WriteNearest(std::vector<RaycastHit>& hits, std::span<RaycastHit> out) {
    // Groups the hits by collider, nearest first within a group, because unique keeps the first of
    // each run. Hits A 3, B 2, A 1 become A 1, A 3, B 2 and then A 1, B 2; a buffer of one gets A
    // 1. std::less gives unrelated pointers a proper order.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.collider != b.collider) return std::less<const Collider*>()(a.collider, b.collider);
        return a.distance < b.distance;
    });
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const RaycastHit& a, const RaycastHit& b) {
                               return a.collider == b.collider;
                           }),
               hits.end());
    const std::size_t n = std::min(hits.size(), out.size());
    const auto end = hits.begin() + static_cast<std::ptrdiff_t>(n);
    std::partial_sort(hits.begin(), end, hits.end(), Nearer);
    std::copy(hits.begin(), end, out.begin());
    return static_cast<int>(n);
}
}  // namespace

// The order of the members matters: the dispatcher, the broadphase and the world each take
// pointers to members declared above them, and destruction runs in reverse. The probe is passed to
// queries but not added to the world, so no query finds it.
struct PhysicsWorld::Bullet {
    Bullet() {
        // Pairs are never asked for (contacts come from queries), so the tree skips finding them.
        broadphase.m_deferedcollide = true;
    }
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    BulletProxy probe{glm::vec3(0.5f)};
};

// One collider of a body, with its pose before the step moves that body; the start of its sweep.
struct PhysicsWorld::Moving {
    Collider* collider;
    Rigidbody* body;
    btTransform from;
};

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() : bullet_(std::make_unique<Bullet>()) {
    moving_.reserve(256);
    stepHits_.reserve(64);
    stepOverlaps_.reserve(64);
    queryHits_.reserve(64);
    queryOverlaps_.reserve(64);
}

PhysicsWorld::~PhysicsWorld() {
    // Colliders still registered at exit (a process ending without its engine) let go of the
    // world first, so neither side points at the other.
    while (!colliders_.empty()) Remove(*colliders_.back());
    // With the index back at -1, a body destroyed after the world does not call into it from its
    // destructor.
    for (Rigidbody* body : bodies_) body->worldIndex_ = -1;
}

// Both Add overloads come through here, so the first collider or body under a new engine hooks the
// step to it. Contacts remembered from the engine before are dropped.
void PhysicsWorld::EnsureHooks() {
    Engine* engine = engine_.TakeNew();
    if (!engine) return;
    contacts_.Clear();
    engine->AddHook(FramePhase::Physics, [this, engine] { Step(engine->Time().deltaTime); });
}

// ---- registration -----------------------------------------------------------------------------

// Order in the lists does not matter, so the last entry fills the gap.
template <typename T>
void PhysicsWorld::Unlist(std::vector<T*>& list, T& item) {
    // The item must be in the list. Removing A from [A, B, C] puts C in slot 0 with index 0 and
    // leaves [C, B]. The item's own index is cleared last, because an item at the end is its own
    // replacement and has just been given its index again.
    const auto index = static_cast<std::size_t>(item.worldIndex_);
    T* last = list.back();
    list[index] = last;
    last->worldIndex_ = static_cast<int>(index);
    list.pop_back();
    item.worldIndex_ = -1;
}

void PhysicsWorld::Add(Collider& collider) {
    EnsureHooks();
    // A proxy means the collider is already listed, so a second Add changes nothing.
    if (collider.proxy_) return;
    const WorldPose pose = PoseOf(collider);
    collider.proxy_ = std::make_unique<BulletProxy>(pose.halfExtents);
    BulletProxy& proxy = *collider.proxy_;
    proxy.position = pose.position;
    proxy.rotation = pose.rotation;
    proxy.object.setUserPointer(&collider);
    // The pose is set before the object joins the world, because Bullet computes its bounds in the
    // tree on joining.
    proxy.object.setWorldTransform(ToBullet(pose.position, pose.rotation));
    bullet_->world.addCollisionObject(&proxy.object);
    collider.worldIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(&collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (!collider.proxy_) return;
    // Bullet keeps a plain pointer to the object, so it must leave the world before the proxy that
    // owns it is freed.
    bullet_->world.removeCollisionObject(&collider.proxy_->object);
    Unlist(colliders_, collider);
    collider.proxy_.reset();
    contacts_.Forget(collider);
}

void PhysicsWorld::Sync(Collider& collider) {
    if (!collider.proxy_) return;
    BulletProxy& proxy = *collider.proxy_;
    const WorldPose pose = PoseOf(collider);
    // The comparison is exact, so a collider that did not move costs no update of the tree.
    if (pose.position == proxy.position && pose.rotation == proxy.rotation &&
        pose.halfExtents == proxy.halfExtents)
        return;
    if (pose.halfExtents != proxy.halfExtents) {
        SetHalfExtents(proxy.shape, pose.halfExtents);
        proxy.halfExtents = pose.halfExtents;
    }
    proxy.position = pose.position;
    proxy.rotation = pose.rotation;
    proxy.object.setWorldTransform(ToBullet(pose.position, pose.rotation));
    // The tree holds its own copy of the bounds; without this call, queries would look for the
    // collider at its old place.
    bullet_->world.updateSingleAabb(&proxy.object);
}

void PhysicsWorld::Add(Rigidbody& body) {
    EnsureHooks();
    if (body.worldIndex_ >= 0) return;
    body.worldIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.worldIndex_ < 0) return;
    Unlist(bodies_, body);
}

// ---- the step ---------------------------------------------------------------------------------

void PhysicsWorld::Step(float deltaTime) {
    // Every body moves before any collider is synced, since moving a parent also carries the
    // colliders below it. Delivery comes last because its calls may add or remove colliders, and
    // by then the world's own lists are no longer being walked.
    RemoveGone();
    MoveBodies(deltaTime);
    for (Collider* collider : colliders_) Sync(*collider);
    FindContacts();
    DeliverContacts();
}

void PhysicsWorld::RemoveGone() {
    // Walks backwards because Remove fills the gap with the last entry, which has been checked by
    // then. With B gone from [A, B, C], C lands in slot 1 and the loop goes on to A.
    for (std::size_t i = colliders_.size(); i-- > 0;) {
        if (colliders_[i]->IsGone()) Remove(*colliders_[i]);
    }
}

void PhysicsWorld::MoveBodies(float deltaTime) {
    moving_.clear();
    for (Rigidbody* body : bodies_) {
        if (body->IsGone()) continue;
        bodyColliders_.clear();
        body->gameObject().GetComponentsInChildren<Collider>(bodyColliders_);
        for (Collider* collider : bodyColliders_) {
            // A collider that belongs to another body is left to that body, so it is swept once.
            if (!collider->InWorld() || collider->AttachedRigidbody() != body) continue;
            // The start pose comes from the transform as it stands now, so what the animation
            // phase has already moved is not part of the sweep.
            const WorldPose pose = PoseOf(*collider);
            moving_.push_back(Moving{collider, body, ToBullet(pose.position, pose.rotation)});
        }
        const glm::vec3 step = body->Velocity() * deltaTime;
        // A zero or non-finite step leaves the transform alone, but the colliders stay in moving_
        // and are still tested for overlap. Velocity (10, 0, 0) over 0.02 s moves the object 0.2
        // units.
        if (deltaTime > 0.0f && Finite(step) && step != glm::vec3(0.0f)) {
            Transform& t = body->transform();
            t.SetPosition(t.Position() + step);
        }
    }
}

void PhysicsWorld::FindContacts() {
    contacts_.BeginStep();
    for (const Moving& m : moving_) {
        Collider& self = *m.collider;
        if (!self.InWorld()) continue;
        BulletProxy& proxy = *self.proxy_;
        const QueryFilter filter{~0, true, &m.body->transform()};
        // The end pose is what Sync wrote after the move. Only the distance between the origins
        // counts, so a collider that merely turned gets the overlap test without a sweep.
        const btTransform& to = proxy.object.getWorldTransform();
        const float length = static_cast<float>((to.getOrigin() - m.from.getOrigin()).length());
        if (length > kNoMotion) {
            stepHits_.clear();
            CollectSweepHits(bullet_->world, proxy.shape, m.from, to, length, filter, stepHits_);
            // Nearest first: a projectile that stops at the first trigger meets that one first.
            std::sort(stepHits_.begin(), stepHits_.end(), Nearer);
            for (const RaycastHit& hit : stepHits_) {
                if (self.IsTrigger() || hit.collider->IsTrigger())
                    contacts_.Touch(self, *hit.collider);
            }
        }
        // Finds pairs that the sweep is not made for, such as a resting body and a trigger that
        // was moved onto it.
        stepOverlaps_.clear();
        CollectOverlaps(bullet_->world, proxy.object, filter, stepOverlaps_);
        for (Collider* other : stepOverlaps_) {
            if (self.IsTrigger() || other->IsTrigger()) contacts_.Touch(self, *other);
        }
    }
}

void PhysicsWorld::DeliverContacts() {
    const std::vector<ContactTracker::Pair>& entering = contacts_.EndStep();
    if (entering.empty()) return;
    // Works on a copy, because a call that removes a collider reaches the tracker through Forget
    // while this loop is running.
    delivering_.assign(entering.begin(), entering.end());
    for (const ContactTracker::Pair& pair : delivering_) {
        DeliverTriggerEnter(pair.a, pair.b);
        DeliverTriggerEnter(pair.b, pair.a);
    }
    delivering_.clear();
}

// ---- queries ----------------------------------------------------------------------------------

void PhysicsWorld::PrepareProbe(const glm::vec3& center, const glm::vec3& halfExtents,
                                const glm::quat& orientation) {
    // The shape is rebuilt only when the size differs from the last query's. Callers pass an
    // orientation that is already normalized.
    BulletProxy& probe = bullet_->probe;
    const glm::vec3 extents = glm::abs(halfExtents);
    if (extents != probe.halfExtents) {
        SetHalfExtents(probe.shape, extents);
        probe.halfExtents = extents;
    }
    probe.object.setWorldTransform(ToBullet(center, orientation));
}

int PhysicsWorld::BoxCast(const glm::vec3& center, const glm::vec3& halfExtents,
                          const glm::vec3& direction, std::span<RaycastHit> results,
                          const glm::quat& orientation, float maxDistance, int layerMask,
                          QueryTriggerInteraction triggers) {
    if (results.empty()) return 0;
    // An infinite maxDistance is allowed, being the default, and is capped below; only NaN is
    // refused for it.
    if (!Finite(center) || !Finite(halfExtents) || !Finite(direction) || std::isnan(maxDistance)) {
        Debug::LogError("Physics.BoxCast was given a value that is not a number; no hits");
        return 0;
    }
    const glm::quat rotation = Normalized(orientation);
    PrepareProbe(center, halfExtents, rotation);
    const QueryFilter filter{layerMask, triggers == QueryTriggerInteraction::Collide, nullptr};
    const float directionLength = glm::length(direction);
    // Without a usable direction the sweep is skipped and only the colliders overlapping at the
    // start are reported, with a zero normal.
    const glm::vec3 along =
        directionLength > kNoMotion ? direction / directionLength : glm::vec3(0.0f);

    queryHits_.clear();
    queryOverlaps_.clear();
    CollectOverlaps(bullet_->world, bullet_->probe.object, filter, queryOverlaps_);
    // A collider that the sweep finds as well keeps this entry, since WriteNearest prefers
    // distance 0.
    for (Collider* c : queryOverlaps_) queryHits_.push_back(RaycastHit{c, center, -along, 0.0f});

    // Infinity becomes 10000. A zero or negative distance fails the test below and leaves just the
    // overlaps.
    const float length = std::min(maxDistance, kLongestSweep);
    if (directionLength > kNoMotion && length > kNoMotion) {
        const btTransform to = ToBullet(center + along * length, rotation);
        CollectSweepHits(bullet_->world, bullet_->probe.shape,
                         bullet_->probe.object.getWorldTransform(), to, length, filter, queryHits_);
    }
    return WriteNearest(queryHits_, results);
}

int PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                             std::span<Collider*> results, const glm::quat& orientation,
                             int layerMask, QueryTriggerInteraction triggers) {
    if (results.empty()) return 0;
    if (!Finite(center) || !Finite(halfExtents)) {
        Debug::LogError("Physics.OverlapBox was given a value that is not a number; no hits");
        return 0;
    }
    PrepareProbe(center, halfExtents, Normalized(orientation));
    const QueryFilter filter{layerMask, triggers == QueryTriggerInteraction::Collide, nullptr};
    queryOverlaps_.clear();
    CollectOverlaps(bullet_->world, bullet_->probe.object, filter, queryOverlaps_);
    // Measures to the centre of the collider's box as last synced, not to its surface, so a large
    // box that reaches closer can rank behind a small one.
    const auto distance = [&](const Collider* c) {
        return glm::length(c->proxy_->position - center);
    };
    const std::size_t n = std::min(queryOverlaps_.size(), results.size());
    const auto end = queryOverlaps_.begin() + static_cast<std::ptrdiff_t>(n);
    std::partial_sort(queryOverlaps_.begin(), end, queryOverlaps_.end(),
                      [&](const Collider* a, const Collider* b) {
                          const float da = distance(a);
                          const float db = distance(b);
                          if (da != db) return da < db;
                          return a->GetInstanceID() < b->GetInstanceID();
                      });
    std::copy(queryOverlaps_.begin(), end, results.begin());
    return static_cast<int>(n);
}

}  // namespace platform::physics
