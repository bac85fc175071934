// Merging an arena's still scenery changes how many draws it takes, not the picture: each arena
// seen from the player's eyes draws the same pixels before and after, in far fewer calls. Runs
// itself again under Xvfb.
#include "content/arenas/StaticBatch.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GlContext.h"
#include "content/arenas/ArenaMaps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/GlRenderer.h"
#include "platform/render/Screen.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

namespace Arenas = QuorvaneFighter::Content::Arenas;

constexpr int kWidth = 180, kHeight = 320;

struct ArenaCase {
    const char* name;
    platform::GameObject* (*build)(platform::Transform*);
};
void PrintTo(const ArenaCase& c, std::ostream* out) {
    *out << c.name;
}

class StaticBatchRender : public testing::TestWithParam<ArenaCase> {
  protected:
    std::vector<std::uint8_t> Draw() {
        gpu->RenderFrame({0, 0, kWidth, kHeight}, overlay);
        return gl.Frame();
    }

    GlContext gl{kWidth, kHeight};
    HeadlessWorld world;
    std::unique_ptr<platform::render::GlRenderer> gpu;
    platform::render::DrawList overlay;
};

TEST_P(StaticBatchRender, DrawsTheSamePixelsInFewerCalls) {
    if (!InGlChild()) {
        if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine";
        return RerunUnderXvfb();
    }
    ASSERT_TRUE(gl.Ok()) << SDL_GetError();
    platform::render::Screen::SetSize(kWidth, kHeight);
    platform::GameObject* map = nullptr;
    world.BuildScene("Arena", [&] {
        map = GetParam().build(nullptr);
        platform::GameObject* eye = platform::GameObject::Create("Camera");
        eye->SetTag("MainCamera");
        eye->transform().SetPosition({0, 1.8f, 0});
        eye->transform().LookAt({0, 1.2f, 3.2f});
        eye->AddComponent<platform::render::Camera>();
    });
    world.StepFrames(1);
    gpu = std::make_unique<platform::render::GlRenderer>();
    const std::vector<std::uint8_t> parts = Draw();
    const int partCalls = gpu->DrawCalls();

    ASSERT_NE(map, nullptr);
    Arenas::MergeStaticParts(*map);
    const std::vector<std::uint8_t> merged = Draw();
    // Parts wholly out of view were not drawn before either, so the merge's gain shows against
    // what the view holds.
    EXPECT_LT(gpu->DrawCalls() * 2, partCalls) << partCalls << " before";

    // Triangles drawn in another order may settle a shared edge's pixel the other way.
    int differing = 0, worst = 0;
    for (std::size_t i = 0; i < parts.size(); i += 4) {
        int d = 0;
        for (std::size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(parts[i + c] - merged[i + c]));
        worst = std::max(worst, d);
        differing += d > 2;
    }
    EXPECT_LT(differing, kWidth * kHeight / 500) << "pixels that changed, worst by " << worst;
    gpu.reset();
}

INSTANTIATE_TEST_SUITE_P(Arenas, StaticBatchRender,
                         testing::Values(ArenaCase{"Rooftop", &Arenas::BuildRooftop},
                                         ArenaCase{"NeonStreet", &Arenas::BuildNeonStreet},
                                         ArenaCase{"TempleCourt", &Arenas::BuildTempleCourt}),
                         [](const testing::TestParamInfo<ArenaCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace qf::test
