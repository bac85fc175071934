/*
 * Measures a smoothed frame time and draws it as text. Update feeds the average every frame;
 * LateUpdate rebuilds the string on every 60th frame but draws the label each time, since
 * immediate-mode output is not kept.
 */
#include "framework/extensions/ShowFPS.h"

#include <fmt/format.h>

#include "platform/core/Time.h"
#include "platform/render/Screen.h"

namespace BaseFeatures {

void ShowFPS::Awake() {
    platform::GameObject::DontDestroyOnLoad(&gameObject());
}

void ShowFPS::Start() {
    const int w = platform::render::Screen::Width(), h = platform::render::Screen::Height();
    // Integer arithmetic: a height of 1080 gives a label 21 high and a font size of 18.
    rect = {0, 0, static_cast<float>(w), static_cast<float>(h * 2 / 100)};
    style.alignUpperLeft = true;
    style.fontSize = h / 60;
    style.textColor = {0, 1, 0, 1};
}

void ShowFPS::Update() {
    // Moves a tenth of the way to the newest frame: from 0.020 with a frame of 0.030 it becomes
    // 0.021.
    _deltaTime += (platform::Time::UnscaledDeltaTime() - _deltaTime) * 0.1f;
}

void ShowFPS::LateUpdate() {
    if (platform::Time::FrameCount() % 60 == 0) {
        msec = _deltaTime * 1000.0f;
        fps = 1.0f / _deltaTime;
        text = fmt::format("{:.1f} ms ({:.0f} fps)", msec, fps);
    }
    platform::ui::Gui::Label(rect, text, style);
}

}  // namespace BaseFeatures
