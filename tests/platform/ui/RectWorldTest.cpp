// Rect transforms in the world: a model moved to an anchor's world position appears over it.
#include "platform/ui/RectWorld.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace qf::test {
namespace {

using platform::render::Camera;
using platform::ui::Canvas;

// Puts the fixture's canvas into camera mode with a tagged main camera. The canvas has no camera
// of its own at first, so world positions come from the main one unless a test sets worldCamera.
class RectWorldTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        camera = platform::GameObject::Create("Main Camera")->AddComponent<Camera>();
        camera->gameObject().SetTag("MainCamera");
        canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    }
    // The position is that of the pivot, measured in canvas units from the canvas's lower-left
    // corner.
    platform::ui::RectTransform& Anchor(glm::vec2 position, glm::vec2 size, glm::vec2 pivot) {
        platform::GameObject* o = platform::ui::NewUiObject("Anchor", &canvasObject->transform());
        platform::ui::Place(platform::ui::RectOf(*o), {0, 0}, position, size, pivot);
        return platform::ui::RectOf(*o);
    }
    // Where the pivot of a rect is on the screen.
    static glm::vec2 PivotPixel(const platform::ui::RectTransform& rect) {
        // Pivot coordinates are fractions of the rectangle, so (1, 1) gives its top-right corner.
        const platform::ui::Rect r = platform::ui::ScreenRect(rect);
        return {r.x + rect.Pivot().x * r.width, r.y + rect.Pivot().y * r.height};
    }
    Camera* camera = nullptr;
};

// One camera pose and lens together with one anchor; the plane distance is how far in front of the
// camera the canvas plane lies.
struct Placement {
    const char* name;
    glm::vec3 cameraPosition;
    glm::vec3 cameraEuler;
    float fieldOfView;
    float planeDistance;
    glm::vec2 position, size, pivot;  // the anchor in canvas units
};

TEST_F(RectWorldTest, AModelAtAnAnchorsWorldPositionAppearsOverItAtThePlaneDistance) {
    const Placement cases[] = {
        {"centred camera, centred anchor",
         {0, 0, 0},
         {0, 0, 0},
         60,
         10,
         {440, 860},
         {200, 200},
         {0.5f, 0.5f}},
        {"crate slot low on the left",
         {0, 2.2f, -10},
         {-16, 0, 0},
         60,
         6,
         {60, 200},
         {240, 240},
         {0.5f, 0.5f}},
        {"anchor by its top-right corner",
         {1, 5, 4},
         {13, 200, 0},
         45,
         4,
         {900, 1700},
         {120, 80},
         {1, 1}},
        {"wide lens, far plane", {-2.3f, -1, 5}, {50, 90, 10}, 90, 100, {0, 0}, {300, 300}, {0, 0}},
    };
    for (const Placement& c : cases) {
        camera->transform().SetPosition(c.cameraPosition);
        camera->transform().SetEulerAngles(c.cameraEuler);
        camera->fieldOfView = c.fieldOfView;
        canvas->planeDistance = c.planeDistance;
        // Read only after the camera and canvas are set, since the world position depends on both.
        platform::ui::RectTransform& anchor = Anchor(c.position, c.size, c.pivot);
        const glm::vec3 world = platform::ui::WorldPosition(anchor);
        // What the renderer does with a point: the camera's own view and projection.
        const glm::vec4 clip =
            camera->ProjectionMatrix(camera->aspect()) * camera->ViewMatrix() * glm::vec4(world, 1);
        // The perspective divide gives coordinates from -1 to 1, which the next line maps to the
        // 540 by 960 screen. In the first case the pivot at (440, 860) units must come out at
        // pixel (220, 430).
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 pixel{(ndc.x * 0.5f + 0.5f) * 540, (ndc.y * 0.5f + 0.5f) * 960};
        const glm::vec2 want = PivotPixel(anchor);
        EXPECT_NEAR(pixel.x, want.x, 0.05f) << c.name;
        EXPECT_NEAR(pixel.y, want.y, 0.05f) << c.name;
        // Depth is measured along the camera's forward axis, not as a straight line, so an anchor
        // near the screen's edge has the same depth as one at the centre.
        const float depth =
            glm::dot(world - camera->transform().Position(), camera->transform().Forward());
        // The tolerance grows with the distance: 0.1 at a plane distance of 100.
        EXPECT_NEAR(depth, c.planeDistance, 1e-3f * c.planeDistance) << c.name;
        // Keeps finished anchors from staying active under the canvas while the later cases run.
        anchor.gameObject().SetActive(false);
    }
}

TEST_F(RectWorldTest, TheCanvasWorldCameraWinsOverTheMainOne) {
    // Placed far away, so using this camera by mistake would give a point near z -48 instead of 5.
    camera->transform().SetPosition({0, 0, -50});
    auto* own = platform::GameObject::Create("UI Camera")->AddComponent<Camera>();
    own->transform().SetPosition({7, 1, 3});
    canvas->worldCamera = own;
    canvas->planeDistance = 2;
    const glm::vec3 world = platform::ui::WorldPosition(Anchor({540, 960}, {10, 10}, {0.5f, 0.5f}));
    // The screen's centre lies on the camera's axis.
    EXPECT_NEAR(glm::distance(world, glm::vec3(7, 1, 5)), 0.0f, 1e-4f);
}

TEST_F(RectWorldTest, OnAnOverlayCanvasAWorldPositionIsTheScreenPixel) {
    // Undoes the camera mode from SetUp; without a camera plane, units (100, 300) at half scale
    // become (50, 150) with z 0.
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    const glm::vec3 world = platform::ui::WorldPosition(Anchor({100, 300}, {50, 50}, {0, 0}));
    EXPECT_EQ(world, glm::vec3(50, 150, 0));
}

TEST_F(RectWorldTest, APointOfARectMapsBetweenScreenAndWorld) {
    camera->transform().SetPosition({3, 1, -4});
    camera->transform().SetEulerAngles({20, 30, 0});
    platform::ui::RectTransform& rect = Anchor({100, 100}, {400, 600}, {0.5f, 0.5f});
    // The pivot is at the centre, so the rectangle spans pixels -50 to 150 across and -100 to 200
    // up; the corner tested is (150, 200).
    const platform::ui::Rect r = platform::ui::ScreenRect(rect);
    // The point (1, 1) is a fraction of the rectangle and 8 is the depth, which returns as z in
    // the screen point and lets the last step invert the mapping.
    const glm::vec3 corner = platform::ui::RectPointToWorld(rect, {1, 1}, *camera, 8);
    const glm::vec3 back = camera->WorldToScreenPoint(corner);
    EXPECT_NEAR(back.x, r.xMax(), 1e-3f);
    EXPECT_NEAR(back.y, r.yMax(), 1e-3f);
    EXPECT_NEAR(back.z, 8.0f, 1e-4f);
    const glm::vec3 again = camera->ScreenToWorldPoint(back);
    EXPECT_NEAR(glm::distance(again, corner), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace qf::test
