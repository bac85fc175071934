#pragma once
// A widget that switches its look among authored options; subclasses subscribe the handler
// that applies an option to their widgets.
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace BaseFeatures {

template <typename T>
class SwitchableGUI : public platform::Component {
  public:
    using SwitchGUIEvent = platform::Event<const T&>;

    SwitchGUIEvent onSwitchGUI;
    std::vector<T> AllOptions;

    void Switch(int index) {
        if (!onSwitchGUI.HasSubscribers()) return;
        if (index < 0 || index >= static_cast<int>(AllOptions.size())) {
            platform::Debug::LogError("SwitchableGUI on '" + Name() + "': option " +
                                      std::to_string(index) + " does not exist");
            return;
        }
        onSwitchGUI.Invoke(AllOptions[static_cast<std::size_t>(index)]);
    }
};

}  // namespace BaseFeatures
