// The hurt glitch through the GL renderer's post pass: each of its kinds moves pixels of the
// frame while it is on, the 2-D overlay above stays sharp, and once it is off the frame is exactly
// the frame of a camera that never had it. Each test runs itself again under Xvfb.
#include "platform/render/PostPass.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlContext.h"
#include "combat/FastGlitch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

// The window, the screen size, the viewport and the readback share this side length, so one pixel
// of the frame is one pixel compared. It also sets the threshold for how many pixels must move.
constexpr int kSize = 128;
// A time at which the frame roll is at its widest (cos 80t = 1) and the colour split near its peak.
constexpr float kTime = 2.4347343f;

// Takes 0xRRGGBB and gives opaque floats: 0x102040 becomes 16/255, 32/255, 64/255 with alpha 1.
platform::Color Rgb(std::uint32_t rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            1.0f};
}

// An unlit quad in the z = 0 plane, both sides wound.
void AddPanel(const char* name, float x0, float x1, float y0, float y1, std::uint32_t rgb) {
    auto mesh = std::make_shared<platform::render::Mesh>();
    mesh->positions = {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}};
    mesh->normals.assign(4, {0, 0, -1});
    mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The first two triangles and their mirror images, so the quad shows whichever winding is
    // culled.
    mesh->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    mesh->MarkChanged();
    auto* r = platform::GameObject::Create(name)->AddComponent<platform::render::MeshRenderer>();
    auto material =
        std::make_shared<platform::render::Material>(platform::render::ShaderKind::Unlit);
    material->SetColor(Rgb(rgb));
    r->SetSharedMaterial(material);
    r->mesh = std::move(mesh);
}

using Frame = std::vector<std::uint8_t>;

// The three strengths are copied into the glitch's fields of the same kinds; 0 leaves a kind out,
// so a case can test one alone.
struct KindCase {
    const char* name;
    float chromatic, frame, pixel;
};
// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

// A camera 5 in front of stripes of colour across and down the view, with the game's glitch.
class GlitchScene : public testing::Test {
  protected:
    void SetUp() override {
        // The outer run builds nothing, so camera, glitch and gpu stay null there; each test body
        // must take its rerun branch before touching them.
        if (!InGlChild()) return;
        ASSERT_TRUE(gl.Ok()) << SDL_GetError();
        platform::render::Screen::SetSize(kSize, kSize);
        world.BuildScene("PostPass", [this] {
            platform::GameObject* eye = platform::GameObject::Create("Camera");
            eye->transform().SetPosition({0, 0, -5});
            camera = eye->AddComponent<platform::render::Camera>();
            camera->backgroundColor = Rgb(0x102040);
            glitch = FastGlitch::AddTo(*camera);
            const std::uint32_t colours[] = {0xff3020, 0x30e060, 0x4060ff, 0xf0f040};
            // Columns start at x = -3, -1.5, 0 and 1.5 and are 0.75 wide; rows start 0.2 above the
            // same values and are 0.4 high. The gaps leave edges in both directions, so a shift
            // either way changes pixels. Rows take the colours in reverse.
            for (int i = 0; i < 4; ++i) {
                const float x = -3.0f + 1.5f * static_cast<float>(i);
                AddPanel("Column", x, x + 0.75f, -4, 4, colours[i]);
                AddPanel("Row", -4, 4, x + 0.2f, x + 0.6f, colours[3 - i]);
            }
        });
        // Made once the context is current, which the check above has established.
        gpu = std::make_unique<platform::render::GlRenderer>();
    }
    // Lets the renderer go while the context and the scene still exist; in the outer run the
    // pointer is already null.
    void TearDown() override { gpu.reset(); }

    // Reads back straight after drawing, with no buffer swap between, so the pixels are those of
    // this frame.
    Frame Draw() {
        gpu->RenderFrame({0, 0, kSize, kSize}, overlay);
        return gl.Frame();
    }
    // Counts pixels, not bytes: a pixel adds 1 however many of its channels differ, and alpha is
    // ignored. Both frames must be the same size, as the length of the first bounds the loop.
    static int Differing(const Frame& a, const Frame& b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size(); i += 4) {
            n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
        }
        return n;
    }

    // Declared first so that the context exists before the other members and is destroyed after
    // them.
    GlContext gl{kSize, kSize};
    HeadlessWorld world;
    std::unique_ptr<platform::render::GlRenderer> gpu;
    platform::render::DrawList overlay;
    platform::render::Camera* camera = nullptr;
    FastGlitch* glitch = nullptr;
};

class PostPassKinds : public GlitchScene, public testing::WithParamInterface<KindCase> {};

TEST_P(PostPassKinds, EachKindMovesPixelsWhileOnAndTheFrameIsUntouchedOnceOff) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    // The baseline relies on the glitch being off when the scene is built; the pixel and draw call
    // comparisons below are both made against it.
    const Frame plain = Draw();
    const int plainCalls = gpu->DrawCalls();

    glitch->ChromaticGlitch = GetParam().chromatic;
    glitch->FrameGlitch = GetParam().frame;
    glitch->PixelGlitch = GetParam().pixel;
    glitch->SetEnabled(true);
    // A fixed time instead of a running clock makes the glitched frame repeatable. The strengths
    // are set before this call.
    glitch->Apply(kTime);
    const Frame glitched = Draw();
    // At least 328 of the 16384 pixels must differ, about 2%, so a few stray pixels do not count
    // as a working pass.
    EXPECT_GT(Differing(plain, glitched), kSize * kSize / 50) << "the pass moved pixels";
    EXPECT_EQ(gpu->DrawCalls(), plainCalls + 1) << "one full-screen pass more";

    glitch->SetEnabled(false);
    const Frame after = Draw();
    EXPECT_EQ(Differing(plain, after), 0) << "off, the frame is the plain one to the bit";
    EXPECT_EQ(gpu->DrawCalls(), plainCalls) << "and costs nothing extra";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PostPassKinds,
    testing::Values(KindCase{"Chromatic", 1, 0, 0}, KindCase{"FrameRoll", 0, 1, 0},
                    KindCase{"PixelShift", 0, 0, 1}, KindCase{"AllThree", 1, 0.5f, 0.6f}),
    [](const testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

TEST_F(GlitchScene, TheOverlayAboveStaysSharp) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    // Covers pixels 16 to 47 both ways, counted from the bottom left as the readback is.
    overlay.AddRect(nullptr, {16, 16, 32, 32}, {0, 0, 1, 1}, Rgb(0xffffff));
    glitch->ChromaticGlitch = 1;
    glitch->FrameGlitch = 1;
    glitch->PixelGlitch = 1;
    glitch->SetEnabled(true);
    glitch->Apply(kTime);
    Draw();
    // Two opposite corners, one pixel inside the edge, and the middle: a shift of the rectangle by
    // a few pixels would uncover a corner. The sum reaches 765 only if every channel is a full
    // 255, so a colour split would show too.
    for (const auto& [x, y] : {std::pair{17, 17}, std::pair{46, 46}, std::pair{32, 32}}) {
        const Pixel p = gl.At(x, y);
        EXPECT_EQ(p.r + p.g + p.b, 3 * 255) << "the HUD rectangle at " << x << "," << y;
    }
}

}  // namespace
}  // namespace qf::test
