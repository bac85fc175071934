/*
 * Hands out copies of template objects and takes them back for reuse. A spawn finds or creates the
 * template's pool, takes a free copy or instantiates one, places and activates it, then records
 * the pool on the copy in a PoolMember. Despawn reads that record, so callers need not name the
 * template again. The table of pools is one static map used without locking, so calls must not
 * overlap between threads.
 */
#include "framework/collections/SimplePool.h"

#include <cctype>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace BaseFeatures {

// An empty string counts as blank, since the loop finds nothing to reject.
bool IsNullOrWhiteSpace(const std::string& value) {
    // unsigned char matters: std::isspace is undefined for negative values, which a plain char can
    // hold for non-ASCII bytes.
    for (unsigned char c : value) {
        if (!std::isspace(c)) return false;
    }
    return true;
}

std::unordered_map<int, std::shared_ptr<SimplePool::Pool>>& SimplePool::pools() {
    static std::unordered_map<int, std::shared_ptr<Pool>> table;
    return table;
}

// The quantity only reserves room in the free list; no copy is made here. A negative one is raised
// to 0, as the cast to size_t would otherwise turn it into a huge request.
SimplePool::Pool::Pool(platform::GameObject* templateObject_, int initialQty)
    : templateObject(templateObject_) {
    inactive.reserve(static_cast<std::size_t>(initialQty > 0 ? initialQty : 0));
}

// Pops free copies from the back until a living one turns up, so the last returned is reused
// first. With none left it instantiates the template and numbers the copy: the first two from
// "Arrow" are "Arrow (1)" and "Arrow (2)". Reused copies keep their name.
platform::GameObject* SimplePool::Pool::TakeOrMake(const glm::vec3& pos, const glm::quat& rot) {
    while (!inactive.empty()) {
        platform::ObjectRef<platform::GameObject> top = inactive.back();
        inactive.pop_back();
        if (top) return top.Get();  // a copy destroyed meanwhile is dropped
    }
    platform::GameObject* copy = platform::GameObject::Instantiate(*templateObject, pos, rot);
    copy->SetName(fmt::format("{0} ({1})", templateObject->Name(), nextId++));
    return copy;
}

platform::GameObject* SimplePool::Pool::Spawn(const glm::vec3& pos, const glm::quat& rot) {
    platform::GameObject* obj = TakeOrMake(pos, rot);
    // Needed for reused copies, which still stand where they were despawned. Activation comes last
    // so that the object becomes active already in place.
    obj->transform().SetPositionAndRotation(pos, rot);
    obj->SetActive(true);
    return obj;
}

platform::GameObject* SimplePool::Pool::Spawn(const glm::vec3& pos, const glm::quat& rot,
                                              platform::Transform* parent) {
    platform::GameObject* obj = TakeOrMake(pos, rot);
    obj->transform().SetParent(parent, true);
    // Here pos and rot are both relative to the parent, so they are written after the parent is
    // set.
    obj->transform().SetLocalPosition(pos);
    obj->transform().SetLocalRotation(rot);
    obj->SetActive(true);
    return obj;
}

platform::GameObject* SimplePool::Pool::Spawn(const glm::vec3& pos, const glm::quat& rot,
                                              platform::Transform* parent, bool isLocal) {
    platform::GameObject* obj = TakeOrMake(pos, rot);
    obj->transform().SetRotation(rot);
    obj->transform().SetParent(parent, true);
    // Only the position depends on isLocal; the rotation was already set above, through the world
    // setter in both cases.
    if (isLocal) {
        obj->transform().SetLocalPosition(pos);
    } else {
        obj->transform().SetPosition(pos);
    }
    obj->SetActive(true);
    return obj;
}

void SimplePool::Pool::Despawn(platform::GameObject* obj) {
    // The object's own active flag is what marks a copy as in use.
    if (!obj->ActiveSelf()) return;  // a second despawn must not pool it twice
    obj->SetActive(false);
    inactive.emplace_back(obj);
}

void SimplePool::Init(platform::GameObject* templateObject, int qty) {
    platform::ObjectRef<platform::GameObject> ref(templateObject);
    // The reference is tested first so that a null template is never asked for its id. An existing
    // pool is kept and the new qty ignored.
    if (!ref || pools().count(templateObject->GetInstanceID())) return;
    pools()[templateObject->GetInstanceID()] = std::make_shared<Pool>(templateObject, qty);
}

std::shared_ptr<SimplePool::Pool> SimplePool::Find(const platform::GameObject* templateObject) {
    if (!templateObject) return nullptr;
    auto it = pools().find(templateObject->GetInstanceID());
    return it == pools().end() ? nullptr : it->second;
}

namespace {
// The pool for a template, made on first use, with every copy it makes tagged as its member.
std::shared_ptr<SimplePool::Pool> PoolFor(platform::GameObject* templateObject) {
    SimplePool::Init(templateObject, SimplePool::DEFAULT_POOL_SIZE);
    return SimplePool::Find(templateObject);
}

// Reused copies already carry the component, so it is added only once. The pool is written every
// time because a cloned PoolMember starts without one.
platform::GameObject* Adopt(const std::shared_ptr<SimplePool::Pool>& pool,
                            platform::GameObject* obj) {
    auto* member = obj->GetComponent<SimplePool::PoolMember>();
    if (!member) member = obj->AddComponent<SimplePool::PoolMember>();
    member->myPool = pool;
    return obj;
}
}  // namespace

void SimplePool::Preload(platform::GameObject* templateObject, int qty) {
    Init(templateObject, qty);
    std::shared_ptr<Pool> pool = Find(templateObject);
    if (!pool) return;
    std::vector<platform::GameObject*> spawned;
    // All copies are taken before any is returned; returning each at once would reuse the same
    // copy qty times. With 2 free and qty 5, the loop takes those 2 and makes 3 more, leaving 5
    // free. Adopt must run before Despawn, which destroys objects that have no pool recorded.
    for (int i = 0; i < qty; ++i)
        spawned.push_back(Adopt(pool, pool->Spawn(glm::vec3(0.0f), glm::quat(1, 0, 0, 0))));
    for (platform::GameObject* o : spawned) Despawn(o);
}

platform::GameObject* SimplePool::Spawn(platform::GameObject* templateObject, const glm::vec3& pos,
                                        const glm::quat& rot) {
    std::shared_ptr<Pool> pool = PoolFor(templateObject);
    return pool ? Adopt(pool, pool->Spawn(pos, rot)) : nullptr;
}

platform::GameObject* SimplePool::Spawn(platform::GameObject* templateObject, const glm::vec3& pos,
                                        const glm::quat& rot, platform::Transform* parent) {
    std::shared_ptr<Pool> pool = PoolFor(templateObject);
    return pool ? Adopt(pool, pool->Spawn(pos, rot, parent)) : nullptr;
}

platform::GameObject* SimplePool::Spawn(platform::GameObject* templateObject, const glm::vec3& pos,
                                        const glm::quat& rot, platform::Transform* parent,
                                        bool isLocal) {
    std::shared_ptr<Pool> pool = PoolFor(templateObject);
    return pool ? Adopt(pool, pool->Spawn(pos, rot, parent, isLocal)) : nullptr;
}

void SimplePool::Despawn(platform::GameObject* obj) {
    if (!obj) return;
    auto* member = obj->GetComponent<PoolMember>();
    if (!member || !member->myPool) {
        platform::Debug::Log("Object '" + obj->Name() +
                             "' wasn't spawned from a pool. Destroying it instead.");
        platform::GameObject::Destroy(obj);
        return;
    }
    member->myPool->Despawn(obj);
}

// Only the table lets go of the pools. A copy still holding its PoolMember keeps its old pool
// alive and returns to it, while the next spawn from the same template starts a new pool with
// numbering from 1.
void SimplePool::Release() {
    pools().clear();
}

}  // namespace BaseFeatures
