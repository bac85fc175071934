/*
 * Lends out copies of template objects through static calls over a table of pools. Each pool
 * stacks its free copies, and a PoolMember on each copy handed out by the static calls shares
 * ownership of the pool, so a copy can find its way back by itself. Calling Init or Preload first
 * is optional, because Spawn creates a missing pool. Copies should go back through Despawn to be
 * reused.
 */
#pragma once
// Pools of copies of template objects (projectiles, hit effects), one pool per template, made on
// first use. Pools grow by one copy whenever a spawn finds none free and never destroy copies.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace BaseFeatures {

class SimplePool {
  public:
    // Used when Spawn creates the pool itself. It sizes the free list's reserve and neither makes
    // copies nor limits them.
    static constexpr int DEFAULT_POOL_SIZE = 3;

    // One template's free copies. Its own Spawn does not attach a PoolMember; the static
    // SimplePool calls do that afterwards, and without it the static Despawn destroys the object.
    class Pool {
      public:
        Pool(platform::GameObject* templateObject, int initialQty);

        platform::GameObject* Spawn(const glm::vec3& pos, const glm::quat& rot);
        platform::GameObject* Spawn(const glm::vec3& pos, const glm::quat& rot,
                                    platform::Transform* parent);
        platform::GameObject* Spawn(const glm::vec3& pos, const glm::quat& rot,
                                    platform::Transform* parent, bool isLocal);
        void Despawn(platform::GameObject* obj);
        std::size_t InactiveCount() const { return inactive.size(); }

        // Goes into the next copy's name and rises only when a copy is made, not when one is
        // reused.
        int nextId = 1;
        // Holds references rather than raw pointers so that a copy destroyed while pooled can be
        // recognised and skipped.
        std::vector<platform::ObjectRef<platform::GameObject>> inactive;
        platform::ObjectRef<platform::GameObject> templateObject;

      private:
        platform::GameObject* TakeOrMake(const glm::vec3& pos, const glm::quat& rot);
    };

    // Added to every copy a pool makes.
    class PoolMember : public platform::Component {
      public:
        PoolMember() = default;
        // A copy of a copy belongs to no pool.
        PoolMember(const PoolMember& other) : platform::Component(other) {}
        QF_COMPONENT_CLONE(PoolMember)

        std::shared_ptr<Pool> myPool;
    };

    static void Init(platform::GameObject* templateObject, int qty);
    // Leaves at least qty copies free, counting those already there. With qty of 0 or less it only
    // creates the pool.
    static void Preload(platform::GameObject* templateObject, int qty);

    // The default rotation is the identity; glm's constructor takes w first.
    static platform::GameObject* Spawn(platform::GameObject* templateObject, const glm::vec3& pos,
                                       const glm::quat& rot = glm::quat(1, 0, 0, 0));
    static platform::GameObject* Spawn(platform::GameObject* templateObject, const glm::vec3& pos,
                                       const glm::quat& rot, platform::Transform* parent);
    static platform::GameObject* Spawn(platform::GameObject* templateObject, const glm::vec3& pos,
                                       const glm::quat& rot, platform::Transform* parent,
                                       bool isLocal);

    // A nullptr result means either that no pool could be had for the template or that the copy
    // has no T.
    template <typename T>
    static T* Spawn(platform::GameObject* templateObject, const glm::vec3& pos,
                    const glm::quat& rot = glm::quat(1, 0, 0, 0)) {
        platform::GameObject* o = Spawn(templateObject, pos, rot);
        return o ? o->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static T* Spawn(platform::GameObject* templateObject, const glm::vec3& pos,
                    const glm::quat& rot, platform::Transform* parent, bool isLocal,
                    const std::string& tag);

    static void Despawn(platform::GameObject* obj);
    static void Release();

    // Looks up without creating: nullptr for a null template or one that has no pool yet.
    static std::shared_ptr<Pool> Find(const platform::GameObject* templateObject);

  private:
    static std::unordered_map<int, std::shared_ptr<Pool>>& pools();
};

bool IsNullOrWhiteSpace(const std::string& value);

template <typename T>
T* SimplePool::Spawn(platform::GameObject* templateObject, const glm::vec3& pos,
                     const glm::quat& rot, platform::Transform* parent, bool isLocal,
                     const std::string& tag) {
    platform::GameObject* o = Spawn(templateObject, pos, rot, parent, isLocal);
    if (!o) return nullptr;
    // A blank tag leaves the copy's tag as it is, so a reused copy keeps the one from its earlier
    // use.
    if (!IsNullOrWhiteSpace(tag)) o->SetTag(tag);
    return o->GetComponent<T>();
}

}  // namespace BaseFeatures
