// The GPU renderer with a real context: meshes edited after their first draw draw their new
// shape, dead meshes give their buffers back, and models in the 2-D overlay draw in its order
// with their own depth and the scene's lighting. Each test runs itself again under Xvfb.
#include "platform/render/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "GlContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/OverlayRoot.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Texture.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::render::Mesh;
using platform::render::MeshPtr;
using platform::render::MeshRenderer;

constexpr int kSize = 64;
constexpr std::uint32_t kPanel = 0xff3020;  // drawn unlit, so exactly this colour
constexpr std::uint32_t kBackground = 0x102040;

// A flat panel in a plane of constant z from x0 to x1 (the view spans ±2.9 there), by default
// tall enough to fill the view, both sides wound so culling never hides it.
void MakePanel(Mesh& mesh, float x0, float x1, float y0 = -4, float y1 = 4, float z = 0) {
    mesh.positions = {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};
    mesh.normals.assign(4, {0, 0, -1});
    mesh.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mesh.indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    mesh.MarkChanged();
}

MeshPtr Panel(float x0, float x1, float y0 = -4, float y1 = 4, float z = 0) {
    auto mesh = std::make_shared<Mesh>();
    MakePanel(*mesh, x0, x1, y0, y1, z);
    return mesh;
}

bool Is(Pixel p, std::uint32_t rgb) {
    const auto near = [](int got, std::uint32_t want) {
        return std::abs(got - static_cast<int>(want & 0xff)) <= 3;
    };
    return near(p.r, rgb >> 16) && near(p.g, rgb >> 8) && near(p.b, rgb);
}

// One camera 5 units in front of the z = 0 plane and one mesh renderer, in a real window.
class GlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!InGlChild()) return;
        ASSERT_TRUE(gl.Ok()) << SDL_GetError();
        platform::render::Screen::SetSize(kSize, kSize);
        world.BuildScene("Renderer", [this] {
            platform::GameObject* eye = platform::GameObject::Create("Camera");
            eye->transform().SetPosition({0, 0, -5});
            camera = eye->AddComponent<platform::render::Camera>();
            camera->backgroundColor = Hex(kBackground);
            renderer = AddRenderer("Panel", nullptr, kPanel);
        });
        gpu = std::make_unique<platform::render::GlRenderer>();
    }
    void TearDown() override {
        gpu.reset();
        platform::render::RenderSettings::Current() = {};
    }

    static MeshRenderer* AddRenderer(
        const char* name, MeshPtr mesh, std::uint32_t rgb,
        platform::render::ShaderKind kind = platform::render::ShaderKind::Unlit) {
        auto* r = platform::GameObject::Create(name)->AddComponent<MeshRenderer>();
        auto material = std::make_shared<platform::render::Material>(kind);
        material->SetColor(Hex(rgb));
        r->SetSharedMaterial(material);
        r->mesh = std::move(mesh);
        return r;
    }
    // Under the UI's root, as a model in a canvas is: the overlay's to draw, never the scene's.
    static MeshRenderer* AddUiRenderer(const char* name, MeshPtr mesh, std::uint32_t rgb) {
        MeshRenderer* r = AddRenderer(name, std::move(mesh), rgb);
        r->transform().SetParent(&UiRoot()->transform());
        return r;
    }
    static platform::GameObject* UiRoot() {
        platform::GameObject* root = platform::GameObject::Find("UI");
        if (!root) {
            root = platform::GameObject::Create("UI");
            root->AddComponent<platform::render::OverlayRoot>();
        }
        return root;
    }
    static void AddRect(platform::render::DrawList& list, glm::vec4 rect, std::uint32_t rgb) {
        list.AddRect(nullptr, rect, {0, 0, 1, 1}, Hex(rgb));
    }

    static platform::Color Hex(std::uint32_t rgb) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
                static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
                static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
    }
    // A slanted sun, ambient light and fog, so every lit term shows in a pixel.
    static void LightAndFog() {
        platform::GameObject* sun = platform::GameObject::Create("Sun");
        sun->transform().SetEulerAngles({30, 40, 0});
        sun->AddComponent<platform::render::Light>()->intensity = 0.8f;
        platform::render::RenderSettings& settings = platform::render::RenderSettings::Current();
        settings.ambientLight = Hex(0x303a60);
        settings.fog = true;
        settings.fogColor = Hex(0x602010);
        settings.fogStartDistance = 2;
        settings.fogEndDistance = 9;
    }
    void Draw() { gpu->RenderFrame({0, 0, kSize, kSize}, overlay); }
    Pixel Left() const { return gl.At(kSize / 4, kSize / 2); }
    Pixel Right() const { return gl.At(3 * kSize / 4, kSize / 2); }

    GlContext gl{kSize, kSize};
    HeadlessWorld world;
    std::unique_ptr<platform::render::GlRenderer> gpu;
    platform::render::DrawList overlay;
    platform::render::Camera* camera = nullptr;
    MeshRenderer* renderer = nullptr;
};

TEST_F(GlRendererTest, AMeshEditedAfterItsFirstDrawDrawsItsNewShape) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    MeshPtr mesh = Panel(-4, 0);
    renderer->mesh = mesh;
    Draw();
    EXPECT_TRUE(Is(Left(), kPanel));
    EXPECT_TRUE(Is(Right(), kBackground));
    Draw();
    EXPECT_EQ(gpu->MeshUploads(), 1) << "an unchanged mesh goes up once";

    MakePanel(*mesh, 0, 4);
    Draw();
    EXPECT_TRUE(Is(Left(), kBackground)) << "the old shape is gone";
    EXPECT_TRUE(Is(Right(), kPanel)) << "the new shape shows";
    EXPECT_EQ(gpu->MeshUploads(), 2);
    EXPECT_EQ(gpu->ResidentMeshes(), 1) << "the edit refills the mesh's own buffers";
}

TEST_F(GlRendererTest, DeadMeshesFreeTheirBuffersAndNewOnesReuseTheSlots) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    for (int i = 0; i < 12; ++i) {
        // Alternate sides, so a reused slot showing its previous mesh would be seen.
        const bool left = i % 2 == 0;
        renderer->mesh = left ? Panel(-4, 0) : Panel(0, 4);
        Draw();
        EXPECT_TRUE(Is(left ? Left() : Right(), kPanel)) << "round " << i;
        EXPECT_TRUE(Is(left ? Right() : Left(), kBackground)) << "round " << i;
        EXPECT_EQ(gpu->ResidentMeshes(), 1) << "round " << i;
    }
    renderer->mesh = nullptr;
    EXPECT_EQ(gpu->ResidentMeshes(), 0);

    // A mesh that outlives the renderer dies quietly: the context took its buffers.
    MeshPtr survivor = Panel(-4, 4);
    renderer->mesh = survivor;
    Draw();
    renderer->mesh = nullptr;
    gpu.reset();
    survivor.reset();
}

TEST_F(GlRendererTest, AModelInTheOverlayDrawsInItsPlaceWithItsOwnDepth) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    constexpr std::uint32_t kUnder = 0x20a040, kNear = 0xe0c020, kFar = 0x8040c0, kOver = 0x20d0e0;
    // The scene's own panel stands a unit from the camera: its depth must not hide the model.
    renderer->mesh = Panel(-4, 4, -4, 4, -4);
    // The model: its near half (left) and its far half (bottom), listed far last.
    MeshRenderer* nearPart = AddUiRenderer("Near", Panel(-4, 0), kNear);
    MeshRenderer* farPart = AddUiRenderer("Far", Panel(-4, 4, -4, 0, 1), kFar);
    AddRect(overlay, {0, 0, kSize, kSize}, kUnder);
    overlay.AddMesh(*nearPart, *camera);
    overlay.AddMesh(*farPart, *camera);
    AddRect(overlay, {24, 8, 16, 16}, kOver);
    Draw();

    struct Probe {
        const char* what;
        int x, y;
        std::uint32_t rgb;
    };
    const Probe probes[] = {
        {"the model over the 2-D below it", 8, 48, kNear},
        {"the 2-D below where the model is not", 56, 48, kUnder},
        {"the near part in front of the far one", 8, 16, kNear},
        {"the far part where nothing is nearer", 56, 16, kFar},
        {"the 2-D above over the model", 32, 16, kOver},
    };
    for (const Probe& p : probes) {
        const Pixel got = gl.At(p.x, p.y);
        EXPECT_TRUE(Is(got, p.rgb)) << p.what << ": " << got.r << " " << got.g << " " << got.b;
    }
}

// A model under the UI's root draws only where the UI lists it: left out of the list (in a faded
// panel, say) it does not show, and listed it shows once, in the UI's order, over the 2-D below.
TEST_F(GlRendererTest, AModelUnderTheUiRootIsNeverDrawnByTheScene) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    constexpr std::uint32_t kUnder = 0x20a040;
    renderer->mesh = Panel(-4, 0);
    renderer->transform().SetParent(&UiRoot()->transform());
    Draw();
    EXPECT_TRUE(Is(Left(), kBackground)) << "not listed, not drawn";

    AddRect(overlay, {0, 0, kSize, kSize}, kUnder);
    Draw();
    EXPECT_TRUE(Is(Left(), kUnder)) << "the scene did not draw it under the 2-D";
    overlay.AddMesh(*renderer, *camera);
    Draw();
    EXPECT_TRUE(Is(Left(), kPanel));
    EXPECT_TRUE(Is(Right(), kUnder));
}

// Only models are the UI's: a sprite under the UI's root still draws in the scene.
TEST_F(GlRendererTest, ASpriteUnderTheUiRootDrawsInTheScene) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    auto texture = std::make_shared<platform::render::Texture>(4, 4);
    std::fill(texture->Pixels(), texture->Pixels() + 16, 0xffff3020u);  // kPanel, opaque
    auto sprite = std::make_shared<platform::render::Sprite>("Square");
    sprite->texture = texture;
    sprite->rect = {0, 0, 4, 4};
    sprite->pixelsPerUnit = 1;  // 4 units across, wider than the view at the camera's distance
    platform::GameObject* holder = platform::GameObject::Create("Badge");
    holder->transform().SetParent(&UiRoot()->transform());
    holder->AddComponent<platform::render::SpriteRenderer>()->sprite = sprite;
    Draw();
    EXPECT_TRUE(Is(gl.At(kSize / 2, kSize / 2), kPanel));
}

TEST_F(GlRendererTest, AModelInTheOverlayIsLitAsInTheScene) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    LightAndFog();
    // Tilted, so the light falls on it at a slant.
    renderer->mesh = Mesh::Box();
    renderer->transform().SetEulerAngles({20, 30, 0});
    renderer->transform().SetLocalScale(glm::vec3(2));
    renderer->SetSharedMaterial(std::make_shared<platform::render::Material>());
    renderer->material()->SetColor(Hex(0xc08040));
    Draw();
    const Pixel inScene = gl.At(kSize / 2, kSize / 2);
    ASSERT_FALSE(Is(inScene, kBackground));
    renderer->transform().SetParent(&UiRoot()->transform());
    overlay.AddMesh(*renderer, *camera);
    Draw();
    const Pixel inOverlay = gl.At(kSize / 2, kSize / 2);
    EXPECT_NEAR(inOverlay.r, inScene.r, 1);
    EXPECT_NEAR(inOverlay.g, inScene.g, 1);
    EXPECT_NEAR(inOverlay.b, inScene.b, 1);
}

// Opaque models may be drawn in another order than the scene lists them; what shows must not
// change: the nearest surface, and where two lie in one plane, the one listed first.
struct OverlapCase {
    const char* name;
    float firstZ, secondZ;
    bool firstShows;
};
void PrintTo(const OverlapCase& c, std::ostream* out) {
    *out << c.name;
}

class GlRendererOverlapTest : public GlRendererTest,
                              public ::testing::WithParamInterface<OverlapCase> {};

TEST_P(GlRendererOverlapTest, TheNearestModelShowsAndTiesGoToTheOneListedFirst) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    constexpr std::uint32_t kSecond = 0x30c060;
    const OverlapCase& c = GetParam();
    // Both panels cover the centre; the first reaches further left, the second further right.
    renderer->mesh = Panel(-4, 1, -4, 4, c.firstZ);
    AddRenderer("Second", Panel(-1, 4, -4, 4, c.secondZ), kSecond);
    Draw();
    const Pixel centre = gl.At(kSize / 2, kSize / 2);
    EXPECT_TRUE(Is(centre, c.firstShows ? kPanel : kSecond))
        << centre.r << " " << centre.g << " " << centre.b;
    EXPECT_TRUE(Is(gl.At(2, kSize / 2), kPanel)) << "the first panel where it is alone";
    EXPECT_TRUE(Is(gl.At(kSize - 3, kSize / 2), kSecond)) << "the second where it is alone";
}

INSTANTIATE_TEST_SUITE_P(Order, GlRendererOverlapTest,
                         ::testing::Values(OverlapCase{"InOnePlane", 0, 0, true},
                                           OverlapCase{"SecondNearer", 0, -1, false},
                                           OverlapCase{"FirstNearer", -1, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Models without a texture take a program of their own; both must be lit alike, each in its
// place, when they alternate within a frame.
TEST_F(GlRendererTest, ModelsWithAndWithoutATextureAreLitAlike) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    LightAndFog();
    auto white = std::make_shared<platform::render::Texture>(1, 1);
    white->Pixels()[0] = 0xffffffffu;
    const auto lit = [&](MeshRenderer& r, bool textured) {
        auto material = std::make_shared<platform::render::Material>();
        material->SetColor(Hex(0xc08040));
        if (textured) material->SetMainTexture(white);
        r.SetSharedMaterial(material);
    };
    // Four panels side by side, alternating, so each switch of program is crossed. A flat panel
    // is lit alike at mirrored pixels, and each has the other kind at its mirror.
    renderer->mesh = Panel(-2.9f, -1.45f);
    lit(*renderer, false);
    lit(*AddRenderer("Textured", Panel(-1.45f, 0), 0), true);
    lit(*AddRenderer("Plain", Panel(0, 1.45f), 0), false);
    lit(*AddRenderer("TexturedAgain", Panel(1.45f, 2.9f), 0), true);
    Draw();
    const int y = kSize / 2;
    for (const int x : {kSize / 8, 3 * kSize / 8}) {
        const Pixel left = gl.At(x, y), mirrored = gl.At(kSize - 1 - x, y);
        ASSERT_FALSE(Is(left, kBackground)) << "at " << x;
        EXPECT_NEAR(mirrored.r, left.r, 1) << "at " << x;
        EXPECT_NEAR(mirrored.g, left.g, 1) << "at " << x;
        EXPECT_NEAR(mirrored.b, left.b, 1) << "at " << x;
    }
}

// Vertex colours multiply the material's and blend across a face; a mesh that drops them, and a
// plain one drawn next to a coloured one, show the material's colour alone.
TEST_F(GlRendererTest, VertexColoursBlendAcrossAFaceAndGoWhenTheMeshDropsThem) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    MeshPtr ramp = Panel(-2.9f, 2.9f);
    // Black on the left edge to white on the right, through the material's yellow.
    ramp->colors = {glm::vec4(0, 0, 0, 1), glm::vec4(1), glm::vec4(1), glm::vec4(0, 0, 0, 1)};
    ramp->MarkChanged();
    renderer->mesh = ramp;
    renderer->sharedMaterial()->SetColor(Hex(0xffff00));
    Draw();
    const auto level = [](int x) { return 255.0f * (static_cast<float>(x) + 0.5f) / kSize; };
    for (const int x : {kSize / 4, 3 * kSize / 4}) {
        const Pixel p = gl.At(x, kSize / 2);
        EXPECT_NEAR(p.r, level(x), 4) << "at " << x;
        EXPECT_NEAR(p.g, level(x), 4) << "at " << x;
        EXPECT_NEAR(p.b, 0, 3) << "the material's colour multiplies, at " << x;
    }

    renderer->sharedMaterial()->SetColor(Hex(kPanel));
    ramp->colors.clear();
    ramp->MarkChanged();
    AddRenderer("Coloured", Panel(0, 4, -4, 4, -0.5f), 0xffffff)
        ->mesh->colors.assign(4, glm::vec4(0, 0, 1, 1));
    Draw();
    EXPECT_TRUE(Is(Left(), kPanel)) << "the colours left with the mesh's";
    EXPECT_TRUE(Is(Right(), 0x0000ff)) << "a coloured mesh beside it keeps its own";
}

// A model wholly outside the view is not drawn at all; one that reaches into it is, wherever its
// centre lies.
struct ViewCase {
    const char* name;
    float x0, x1, z;
    bool drawn;
};
void PrintTo(const ViewCase& c, std::ostream* out) {
    *out << c.name;
}

class GlRendererViewTest : public GlRendererTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(GlRendererViewTest, OnlyModelsThatReachIntoTheViewAreDrawn) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    const ViewCase& c = GetParam();
    renderer->mesh = Panel(c.x0, c.x1, -1, 1, c.z);
    Draw();
    EXPECT_EQ(gpu->DrawCalls(), c.drawn ? 1 : 0);
    if (c.drawn) {
        EXPECT_TRUE(Is(gl.At(kSize - 2, kSize / 2), kPanel)) << "its edge shows";
    }
}

INSTANTIATE_TEST_SUITE_P(Culling, GlRendererViewTest,
                         ::testing::Values(ViewCase{"OffToTheSide", 10, 12, 0, false},
                                           ViewCase{"BehindTheEye", -1, 1, -9, false},
                                           ViewCase{"BeyondTheFarPlane", -1, 1, 5000, false},
                                           ViewCase{"CentreOutsideEdgeIn", 2.5f, 40, 0, true},
                                           ViewCase{"AcrossTheView", -40, 40, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A merged mesh whose parts are all gone is left empty: it costs no draw.
TEST_F(GlRendererTest, AnEmptyMeshIsNotDrawn) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    renderer->mesh = std::make_shared<Mesh>();
    Draw();
    EXPECT_EQ(gpu->DrawCalls(), 0);
    EXPECT_TRUE(Is(gl.At(kSize / 2, kSize / 2), kBackground));
}

// The game lists a frame's scene before the last frame is shown, then draws it: the frame is the
// one listed in the drawing, and a listing serves that one frame only.
TEST_F(GlRendererTest, ASceneListedAheadDrawsItsFrameOnly) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    renderer->mesh = Panel(-4, 0);
    Draw();
    const std::vector<std::uint8_t> inOneGo = gl.Frame();

    gpu->PrepareScene();
    Draw();
    EXPECT_EQ(inOneGo, gl.Frame());

    renderer->SetEnabled(false);
    Draw();
    EXPECT_TRUE(Is(Left(), kBackground)) << "the next frame lists the scene again";
}

// The rim light brightens a lit face where the eye sees it edge-on: by (1 - cos)^3 / 4, the cosine
// between the face's normal and the way to the eye at that very point. A panel turned 45 degrees
// away shows it growing across the screen; in a viewport that starts away from the window's
// corner the same point of the face must get the same light.
struct RimCase {
    const char* name;
    platform::render::Viewport viewport;
    int x;  // on the middle row
};
void PrintTo(const RimCase& c, std::ostream* out) {
    *out << c.name;
}

class GlRendererRimTest : public GlRendererTest, public ::testing::WithParamInterface<RimCase> {};

TEST_P(GlRendererRimTest, TheRimFollowsTheAngleAtWhichTheEyeSeesEachPoint) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    const RimCase& c = GetParam();
    // Unlit by any sun, under white ambient light: the face shows its colour plus the rim.
    platform::render::RenderSettings::Current().ambientLight = Hex(0xffffff);
    constexpr int kBase = 0x40;
    renderer->mesh = Panel(-12, 12, -10, 10);
    renderer->SetSharedMaterial(std::make_shared<platform::render::Material>());
    renderer->material()->SetColor(Hex(0x404040));
    renderer->transform().SetEulerAngles({0, 45, 0});
    gpu->RenderFrame(c.viewport, overlay);

    const platform::Transform& eye = camera->transform();
    const float tanHalf = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
    const float aspect = static_cast<float>(c.viewport.width) / c.viewport.height;
    const float nx = (c.x + 0.5f - c.viewport.x) * 2.0f / c.viewport.width - 1.0f;
    const float ny = (kSize / 2 + 0.5f - c.viewport.y) * 2.0f / c.viewport.height - 1.0f;
    const glm::vec3 ray = glm::normalize(eye.Right() * (nx * tanHalf * aspect) +
                                         eye.Up() * (ny * tanHalf) + eye.Forward());
    const glm::vec3 normal = glm::normalize(
        glm::vec3(renderer->transform().LocalToWorldMatrix() * glm::vec4(0, 0, -1, 0)));
    const float edge = 1.0f - std::max(-glm::dot(normal, ray), 0.0f);
    const float expected = kBase + 255.0f * edge * edge * edge * 0.25f;

    const Pixel p = gl.At(c.x, kSize / 2);
    EXPECT_NEAR(p.r, expected, 2);
    EXPECT_NEAR(p.g, expected, 2);
    EXPECT_NEAR(p.b, expected, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Rim, GlRendererRimTest,
    ::testing::Values(RimCase{"FacingTheEye", {0, 0, kSize, kSize}, 60},
                      RimCase{"Middle", {0, 0, kSize, kSize}, kSize / 2},
                      RimCase{"TurnedAway", {0, 0, kSize, kSize}, 4},
                      RimCase{"TurnedAwayInAnOffsetViewport", {32, 8, 32, 48}, 34},
                      RimCase{"MiddleOfAnOffsetViewport", {32, 8, 32, 48}, 48}),
    [](const auto& info) { return std::string(info.param.name); });

// A frame begun before the step (its clear handed to the rasterizer early) shows what the same
// frame drawn in one go shows, whatever the step did after the clear. The frame before it had the
// panel nearer, so a depth buffer left from it would hide the panel.
struct BegunFrameCase {
    const char* name;
    platform::render::Viewport viewport;  // in the 64 x 64 drawable
    void (*step)(platform::render::Camera& camera);
    bool panelShows;
    bool postPass = false;  // the camera has a post material from the start
};
void PrintTo(const BegunFrameCase& c, std::ostream* out) {
    *out << c.name;
}

class GlRendererBegunFrameTest : public GlRendererTest,
                                 public ::testing::WithParamInterface<BegunFrameCase> {};

TEST_P(GlRendererBegunFrameTest, ShowsTheFrameDrawnInOneGo) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    const BegunFrameCase& c = GetParam();
    if (c.postPass) camera->postMaterial = std::make_shared<platform::render::Material>();
    renderer->mesh = Panel(-1, 1, -1, 1);
    gpu->RenderFrame(c.viewport, overlay);

    gpu->BeginFrame({0, 0, kSize, kSize}, c.viewport);
    renderer->transform().SetPosition({0, 0, 3});
    c.step(*camera);
    gpu->RenderFrame(c.viewport, overlay);
    const std::vector<std::uint8_t> begun = gl.Frame();

    gpu->RenderFrame(c.viewport, overlay);
    EXPECT_EQ(begun, gl.Frame());
    if (c.panelShows) {
        EXPECT_TRUE(Is(gl.At(c.viewport.x + c.viewport.width / 2, kSize / 2), kPanel));
    }
}

INSTANTIATE_TEST_SUITE_P(
    BegunFrame, GlRendererBegunFrameTest,
    ::testing::Values(
        BegunFrameCase{
            "NothingChanged", {0, 0, kSize, kSize}, [](platform::render::Camera&) {}, true},
        BegunFrameCase{"TheBackgroundChanged",
                       {0, 0, kSize, kSize},
                       [](platform::render::Camera& camera) {
                           camera.backgroundColor = platform::Color{0.9f, 0.8f, 0.1f, 1.0f};
                       },
                       true},
        BegunFrameCase{"TheCameraWentOff",
                       {0, 0, kSize, kSize},
                       [](platform::render::Camera& camera) { camera.SetEnabled(false); },
                       false},
        BegunFrameCase{
            "ANarrowerViewport", {16, 0, 32, kSize}, [](platform::render::Camera&) {}, true},
        BegunFrameCase{"APostPassCameraNothingChanged",
                       {0, 0, kSize, kSize},
                       [](platform::render::Camera&) {},
                       true,
                       true},
        BegunFrameCase{"APostPassCameraTheBackgroundChanged",
                       {0, 0, kSize, kSize},
                       [](platform::render::Camera& camera) {
                           camera.backgroundColor = platform::Color{0.9f, 0.8f, 0.1f, 1.0f};
                       },
                       true,
                       true},
        BegunFrameCase{"ThePostPassEnded",
                       {0, 0, kSize, kSize},
                       [](platform::render::Camera& camera) { camera.postMaterial = nullptr; },
                       true,
                       true},
        BegunFrameCase{"APostPassBegan",
                       {0, 0, kSize, kSize},
                       [](platform::render::Camera& camera) {
                           camera.postMaterial = std::make_shared<platform::render::Material>();
                       },
                       true},
        BegunFrameCase{"APostPassCameraInANarrowerViewport",
                       {16, 0, 32, kSize},
                       [](platform::render::Camera&) {},
                       true,
                       true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
