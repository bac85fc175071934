// The preview photographed under Xvfb: the enemy stands lit in its shirt's colour where the
// camera projects its chest, over a scene that is not left dark by its fog.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/preview/FightersPreview.h"
#include "platform/app/Screenshot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;
using namespace QuorvaneFighter::Content::Preview;

// The same size appears as text in the --window flag below. The two must agree, or the chest
// position computed headless would not match the picture.
constexpr int kWidth = 540, kHeight = 960;

// Both programs are needed, because xvfb-run is only a script that starts Xvfb. The shell returns
// 0 when both are found.
bool HasXvfb() {
    return std::system(
               "command -v xvfb-run > /dev/null 2>&1 && command -v Xvfb > /dev/null 2>&1") == 0;
}

// Where the BRAWLER's chest is on the screen (pixels from the top-left), from the same scene
// built headless at the same size.
glm::ivec2 ChestOnScreen() {
    HeadlessWorld world;
    platform::render::Screen::SetSize(kWidth, kHeight);
    world.BuildScene(kFightersScene, [] { BuildFighters({}); });
    world.StepFrames(2);
    const platform::Transform* chest = platform::GameObject::Find("Enemy_BRAWLER")
                                           ->transform()
                                           .Find("BRAWLER/Main/Root_M/Spine_M/Chest_M");
    const glm::vec3 p = platform::render::Camera::Main()->WorldToScreenPoint(chest->Position());
    // Screen points count y from the bottom and image rows count from the top, so y = 0 becomes
    // row 959 and y = 959 becomes row 0.
    return {static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y)};
}

TEST(FightersScreenshot, TheEnemyStandsLitInTheArena) {
    if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine (scripts/install-deps installs it)";
    // The process id keeps test runs going on at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("qf-fighters-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path png = dir / "preview.png";
    // Software rendering removes the need for a graphics card, and -a lets xvfb-run pick a free
    // display number. Both output streams go to the log named in the failure message.
    const std::string command =
        "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s \"-screen 0 1280x1024x24\" '" +
        std::string(QF_FIGHTERS_PROGRAM) + "' --window 540x960 --hide-panel " + "--screenshot '" +
        png.string() + "' --at 0.5 > '" + (dir / "log.txt").string() + "' 2>&1";
    // A failed assertion returns here, before the directory is removed, so the log stays to be
    // read.
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (dir / "log.txt");
    const platform::app::RgbaImage image = platform::app::ReadPng(png);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    const glm::ivec2 chest = ChestOnScreen();
    int red = 0;
    // Offsets of -4, -2, 0, 2 and 4 in both directions give 25 samples around the chest. Twenty
    // must be red, which leaves room for a few pixels of shading or edge.
    for (int dy = -4; dy <= 4; dy += 2) {
        for (int dx = -4; dx <= 4; dx += 2) {
            const std::uint8_t* px = image.At(chest.x + dx, chest.y + dy);
            // Red must be bright and more than twice each other channel: (150, 60, 50) counts, but
            // (200, 110, 50) does not, since 200 is below 220.
            red += px[0] > 120 && px[0] > 2 * px[1] && px[0] > 2 * px[2] ? 1 : 0;
        }
    }
    EXPECT_GE(red, 20) << "the red tank top at (" << chest.x << ", " << chest.y << ")";

    double brightness = 0;
    for (int y = 0; y < kHeight; y += 8) {
        for (int x = 0; x < kWidth; x += 8) {
            const std::uint8_t* px = image.At(x, y);
            // A pixel's brightness is the plain mean of its channels, so (90, 30, 0) adds 40.
            brightness += (px[0] + px[1] + px[2]) / 3.0;
        }
    }
    brightness /= (kWidth / 8) * (kHeight / 8);
    EXPECT_GT(brightness, 40.0) << "a night scene, but not a black one";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace qf::test
