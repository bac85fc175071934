#pragma once
// The gallery built headless at the render tests' window size, with helpers to find its widgets
// and tap them.
#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "content/gallery/Gallery.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Rect.h"
#include "platform/ui/UiFactory.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

// Whether render tests can start a virtual display here.
inline bool HasXvfb() {
    return std::system(
               "command -v xvfb-run > /dev/null 2>&1 && command -v Xvfb > /dev/null 2>&1") == 0;
}

inline constexpr int kShotWidth = 540;
inline constexpr int kShotHeight = 960;

class GalleryFixture : public ::testing::Test {
  protected:
    // The game viewport the layout is computed for.
    virtual glm::ivec2 ScreenSize() const { return {kShotWidth, kShotHeight}; }

    void SetUp() override {
        platform::render::Screen::SetSize(ScreenSize().x, ScreenSize().y);
        platform::input::Input::Reset();
        world.BuildScene(QuorvaneFighter::Content::kGalleryScene,
                         [] { QuorvaneFighter::Content::Gallery::Build(); });
        world.StepFrames(2);
    }
    void TearDown() override { platform::input::Input::Reset(); }

    // A widget by its path under the canvas ("BtnPress", "BtnPress/Label").
    platform::GameObject& Widget(std::string_view path) {
        platform::GameObject* canvas = platform::GameObject::Find("Gallery Canvas");
        EXPECT_NE(canvas, nullptr);
        platform::Transform* t = canvas ? canvas->transform().Find(path) : nullptr;
        EXPECT_NE(t, nullptr) << path;
        return t ? t->gameObject() : *canvas;
    }
    platform::ui::Rect RectOf(std::string_view path) {
        return platform::ui::ScreenRect(platform::ui::RectOf(Widget(path)));
    }
    glm::vec2 CentreOf(std::string_view path) { return RectOf(path).Center(); }

    void Press(glm::vec2 p) {
        platform::input::Input::PointerDown(platform::input::kMouseFinger, p);
        world.StepFrames(1);
    }
    void MoveTo(glm::vec2 p) {
        platform::input::Input::PointerMove(platform::input::kMouseFinger, p);
        world.StepFrames(1);
    }
    void Release(glm::vec2 p) {
        platform::input::Input::PointerUp(platform::input::kMouseFinger, p);
        world.StepFrames(1);
    }
    void Tap(glm::vec2 p) {
        Press(p);
        Release(p);
    }

    HeadlessWorld world;
};

}  // namespace qf::test
