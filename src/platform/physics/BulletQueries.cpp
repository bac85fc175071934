#include "platform/physics/BulletQueries.h"

#include "platform/core/GameObject.h"
#include "platform/physics/LayerMask.h"

namespace platform::physics {
namespace {

Collider* ColliderOf(const btCollisionObject* object) {
    return object ? static_cast<Collider*>(object->getUserPointer()) : nullptr;
}

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const btCollisionObject& probe, const QueryFilter& filter,
                    std::vector<Collider*>& out)
        : probe_(probe), filter_(filter), out_(out), first_(out.size()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c =
            ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && Passes(*c, filter_);
    }

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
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
    std::size_t first_;
};

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const QueryFilter& filter, float length, std::vector<RaycastHit>& out)
        : filter_(filter), length_(length), out_(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Collider* c =
            ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return c && Passes(*c, filter_);
    }

    // Every hit is kept, so the closest fraction stays at 1 and no object is skipped for being
    // farther than one already found.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        Collider* c = ColliderOf(result.m_hitCollisionObject);
        if (!c) return 1;
        RaycastHit hit;
        hit.collider = c;
        hit.point = ToGlm(result.m_hitPointLocal);
        hit.normal = ToGlm(result.m_hitNormalLocal);
        hit.distance = static_cast<float>(result.m_hitFraction) * length_;
        out_.push_back(hit);
        return 1;
    }

    const QueryFilter& filter_;
    float length_;
    std::vector<RaycastHit>& out_;
};

}  // namespace

bool Passes(const Collider& collider, const QueryFilter& filter) {
    if (!collider.InWorld()) return false;
    if (collider.IsTrigger() && !filter.includeTriggers) return false;
    if ((LayerMask::MaskOf(collider.gameObject().Layer()) & filter.layerMask) == 0) return false;
    if (filter.ignoreUnder && collider.transform().IsChildOf(filter.ignoreUnder)) return false;
    return true;
}

void CollectOverlaps(btCollisionWorld& world, btCollisionObject& probe, const QueryFilter& filter,
                     std::vector<Collider*>& out) {
    OverlapCallback callback(probe, filter, out);
    world.contactTest(&probe, callback);
}

void CollectSweepHits(const btCollisionWorld& world, const btBoxShape& box, const btTransform& from,
                      const btTransform& to, float length, const QueryFilter& filter,
                      std::vector<RaycastHit>& out) {
    SweepCallback callback(filter, length, out);
    world.convexSweepTest(&box, from, to, callback);
}

}  // namespace platform::physics
