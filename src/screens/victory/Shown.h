#pragma once
// Shows or hides a widget that the scene may lack; the victory's views skip what is missing.
#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Scripts::UI {

inline void SetShown(platform::Component* widget, bool shown) {
    if (widget) widget->gameObject().SetActive(shown);
}

}  // namespace QuorvaneFighter::Scripts::UI
