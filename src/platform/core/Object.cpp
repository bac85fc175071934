#include "platform/core/Object.h"

#include <algorithm>
#include <functional>

namespace platform {
namespace {
int g_nextInstanceId = 0;
}

Object::Object() {
    Register();
}
Object::Object(const Object&) {
    Register();
}

void Object::Register() {
    instanceId_ = ++g_nextInstanceId;
    slot_ = ObjectRegistry::Acquire(this);
}

Object::~Object() {
    ObjectRegistry::Release(slot_);
}

std::uint32_t Object::RegistryGeneration() const {
    return ObjectRegistry::Generation(slot_);
}

// Never destroyed: objects held by other statics (cached assets, pools) release their slots
// during exit, after this file's statics would have gone.
std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static auto* slots = new std::vector<Slot>(1);  // slot 0 is never used
    return *slots;
}

// A heap with the lowest slot on top: new objects take the lowest free slots, so the slots in
// use stay packed at the bottom, and with them every table indexed by slot (this one, the tween
// targets' watches). Handed out last-freed first, slots scattered over the whole range once many
// objects had come and gone in a mixed order.
std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>;
    return *free;
}

std::uint32_t ObjectRegistry::Acquire(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t slot;
    if (!free.empty()) {
        std::pop_heap(free.begin(), free.end(), std::greater<>());
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[slot].object = object;
    return slot;
}

void ObjectRegistry::Release(std::uint32_t slot) {
    auto& s = Slots()[slot];
    s.object = nullptr;
    ++s.generation;
    auto& free = FreeSlots();
    free.push_back(slot);
    std::push_heap(free.begin(), free.end(), std::greater<>());
}

bool ObjectRegistry::IsLive(std::uint32_t slot, std::uint32_t generation) {
    const auto& slots = Slots();
    return slot != 0 && slot < slots.size() && slots[slot].generation == generation &&
           slots[slot].object != nullptr;
}

Object* ObjectRegistry::Lookup(std::uint32_t slot, std::uint32_t generation) {
    return IsLive(slot, generation) ? Slots()[slot].object : nullptr;
}

std::uint32_t ObjectRegistry::Generation(std::uint32_t slot) {
    return Slots()[slot].generation;
}

std::size_t ObjectRegistry::LiveCount() {
    return Slots().size() - 1 - FreeSlots().size();
}

}  // namespace platform
