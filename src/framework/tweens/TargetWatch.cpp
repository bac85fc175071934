#include "framework/tweens/TargetWatch.h"

#include <typeinfo>

namespace BaseFeatures {

void TargetWatch::Ensure(platform::GameObject& object) {
    for (const auto& c : object.Components()) {
        const platform::Component& component = *c;
        if (typeid(component) == typeid(TargetWatch) && !c->IsDestroyPending()) return;
    }
    object.AddComponent<TargetWatch>();
}

}  // namespace BaseFeatures
