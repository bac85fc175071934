// Photographs of the battle HUD and both popups, taken by the HUD's preview program in a window
// under Xvfb (Mesa's software GL), checked where the headless layout puts each widget.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "content/art/ArtAssets.h"
#include "content/art/HudArt.h"
#include "platform/app/Screenshot.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"
#include "scenes/GameplayHud.h"
#include "support/HeadlessWorld.h"
#include "support/ProgramShot.h"

#ifndef QF_HUD_PROGRAM
#error "the build passes the preview program's path"
#endif

namespace qf::test {
namespace {

namespace fs = std::filesystem;
using platform::app::RgbaImage;

// Used for the program's window and for the headless layout alike, so a widget's rectangle in the
// layout is also its place in the photograph.
constexpr int kWidth = 540, kHeight = 960;

// Runs the preview program on one of its scenes and takes the picture at the given time in
// seconds. The scene's name goes into the shot's name, which keeps the scenes apart.
Shot TakeShot(const std::string& scene, double at) {
    return ShootProgram(QF_HUD_PROGRAM, "--no-sound --scene " + scene, kWidth, kHeight, at,
                        "hud-" + scene);
}

struct Rgb {
    int r, g, b;
};

// Pairs a photograph with a headless copy of the same HUD. Check accepts the picture and lays out
// the copy, and At then uses the copy to find a widget's pixel in the picture. Check therefore has
// to come before At.
class HudScreenshot : public ::testing::Test {
  protected:
    void Check(const Shot& shot) {
        if (!shot.skipReason.empty()) GTEST_SKIP() << shot.skipReason;
        ASSERT_TRUE(shot.failure.empty()) << shot.failure;
        ASSERT_EQ(shot.image.width, kWidth);
        ASSERT_EQ(shot.image.height, kHeight);
        // Borrowed, not copied: the shot must outlive the checks, which is why the tests keep
        // theirs in a static.
        image_ = &shot.image;
        // The same canvas laid out headless at the window's size, fight widgets faded in.
        platform::render::Screen::SetSize(kWidth, kHeight);
        // Other fixtures in this program empty the catalogue; the art goes back in when missing.
        if (!platform::assets::AssetCatalogue::Instance().Has(
                QuorvaneFighter::Content::kHudReticleAddress))
            QuorvaneFighter::Content::RegisterArt();
        world_.BuildScene("Hud", [this] {
            canvas_ = platform::ui::NewUiObject("CanvasGamePlay", nullptr);
            canvas_->AddComponent<platform::ui::Canvas>();
            // The canvas stays inactive while the HUD is built under it and is switched on
            // afterwards, when all its widgets are in place.
            canvas_->SetActive(false);
            QuorvaneFighter::Scenes::BuildGameplayHud(canvas_->transform());
        });
        canvas_->SetActive(true);
        // Gives the widgets time to fade in and settle, so their rectangles are the final ones.
        world_.StepSeconds(2.5f);
    }

    // The pixel at a point of a widget, by fractions of its rectangle (origin bottom-left).
    Rgb At(const char* path, float fx, float fy) const {
        platform::Transform* t = canvas_->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        if (!t) return {};
        const platform::ui::Rect r =
            platform::ui::ScreenRect(platform::ui::RectOf(t->gameObject()));
        // A fraction of 1 on a widget at the window's edge would give x = 540, one past the last
        // column; the clamp makes it 539.
        const int x = std::clamp(static_cast<int>(r.x + fx * r.width), 0, kWidth - 1);
        const int y =
            std::clamp(kHeight - 1 - static_cast<int>(r.y + fy * r.height), 0, kHeight - 1);
        const std::uint8_t* p = image_->At(x, y);
        return {p[0], p[1], p[2]};
    }

    HeadlessWorld world_;
    const RgbaImage* image_ = nullptr;
    platform::GameObject* canvas_ = nullptr;
};

// Asks for green to lead by more than 40 rather than for an exact colour, so shading and blending
// don't upset the check.
void ExpectGreen(Rgb c, const char* what) {
    EXPECT_GT(c.g, c.r + 40) << what;
    EXPECT_GT(c.g, c.b + 40) << what;
}

TEST_F(HudScreenshot, TheFightShowsBothBarsTheTrailAndACoolingDodge) {
    // Static, so the program runs once for this scene even when the test is repeated in the same
    // process.
    static const Shot shot = TakeShot("HudFight", 2.7);
    Check(shot);
    const Rgb enemy = At("PanelPlaying/HealthBar/EnemyHealthBar", 0.3f, 0.5f);
    EXPECT_GT(enemy.r, enemy.g + 80) << "enemy fill";
    EXPECT_GT(enemy.r, enemy.b + 60) << "enemy fill";
    // Further right on the same bar, past the red fill but still within the trail. Its weakest
    // channel must exceed 150, which a pale colour meets and a saturated red does not.
    const Rgb trail = At("PanelPlaying/HealthBar/EnemyHealthBar", 0.85f, 0.5f);
    EXPECT_GT(std::min({trail.r, trail.g, trail.b}), 150) << "the pale trail still holds the hit";
    ExpectGreen(At("PanelPlaying/HealthBar/PlayerHealthBar", 0.5f, 0.5f), "player fill");
    const Rgb cooled = At("PanelPlaying/ControlButtons/btnDodgeLeft", 0.2f, 0.5f);
    // The strongest channel is below 90, so the spot is dark whatever its hue.
    EXPECT_LT(std::max({cooled.r, cooled.g, cooled.b}), 90)
        << "the well shows where it has not refilled";
    const Rgb ready = At("PanelPlaying/ControlButtons/btnDodgeRight", 0.2f, 0.5f);
    EXPECT_GT(ready.b, ready.r + 40) << "a ready dodge is blue all round";
}

TEST_F(HudScreenshot, TheDefeatOffersTheReviveAndLaterNoThanks) {
    static const Shot shot = TakeShot("HudGameOver", 4.0);
    Check(shot);
    ExpectGreen(At("PopupGameOver/imgCard/btnRevive", 0.5f, 0.3f), "revive button");
    const Rgb noThanks = At("PopupGameOver/imgCard/btnNoThanks", 0.15f, 0.3f);
    // Red and green close together mean grey here, and the floor of 80 below rules out a black or
    // unlit spot.
    EXPECT_NEAR(noThanks.r, noThanks.g, 20) << "grey no-thanks button";
    EXPECT_GT(noThanks.r, 80) << "grey no-thanks button";
    // Right of and above the middle, which is the first quarter of a clock face.
    const Rgb fill = At("PopupGameOver/imgCard/imgClock", 0.62f, 0.62f);
    EXPECT_GT(fill.r, fill.g + 80) << "the clock's red still covers the first quarter";
}

TEST_F(HudScreenshot, TheVictoryOffersItsCrateToCollect) {
    static const Shot shot = TakeShot("HudVictory", 2.0);
    Check(shot);
    ExpectGreen(At("PopupVictory/CrateContainer/btnCollect", 0.5f, 0.3f), "collect button");
    // Up the middle of its place, past the dark bands, the lit crate shows (whatever its type).
    int brightest = 0;
    for (const float fy : {0.35f, 0.45f, 0.55f, 0.65f, 0.75f}) {
        const Rgb c = At("PopupVictory/CrateContainer/CrateLocation", 0.5f, fy);
        // Keeps the brightest channel over the five heights, so a single lit spot is enough and
        // dark bands in between do no harm.
        brightest = std::max({brightest, c.r, c.g, c.b});
    }
    EXPECT_GT(brightest, 150) << "the lit crate stands on its place";
    // The top left corner, since the fractions start at the bottom left.
    const Rgb corner = At("PopupVictory", 0.02f, 0.98f);
    EXPECT_LT(std::max({corner.r, corner.g, corner.b}), 50) << "the arena dimmed behind";
}

TEST_F(HudScreenshot, TheSpinShowsTheDialAndItsStopButton) {
    static const Shot shot = TakeShot("HudSpin", 3.6);
    Check(shot);
    ExpectGreen(At("PopupVictory/SpindleContainer/btnGetReward", 0.1f, 0.3f), "stop button");
    // Straight above the middle of the dial. Strong red and green with little blue make the
    // yellow.
    const Rgb five = At("PopupVictory/SpindleContainer/imgLuckySpin", 0.5f, 0.8f);
    EXPECT_GT(five.r, 200) << "the yellow five at the top of the dial";
    EXPECT_GT(five.g, 150) << "the yellow five at the top of the dial";
    EXPECT_LT(five.b, 120) << "the yellow five at the top of the dial";
}

}  // namespace
}  // namespace qf::test
