/*
 * Shared base for the UI tests, which build objects under its canvas and drive them with pointer
 * events. Each pointer helper queues an event and then runs a frame, so its effects can be checked
 * as soon as it returns.
 */
#pragma once
// A headless world with one screen-space canvas at a chosen screen size, and helpers to tap.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

class UiFixture : public ::testing::Test {
  protected:
    // The pointer state is static and outlives a test, so it is reset here and again in TearDown.
    void SetUp() override {
        platform::render::Screen::SetSize(540, 960);
        platform::input::Input::Reset();
        canvasObject = platform::ui::NewUiObject("Canvas", nullptr);
        canvas = canvasObject->AddComponent<platform::ui::Canvas>();
        raycaster = canvasObject->AddComponent<platform::ui::GraphicRaycaster>();
    }
    void TearDown() override { platform::input::Input::Reset(); }

    // Anchor and pivot are both at the lower left, so position is the image's lower-left corner in
    // its parent. A null parent means the canvas.
    platform::GameObject* AddImage(const std::string& name, platform::Transform* parent,
                                   glm::vec2 position, glm::vec2 size) {
        platform::GameObject* o =
            platform::ui::NewUiObject(name, parent ? parent : &canvasObject->transform());
        platform::ui::Place(platform::ui::RectOf(*o), {0, 0}, position, size, {0, 0});
        o->AddComponent<platform::ui::Image>();
        return o;
    }
    // Screen pixel of a point given in canvas units (540 wide screen: half the reference).
    static glm::vec2 Px(float x, float y) { return {x * 0.5f, y * 0.5f}; }

    void Down(glm::vec2 p, int id = 0) {
        platform::input::Input::PointerDown(id, p);
        world.StepFrames(1);
    }
    void Move(glm::vec2 p, int id = 0) {
        platform::input::Input::PointerMove(id, p);
        world.StepFrames(1);
    }
    void Up(glm::vec2 p, int id = 0) {
        platform::input::Input::PointerUp(id, p);
        world.StepFrames(1);
    }
    // Press and release fall in two separate frames.
    void Tap(glm::vec2 p) {
        Down(p);
        Up(p);
    }

    // As a member it exists before SetUp creates objects and is destroyed after TearDown; the
    // pointers below do not own what they point to.
    HeadlessWorld world;
    platform::GameObject* canvasObject = nullptr;
    platform::ui::Canvas* canvas = nullptr;
    platform::ui::GraphicRaycaster* raycaster = nullptr;
};

}  // namespace qf::test
