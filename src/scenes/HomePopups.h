#pragma once
// Simple popups: a title, a message and a button that closes them. They stand in for the screens
// the home opens that are not part of the game yet (loot boxes, battle).
#include <functional>

#include "platform/core/Transform.h"
#include "screens/FadePanel.h"

namespace QuorvaneFighter::Scenes {

struct PopupText {
    const char* title;
    const char* message;
    const char* button;
};

// Built hidden (activating it opens it); `onClosed` runs when either button closes it.
Scripts::UI::FadePanel* BuildSimplePopup(platform::Transform& canvas, const char* name,
                                         const PopupText& text,
                                         std::function<void()> onClosed = nullptr);

}  // namespace QuorvaneFighter::Scenes
