#pragma once
// Every engine object has an instance id unique in the run and a slot in the registry whose
// generation changes when the object dies, so a stale handle reads as dead instead of dangling.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Object {
  public:
    Object();
    // A copy is a new object with its own identity.
    Object(const Object& other);
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    std::uint32_t RegistrySlot() const { return slot_; }
    std::uint32_t RegistryGeneration() const;

    // True from Destroy until the object is really gone at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

  private:
    friend class Engine;
    void Register();

    int instanceId_ = 0;
    std::uint32_t slot_ = 0;
    bool destroyPending_ = false;
};

// The process-wide table behind handles. Not per engine: handles taken in one headless world
// stay dead in the next.
class ObjectRegistry {
  public:
    static bool IsLive(std::uint32_t slot, std::uint32_t generation);
    static Object* Lookup(std::uint32_t slot, std::uint32_t generation);
    static std::uint32_t Generation(std::uint32_t slot);
    static std::size_t LiveCount();

  private:
    friend class Object;
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
    static std::uint32_t Acquire(Object* object);
    static void Release(std::uint32_t slot);
};

// A non-owning, checked reference to an object that can be destroyed before the holder.
template <typename T>
class ObjectRef {
  public:
    ObjectRef() = default;
    ObjectRef(std::nullptr_t) {}
    ObjectRef(T* object) { Reset(object); }

    template <typename U>
    ObjectRef(const ObjectRef<U>& other) : ObjectRef(static_cast<T*>(other.Get())) {}

    void Reset(T* object = nullptr) {
        ptr_ = object;
        if (object) {
            const Object* base = object;
            slot_ = base->RegistrySlot();
            generation_ = base->RegistryGeneration();
        } else {
            slot_ = 0;
            generation_ = 0;
        }
    }

    T* Get() const { return ptr_ && ObjectRegistry::IsLive(slot_, generation_) ? ptr_ : nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    // The pointer as it was set, alive or not; only for identity comparisons.
    T* Raw() const { return ptr_; }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }
    friend bool operator==(const ObjectRef& a, const T* b) { return a.Get() == b; }

  private:
    T* ptr_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace platform
