/*
 * Builds the scene that press tests act on and records what reaches its pad. The fixture fixes the
 * screen size, clears the input state and creates the objects. A test then presses by path or
 * point, the world's frames turn that into pointer events, and the log on the pad counts and times
 * them. Tests read the results through `log` and move the 3D object through `cube`. Input state is
 * static and outlives a world, so it is cleared both before and after each test.
 */
#pragma once
// A headless world with a pad that records the pointer events it gets, an inactive pad, a label
// and a cube in front of the camera: what scripted and test presses land on.
#include <gtest/gtest.h>

#include <glm/vec2.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "support/HeadlessWorld.h"

namespace qf::test {

// Sits on the pad and notes the events the UI sends it. Counts and `dragged` add up over the test,
// while times, finger and position hold those of the latest press or release.
struct PointerLog : platform::Component,
                    platform::ui::IPointerDownHandler,
                    platform::ui::IPointerUpHandler,
                    platform::ui::IPointerClickHandler,
                    platform::ui::IBeginDragHandler,
                    platform::ui::IDragHandler {
    int downs = 0, ups = 0, clicks = 0, drags = 0;
    // Minus one marks an event that hasn't happened yet, since 0 is a possible time.
    int fingerId = -1;
    double downAt = -1, upAt = -1;
    glm::vec2 pressedAt{0}, dragged{0};

    // Reads the engine's unscaled time, so events of one frame share one time stamp and a changed
    // time scale doesn't bend the measured durations.
    static double Now() { return platform::Engine::Current().Time().unscaledTime; }
    void OnPointerDown(platform::ui::PointerEventData& e) override {
        ++downs;
        downAt = Now();
        fingerId = e.pointerId;
        pressedAt = e.position;
    }
    void OnPointerUp(platform::ui::PointerEventData&) override {
        ++ups;
        upAt = Now();
    }
    void OnPointerClick(platform::ui::PointerEventData&) override { ++clicks; }
    void OnBeginDrag(platform::ui::PointerEventData&) override { ++drags; }
    // Summing the moves gives the whole drag in pixels, however many frames it was spread over.
    void OnDrag(platform::ui::PointerEventData& e) override { dragged += e.delta; }
};

class PressFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // At this width two reference units make one pixel. The pixel positions that tests expect
        // depend on it.
        platform::render::Screen::SetSize(540, 960);
        platform::input::Input::Reset();
        world.BuildScene("Presses", [this] {
            using namespace platform;
            GameObject* canvas = ui::NewUiObject("Canvas", nullptr);
            canvas->AddComponent<ui::Canvas>();
            canvas->AddComponent<ui::GraphicRaycaster>();
            // 200 × 100 reference units at (100, 300): 100 × 50 pixels at (50, 150).
            GameObject* pad = ui::NewUiObject("Pad", &canvas->transform());
            ui::Place(ui::RectOf(*pad), {0, 0}, {100, 300}, {200, 100}, {0, 0});
            pad->AddComponent<ui::Image>();
            log = pad->AddComponent<PointerLog>();
            GameObject* label = ui::NewUiObject("Label", &pad->transform());
            // The tags are there so that text checks can show they compare the text as displayed,
            // "Gold 120", and not its markup.
            label->AddComponent<ui::Text>()->SetText("<color=red>Gold</color> 120");
            GameObject* hidden = ui::NewUiObject("Hidden", &canvas->transform());
            hidden->AddComponent<ui::Image>();
            hidden->SetActive(false);

            GameObject* camera = GameObject::Create("Camera");
            camera->AddComponent<render::Camera>();
            cube = GameObject::Create("Cube");
            cube->AddComponent<render::MeshRenderer>()->mesh = render::Mesh::Box();
            // In front of the camera, which stays at the origin and looks along +z.
            cube->transform().SetLocalPosition({0, 0, 5});
        });
    }
    void TearDown() override { platform::input::Input::Reset(); }

    HeadlessWorld world;
    // Both pointers are borrowed from the scene, which owns the objects. They are null until the
    // scene is built.
    PointerLog* log = nullptr;
    platform::GameObject* cube = nullptr;
};

}  // namespace qf::test
