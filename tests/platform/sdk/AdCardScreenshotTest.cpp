// Photographs of the placeholder card taken by its demo program in a window under Xvfb (Mesa's
// software GL), checked where the headless layout says each part of the card is.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/app/Screenshot.h"
#include "platform/render/Screen.h"
#include "platform/sdk/AdCardArt.h"
#include "platform/sdk/AdPlaceholderCard.h"
#include "platform/ui/Layout.h"
#include "platform/ui/UiFactory.h"
#include "support/HeadlessWorld.h"
#include "support/ProgramShot.h"

#ifndef QF_AD_CARD_PROGRAM
#error "the build passes the demo program's path"
#endif

namespace qf::test {
namespace {

namespace fs = std::filesystem;
using platform::app::RgbaImage;
namespace adcard = platform::sdk::adcard;

// Used for the program's window and for the headless screen alike. If the two differed, At would
// read the wrong pixels.
constexpr int kWidth = 540, kHeight = 960;

// Runs the demo program and takes the picture at the given time. The data folder stands in quotes
// so that a path with spaces stays one argument.
Shot TakeShot(double at) {
    return ShootProgram(QF_AD_CARD_PROGRAM,
                        "--no-sound --data-dir '" + ShotFolder("ad-card").string() + "'", kWidth,
                        kHeight, at, "ad-card");
}

// Channels from 0 to 255, held as int so that differences between them can go below zero.
struct Rgb {
    int r, g, b;
};

// Adding 0.5 before the cast rounds to the nearest step instead of down: 0.5 becomes 128, not 127.
// Alpha is dropped, as the picture is compared by colour alone.
Rgb Of(const platform::Color& c) {
    return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
            static_cast<int>(c.b * 255 + 0.5f)};
}

// Joins two views of the card: the pixels come from the program's picture, the places to look come
// from a card laid out headless. Check must run before At, because it sets both image_ and card_.
class AdCardScreenshot : public ::testing::Test {
  protected:
    void Check(const Shot& shot) {
        if (!shot.skipReason.empty()) GTEST_SKIP() << shot.skipReason;
        ASSERT_TRUE(shot.failure.empty()) << shot.failure;
        ASSERT_EQ(shot.image.width, kWidth);
        ASSERT_EQ(shot.image.height, kHeight);
        // Points into the caller's shot without copying it, so the shot has to outlive the checks;
        // the tests keep theirs static.
        image_ = &shot.image;
        // The same card laid out headless at the window's size.
        platform::render::Screen::SetSize(kWidth, kHeight);
        world_.BuildScene("Card", [] {});
        card_ = platform::sdk::AdPlaceholderCard::Show(5.0f, {});
    }

    // The pixel at a point of a card part, by fractions of its rectangle (origin bottom-left).
    Rgb At(const char* path, float fx, float fy) const {
        // The path is looked up below the card's own object, for example "ImgPanel/ImgRing".
        platform::Transform* t = card_.Get()->transform().Find(path);
        EXPECT_NE(t, nullptr) << path;
        if (!t) return {};
        const platform::ui::Rect r =
            platform::ui::ScreenRect(platform::ui::RectOf(t->gameObject()));
        // The clamp keeps a fraction of 1, which lands just past the last pixel, inside the
        // picture.
        const int x = std::clamp(static_cast<int>(r.x + fx * r.width), 0, kWidth - 1);
        // Layout counts y from the bottom and the picture counts rows from the top, so y = 0 is
        // row 959 and y = 959 is row 0.
        const int y =
            std::clamp(kHeight - 1 - static_cast<int>(r.y + fy * r.height), 0, kHeight - 1);
        const std::uint8_t* p = image_->At(x, y);
        return {p[0], p[1], p[2]};
    }

    // Compares channel by channel and allows 12 of 255 steps unless the caller asks for more.
    static void ExpectNear(Rgb got, Rgb want, const char* what, int tolerance = 12) {
        EXPECT_NEAR(got.r, want.r, tolerance) << what;
        EXPECT_NEAR(got.g, want.g, tolerance) << what;
        EXPECT_NEAR(got.b, want.b, tolerance) << what;
    }

    // Declared before card_, so the reference to the card is destroyed before the world it lives
    // in.
    HeadlessWorld world_;
    const RgbaImage* image_ = nullptr;
    platform::ObjectRef<platform::sdk::AdPlaceholderCard> card_;
};

// The ring's stroke runs at 108 of the sprite's 128-pixel half size.
constexpr float kRingNear = (128.0f - 108.0f) / 256.0f;

TEST_F(AdCardScreenshot, MidCountdownTheRingHasRunHalfwayDownOverTheNavyPanel) {
    // Static, so the program runs once even if the test is repeated within one process.
    static const Shot shot = TakeShot(3.0);
    Check(shot);
    // About 5 pixels in from the left and 9 up from the bottom, close to the corner of the
    // backdrop and clear of the panel.
    ExpectNear(At("ImgBackdrop", 0.01f, 0.01f), Of(adcard::kBase), "backdrop over the game");
    ExpectNear(At("ImgPanel", 0.06f, 0.35f), Of(adcard::kPanel), "panel face", 16);
    // kRingNear is 20 / 256, about 0.08 of the sprite's width, so these two points lie on the
    // stroke at the far right and far left. Three seconds in, the right must still be gold and the
    // left already run out.
    ExpectNear(At("ImgPanel/ImgRing", 1 - kRingNear, 0.5f), Of(adcard::kGold),
               "ring still to run, right of the number");
    ExpectNear(At("ImgPanel/ImgRing", kRingNear, 0.5f), Of(adcard::kOutline),
               "ring already run, left of the number");
    ExpectNear(At("ImgPanel/BtnClose", 0.5f, 1 - 30.0f / 128), Of(adcard::kMuted),
               "close button before the reward");
}

TEST_F(AdCardScreenshot, OnceEarnedTheRingIsWholeAndTheCloseButtonTurnsGold) {
    // Later than the five seconds of the countdown, so the reward has been given.
    static const Shot shot = TakeShot(6.0);
    Check(shot);
    ExpectNear(At("ImgPanel/ImgRing", 0.5f, 1 - kRingNear), Of(adcard::kGold), "ring, top");
    // The left side had run out in the picture at three seconds; gold here shows that the ring is
    // filled again and not merely stopped.
    ExpectNear(At("ImgPanel/ImgRing", kRingNear, 0.5f), Of(adcard::kGold), "ring, left");
    // The same spot on the button as in the test before, so the reward accounts for the change
    // from muted to gold.
    ExpectNear(At("ImgPanel/BtnClose", 0.5f, 1 - 30.0f / 128), Of(adcard::kGold),
               "close button after the reward");
}

}  // namespace
}  // namespace qf::test
