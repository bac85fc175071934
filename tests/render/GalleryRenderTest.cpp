// Photographs of the gallery taken by the real program in a window under Xvfb (Mesa's software
// GL), checked against where the headless layout says each widget is.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "GalleryFixture.h"
#include "platform/app/Screenshot.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/ProgramShot.h"

#ifndef QF_GALLERY_PROGRAM
#error "the build passes the gallery program's path"
#endif

namespace qf::test {
namespace {

namespace fs = std::filesystem;
namespace Gallery = QuorvaneFighter::Content::Gallery;
using platform::app::RgbaImage;
using platform::ui::Rect;

constexpr double kShotAt = 1.0;  // seconds: the radial fill shows its first quarter

// One screenshot for the whole suite; empty with a reason when none could be taken.
Shot TakeShot(int windowWidth, int windowHeight) {
    // The window width in the name keeps the two shots apart: "gallery-540" and "gallery-1280".
    return ShootProgram(QF_GALLERY_PROGRAM, "", windowWidth, windowHeight, kShotAt,
                        "gallery-" + std::to_string(windowWidth));
}

const Shot& PortraitShot() {
    // A function-local static, so the program runs on the first call only and later tests share
    // the image. A skip reason or failure is kept in the same way and reported by each test.
    static const Shot shot = TakeShot(kShotWidth, kShotHeight);
    return shot;
}

// A landscape window: the game is a centred portrait column of 405 × 720.
constexpr int kWideWidth = 1280, kWideHeight = 720, kColumnWidth = 405;

const Shot& LandscapeShot() {
    static const Shot shot = TakeShot(kWideWidth, kWideHeight);
    return shot;
}

struct Rgb {
    int r, g, b;
};

// Splits 0xRRGGBB into channels: 0x1A2B3C gives 26, 43, 60.
Rgb FromHex(std::uint32_t v) {
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
}

// Holds two views of the same gallery: the photo taken by the program and a live headless scene.
// Widget positions come from the scene and colours from the photo, so both must have the same size
// and the same clock time.
class GalleryRender : public GalleryFixture {
  protected:
    // Override together with ScreenSize(): SetUp compares the two and fails when the photo and the
    // layout differ in size.
    virtual const Shot& TheShot() const { return PortraitShot(); }
    void SetUp() override {
        GalleryFixture::SetUp();
        const Shot& shot = TheShot();
        // Leaves SetUp at once, and the framework then does not run the test body, so tests need
        // not ask whether there is an image. The same goes for the fatal assertions below.
        if (!shot.skipReason.empty()) GTEST_SKIP() << shot.skipReason;
        ASSERT_TRUE(shot.failure.empty()) << shot.failure;
        ASSERT_EQ(shot.image.width, ScreenSize().x);
        ASSERT_EQ(shot.image.height, ScreenSize().y);
        // Brings the headless scene to about the moment of the photo, so that anything moving with
        // the clock agrees.
        world.StepSeconds(static_cast<float>(kShotAt));
    }
    const RgbaImage& Image() const { return TheShot().image; }

    // The pixel at a layout point (origin bottom-left, as the UI counts).
    Rgb At(glm::vec2 p) const {
        const int x = std::clamp(static_cast<int>(p.x), 0, Image().width - 1);
        // Image rows count from the top, so y is flipped: in a 960-high image a layout y of 10.7
        // reads row 949. Clamping keeps the access inside the image, which also means that an
        // off-screen point returns an edge pixel instead of failing.
        const int y = std::clamp(Image().height - 1 - static_cast<int>(p.y), 0, Image().height - 1);
        const std::uint8_t* px = Image().At(x, y);
        return {px[0], px[1], px[2]};
    }
    // A point of a widget's rectangle by fractions of its size.
    glm::vec2 Point(std::string_view path, float fx, float fy) {
        // Fractions run from the lower left corner: 0, 0 is that corner and 0.5, 0.5 the centre,
        // whatever the size of the layout.
        const Rect r = RectOf(path);
        return {r.x + fx * r.width, r.y + fy * r.height};
    }
    // The tolerance is in steps of 0 to 255 for each channel separately.
    static void ExpectNear(Rgb got, Rgb want, const std::string& what, int tolerance = 10) {
        EXPECT_NEAR(got.r, want.r, tolerance) << what;
        EXPECT_NEAR(got.g, want.g, tolerance) << what;
        EXPECT_NEAR(got.b, want.b, tolerance) << what;
    }
};

TEST_F(GalleryRender, TheFrameIsNotBlank) {
    std::set<std::uint32_t> colours;
    // Every third pixel in both directions is enough: 180 by 320 samples for the portrait shot.
    // Colours are packed into one integer so that the set can count distinct ones.
    for (int y = 0; y < Image().height; y += 3) {
        for (int x = 0; x < Image().width; x += 3) {
            const std::uint8_t* p = Image().At(x, y);
            colours.insert((std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2]);
        }
    }
    EXPECT_GT(colours.size(), 500u);
}

TEST_F(GalleryRender, WidgetsShowTheirColoursWhereTheLayoutPutsThem) {
    struct Probe {
        const char* what;
        const char* path;
        float fx, fy;
        std::uint32_t colour;
    };
    // The points avoid labels and handles and lie well clear of each edge being tested: 0.5 and
    // 0.9 around the bar's 65%, 0.2 and 0.8 around the slider's 40%. After a quarter turn the
    // radial fill covers its upper right part, so 0.7, 0.7 is filled and 0.3, 0.7 is still track.
    const Probe probes[] = {
        {"title bar, left of the title", "TitleBar", 0.02f, 0.5f, Gallery::kTitleBarColor},
        {"button face, left of its label", "BtnPress", 0.12f, 0.5f, Gallery::kPressColor},
        {"radial fill's first quarter", "RadialFill", 0.7f, 0.7f, Gallery::kRadialColor},
        {"radial fill, not yet reached", "RadialFill", 0.3f, 0.7f, Gallery::kTrackColor},
        {"bar filled to 65%", "BarBack", 0.5f, 0.5f, Gallery::kBarColor},
        {"bar beyond its fill", "BarBack", 0.9f, 0.5f, Gallery::kTrackColor},
        {"slider fill at 40%", "Slider", 0.2f, 0.5f, Gallery::kSliderFillColor},
        {"slider track beyond the handle", "Slider", 0.8f, 0.5f, Gallery::kTrackColor},
        {"drop-down face", "Dropdown", 0.9f, 0.5f, Gallery::kDropdownColor},
        {"scroll view margin", "ScrollView", 0.005f, 0.5f, Gallery::kScrollColor},
        {"button seen through the hole", "BtnHole", 0.15f, 0.5f, Gallery::kHoleTargetColor},
    };
    for (const Probe& p : probes) {
        ExpectNear(At(Point(p.path, p.fx, p.fy)), FromHex(p.colour), p.what);
    }
    // The overlay darkens what is under it to a fifth.
    const Rgb dark = At(Point("Overlay", 0.03f, 0.05f));
    // With a fifth of the light left, white would sum to 153 over the three channels; half of
    // that, 76.5, is the limit.
    EXPECT_LT(dark.r + dark.g + dark.b, 3 * 255 * (1.0f - Gallery::kOverlayAlpha) * 0.5f);
}

TEST_F(GalleryRender, LitPrimitivesAndTheSpriteDrawWhereTheCameraProjectsThem) {
    platform::render::Camera* camera = platform::render::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const glm::mat4 viewProjection =
        camera->ProjectionMatrix(camera->aspect()) * camera->ViewMatrix();
    // Projects an object's position to a layout point: dividing by w gives -1 to 1, which is then
    // mapped to the shot's size. The middle of the view, 0, 0, becomes 270, 480. No flip is
    // needed, since y counts upwards here and in At().
    const auto project = [&](const char* name) {
        const glm::vec4 clip =
            viewProjection * glm::vec4(platform::GameObject::Find(name)->transform().Position(), 1);
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        return glm::vec2((ndc.x * 0.5f + 0.5f) * kShotWidth, (ndc.y * 0.5f + 0.5f) * kShotHeight);
    };
    // Lit and shaded, so only which channel leads is certain.
    struct Probe {
        const char* object;
        bool (*looksRight)(Rgb);
    };
    // Each predicate asks for a lead of one channel over another, not for a colour, so light and
    // shade may vary within it.
    const Probe probes[] = {
        {"Box", [](Rgb c) { return c.r > c.g + 40 && c.r > c.b + 40; }},
        {"Sphere", [](Rgb c) { return c.b > c.r + 40; }},
        {"Capsule", [](Rgb c) { return c.g > c.r + 30 && c.g > c.b + 30; }},
        {"Cylinder", [](Rgb c) { return c.r > c.b + 60 && c.g > c.b + 20; }},
        {"Cone", [](Rgb c) { return c.b > c.g + 40 && c.r > c.g + 20; }},
        {"Star Sprite", [](Rgb c) { return c.r > 150 && c.g > 150 && c.b < 120; }},
    };
    for (const Probe& p : probes) {
        const glm::vec2 at = project(p.object);
        // At() clamps, so a point below the image would quietly read the bottom row; this stops
        // the test first.
        ASSERT_GT(at.y, 0) << p.object << " is on screen";
        const Rgb c = At(at);
        EXPECT_TRUE(p.looksRight(c))
            << p.object << " at " << at.x << "," << at.y << ": " << c.r << " " << c.g << " " << c.b;
    }
}

TEST_F(GalleryRender, ScrolledOutCardsAreClippedToTheView) {
    const Rect view = RectOf("ScrollView");
    const Rect last = RectOf("ScrollView/Content/Cell 30");
    ASSERT_LT(last.yMax(), view.y);  // below the view in the layout
    // Just under the view the 3-D backdrop shows, not a card.
    const Rgb below = At({view.x + view.width * 0.2f, view.y - 3});
    // Sums the distance from grey 224 over the three channels; more than 60 means an average of
    // over 20 per channel.
    EXPECT_GT(std::abs(below.r - 0xe0) + std::abs(below.g - 0xe0) + std::abs(below.b - 0xe0), 60);
}

TEST_F(GalleryRender, ChineseTextDrawsGlyphs) {
    // White glyphs on the title bar: enough ink, in separate strokes across the line.
    const Rect title = RectOf("TitleBar");
    int ink = 0, columnsWithInk = 0, runs = 0;
    bool inRun = false;
    for (int x = static_cast<int>(title.x); x < static_cast<int>(title.xMax()); ++x) {
        int column = 0;
        for (int y = static_cast<int>(title.y); y < static_cast<int>(title.yMax()); ++y) {
            const Rgb c = At({static_cast<float>(x), static_cast<float>(y)});
            // Adds 1 for each nearly white pixel, so column ends as the ink count of this one
            // pixel column.
            column += c.r > 200 && c.g > 200 && c.b > 200;
        }
        ink += column;
        columnsWithInk += column > 0;
        // A run starts where a column with ink follows one without: counts of 0, 3, 5, 0, 2 make
        // two runs.
        if (column > 0 && !inRun) ++runs;
        inRun = column > 0;
    }
    EXPECT_GT(ink, 1500);
    // The upper limit rejects a bar that is mostly white, which would pass the minimum above.
    EXPECT_LT(ink, static_cast<int>(title.width * title.height / 3));
    // Nine characters; tofu boxes or a single smear would give far fewer runs.
    EXPECT_GE(runs, 9);
    // At least a fifth of the columns must stay free of ink, as the gaps and margins of real text
    // do.
    EXPECT_LT(columnsWithInk, static_cast<int>(title.width * 0.8f));
}

TEST_F(GalleryRender, TheCrateModelDrawsOverThePanelBelowAndUnderTheBadgeAbove) {
    const platform::render::Camera* camera = platform::render::Camera::Main();
    ASSERT_NE(camera, nullptr);
    const platform::Transform& crate = platform::GameObject::Find("Crate")->transform();
    const glm::vec2 centre = glm::vec2(camera->WorldToScreenPoint(crate.Position()));
    // It stands on its anchor.
    const auto& anchor = platform::ui::RectOf(platform::GameObject::Find("Model Canvas")
                                                  ->transform()
                                                  .Find("CrateLocation")
                                                  ->gameObject());
    const glm::vec2 anchorCentre = platform::ui::ScreenRect(anchor).Center();
    // The model is placed in the 3-D scene and the anchor in the UI, so both are brought to screen
    // points before they are compared, to within half a pixel.
    EXPECT_NEAR(centre.x, anchorCentre.x, 0.5f);
    EXPECT_NEAR(centre.y, anchorCentre.y, 0.5f);
    // However it turns, a cube covers the disc of its inscribed sphere.
    const float radius = glm::distance(
        centre, glm::vec2(camera->WorldToScreenPoint(
                    crate.Position() + camera->transform().Up() * 0.5f * crate.LossyScale().y)));
    // Half the crate's height, measured on screen along the camera's up direction. A smaller crate
    // would leave too little room for the sample points below.
    ASSERT_GT(radius, 20.0f);

    const auto looksLikeTheCrate = [](Rgb c) { return c.r > c.b + 25 && c.r >= c.g; };
    // At 0.6 of the radius the point lies inside the disc that the crate covers at any turn, so it
    // shows the crate and not the panel.
    const glm::vec2 belowCentre = centre - glm::vec2(0, 0.6f * radius);
    const Rgb crateColour = At(belowCentre);
    EXPECT_TRUE(looksLikeTheCrate(crateColour))
        << "wood or iron over the panel, got " << crateColour.r << " " << crateColour.g << " "
        << crateColour.b;
    ExpectNear(At(Point("CratePanel", 0.12f, 0.5f)), FromHex(Gallery::kCratePanelColor),
               "the panel beside the crate");

    const auto& badge = platform::ui::RectOf(
        platform::GameObject::Find("Badge Canvas")->transform().Find("CrateBadge")->gameObject());
    const Rect badgeRect = platform::ui::ScreenRect(badge);
    const glm::vec2 overlap{badgeRect.x + 3, badgeRect.y + 3};
    // The sample lies three units inside the badge's lower left corner. It says something about
    // the drawing order only if the crate is behind it, so that is made sure of first.
    ASSERT_LT(glm::distance(overlap, centre), 0.9f * radius) << "the badge corner is on the crate";
    ExpectNear(At(overlap), FromHex(Gallery::kBadgeColor), "the badge over the crate");
}

class GalleryRenderLandscape : public GalleryRender {
  protected:
    // The size of the game column, not of the 1280-wide window, because the layout is computed for
    // the viewport and the photo holds only that.
    glm::ivec2 ScreenSize() const override { return {kColumnWidth, kWideHeight}; }
    const Shot& TheShot() const override { return LandscapeShot(); }
};

TEST_F(GalleryRenderLandscape, AWideWindowShowsTheGamePillarboxedAtItsOwnScale) {
    // The photo is the viewport only; the layout for it scales the reference by 405 / 1080.
    ExpectNear(At(Point("BtnPress", 0.12f, 0.5f)), FromHex(Gallery::kPressColor), "button face");
    // The same fractions as in the portrait test: they scale with the widget, so no pixel
    // positions need adjusting for the smaller layout.
    ExpectNear(At(Point("Dropdown", 0.9f, 0.5f)), FromHex(Gallery::kDropdownColor), "drop-down");
    ExpectNear(At(Point("BarBack", 0.5f, 0.5f)), FromHex(Gallery::kBarColor), "bar fill");
    ExpectNear(At(Point("BarBack", 0.9f, 0.5f)), FromHex(Gallery::kTrackColor), "bar track");
}

}  // namespace
}  // namespace qf::test
