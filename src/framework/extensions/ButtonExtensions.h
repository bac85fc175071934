#pragma once
#include <functional>

#include "platform/ui/Button.h"

namespace BaseFeatures {

class ButtonExtensions {
  public:
    // The button keeps exactly one code-assigned click action.
    static void SetAction(platform::ui::Button* button, std::function<void()> action) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
};

}  // namespace BaseFeatures
