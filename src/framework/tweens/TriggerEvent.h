#pragma once
// A callback at a normalized time of an animation's cycle. Arrays of triggers are shared by
// reference: a fired entry is cleared from the array itself, so it never fires again, not in a
// later cycle and not for another animation or Play that reuses the array.
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace BaseFeatures {

class TriggerEvent {
  public:
    TriggerEvent(float _time, std::function<void()> _triggerAction)
        : timeEvent(_time), triggerAction(std::move(_triggerAction)) {}

    float timeEvent;
    std::function<void()> triggerAction;
};

using TriggerEventArray = std::vector<std::shared_ptr<TriggerEvent>>;
using TriggerEventsPtr = std::shared_ptr<TriggerEventArray>;

inline TriggerEventsPtr MakeTriggerEvents(std::initializer_list<TriggerEvent> events) {
    auto array = std::make_shared<TriggerEventArray>();
    for (const TriggerEvent& e : events) array->push_back(std::make_shared<TriggerEvent>(e));
    return array;
}

}  // namespace BaseFeatures
