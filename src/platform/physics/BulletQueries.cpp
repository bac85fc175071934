/*
 * Answers overlap and sweep queries by giving the collision library a callback that filters
 * candidates with Passes and appends what remains to the caller's list. Overlaps come from the
 * library's contact test. Sweeps walk the broadphase along a ray widened by the box, then narrow
 * each candidate with a bounds test and a convex cast. Results keep the order in which the library
 * visits them, not that of distance, and the list is not cleared first.
 */
#include "platform/physics/BulletQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"

namespace platform::physics {
namespace {

// The user pointer is a plain void pointer, so it must have been stored as a Collider*. An object
// without one gives null, and the callbacks skip it.
Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject& probe, const QueryFilter& filter,
                    std::vector<Collider*>& out)
        : probe_(probe), filter_(filter), out_(out), first_(out.size()) {}

    // Replaces the library's own group and mask test, and rejects a collider before any contact
    // points are computed for it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c =
            ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && Passes(*c, filter_);
    }

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // The library may hand over the pair in either order, so the probe is recognised by its
        // address.
        const btCollisionObject* other =
            a->getCollisionObject() == &probe_ ? b->getCollisionObject() : a->getCollisionObject();
        Collider* c = ColliderOf(other);
        if (!c) return 0;
        // One call per contact point: a box resting on a face reports up to four.
        for (std::size_t i = first_; i < out_.size(); ++i) {
            if (out_[i] == c) return 0;
        }
        out_.push_back(c);
        return 0;
    }

    const btCollisionObject& probe_;
    const QueryFilter& filter_;
    std::vector<Collider*>& out_;
    // Where this query's results begin. Duplicates are looked for only from here on, so a collider
    // the caller had already listed can be appended again.
    std::size_t first_;
};

// Walks the tree along the sweep and casts against each box whose bounds it crosses. The
// library's own sweep uses conservative advancement, which suits rotating shapes; ours only
// translate, and the linear cast is exact for that and several times cheaper.
struct SweepCallback final : btBroadphaseRayCallback {
    SweepCallback(const btBoxShape& box, const btTransform& from, const btTransform& to,
                  float length, const QueryFilter& filter, std::vector<RaycastHit>& out)
        : box_(box), from_(from), to_(to), length_(length), filter_(filter), out_(out) {
        // The bounds use the rotation of `from` about a zero origin, so both poses must share that
        // rotation.
        box.getAabb(btTransform(from.getBasis()), boundsMin_, boundsMax_);
        const btVector3 motion = to.getOrigin() - from.getOrigin();
        const btVector3 unit = motion.normalized();
        for (int i = 0; i < 3; ++i) {
            // A motion of (3, 0, 4) has the unit (0.6, 0, 0.8), the inverse (1.67, BT_LARGE_FLOAT,
            // 1.25) and an m_lambda_max of 5. The large value avoids dividing by zero on an axis
            // without motion.
            m_rayDirectionInverse[i] = unit[i] == 0 ? BT_LARGE_FLOAT : 1 / unit[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0 ? 1 : 0;
        }
        m_lambda_max = unit.dot(motion);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        Collider* c = ColliderOf(object);
        if (!c || !Passes(*c, filter_)) return true;
        // The cast is unchecked: every registered shape must be convex, as the box in BulletProxy
        // is.
        const auto* target = static_cast<const btConvexShape*>(object->getCollisionShape());
        const btTransform& at = object->getWorldTransform();
        // The tree's bounds are padded; the exact ones turn most near misses away before the cast.
        btVector3 targetMin, targetMax;
        target->getAabb(at, targetMin, targetMax);
        btScalar reach = 1;  // the whole path
        btVector3 faceNormal;
        // Growing the target by the moving box reduces that box to its centre point. On one axis,
        // a target from 5 to 6 and a box from -0.5 to 0.5 give a range of 4.5 to 6.5 for the
        // centre's path to cross.
        if (!btRayAabb(from_.getOrigin(), to_.getOrigin(), targetMin - boundsMax_,
                       targetMax - boundsMin_, reach, faceNormal))
            return true;
        btVoronoiSimplexSolver simplex;
        btGjkConvexCast cast(&box_, target, &simplex);
        btConvexCast::CastResult result;
        result.m_fraction = 1;
        if (!cast.calcTimeOfImpact(from_, to_, at, at, result)) return true;
        // A contact only at the very end of the path is no hit, and a near-zero normal could not
        // be normalized below.
        if (result.m_fraction >= 1 || result.m_normal.length2() <= btScalar(1e-12)) return true;
        RaycastHit hit;
        hit.collider = c;
        hit.point = ToGlm(result.m_hitPoint);
        hit.normal = ToGlm(result.m_normal.normalized());
        hit.distance = static_cast<float>(result.m_fraction) * length_;
        out_.push_back(hit);
        return true;
    }

    const btBoxShape& box_;
    btVector3 boundsMin_, boundsMax_;  // the box's bounds about its own centre
    const btTransform& from_;
    const btTransform& to_;
    float length_;
    const QueryFilter& filter_;
    std::vector<RaycastHit>& out_;
};

}  // namespace

bool Passes(const Collider& collider, const QueryFilter& filter) {
    if (!collider.InWorld()) return false;
    if (collider.IsTrigger() && !filter.includeTriggers) return false;
    // Layer 3 tests bit value 8. A layer out of range has the mask 0, so it fails even a filter
    // that admits all layers.
    if ((LayerMask::MaskOf(collider.gameObject().Layer()) & filter.layerMask) == 0) return false;
    if (filter.ignoreUnder && collider.transform().IsChildOf(filter.ignoreUnder)) return false;
    return true;
}

void CollectOverlaps(btCollisionWorld& world, btCollisionObject& probe, const QueryFilter& filter,
                     std::vector<Collider*>& out) {
    OverlapCallback callback(probe, filter, out);
    world.contactTest(&probe, callback);
}

void CollectSweepHits(btCollisionWorld& world, const btBoxShape& box, const btTransform& from,
                      const btTransform& to, float length, const QueryFilter& filter,
                      std::vector<RaycastHit>& out) {
    // SweepCallback normalizes the motion, which a zero length would break; the negated test also
    // turns away NaN.
    if (!(length > 0.0f)) return;
    SweepCallback callback(box, from, to, length, filter, out);
    world.getBroadphase()->rayTest(from.getOrigin(), to.getOrigin(), callback, callback.boundsMin_,
                                   callback.boundsMax_);
}

}  // namespace platform::physics
