/*
 * Checks text from shaping to the drawn quad. The rasterizer tests call it directly and count
 * pixels or compare sizes, so they do not depend on exact glyph shapes. The component tests use a
 * label on the fixture's canvas, where building the draw list triggers shaping and LayoutCount
 * shows how often that happened.
 */
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/SpriteMath.h"
#include "platform/ui/TextRasterizer.h"
#include "platform/ui/UiSystem.h"

namespace qf::test {
namespace {

using platform::ui::RasterizeText;
using platform::ui::TextStyle;

// Opaque pixels of a shaped text.
int Ink(const platform::ui::RasterizedText& t) {
    // The top byte of a pixel is its alpha; counting above 128 leaves out the faint part of
    // antialiased edges.
    int n = 0;
    for (int y = 0; y < t.texture->Height(); ++y) {
        for (int x = 0; x < t.texture->Width(); ++x) n += (t.texture->At(x, y) >> 24) > 128;
    }
    return n;
}

TEST(TextRasterizer, ChineseHasAFontAndDrawsInk) {
    const auto shaped = RasterizeText("界面画廊 · 点击次数", TextStyle{}, nullptr);
    ASSERT_NE(shaped.texture, nullptr);
    EXPECT_EQ(shaped.unknownGlyphs, 0);
    EXPECT_GT(Ink(shaped), 200);
}

TEST(TextRasterizer, InlineSpritesAreDrawnAndAreNoMissingGlyph) {
    auto icon = std::make_shared<platform::render::Texture>(8, 8);
    // Opaque green in all 64 pixels of the 8 by 8 icon, a colour that white text would not
    // produce.
    std::fill(icon->Pixels(), icon->Pixels() + 64, 0xff00ff00u);
    auto set = std::make_shared<platform::ui::SpriteSet>();
    set->sprites.push_back(platform::render::MakeSprite("icon", icon));
    // The shaper gets a raw pointer, so the set has to outlive this call.
    const auto shaped = RasterizeText("<sprite=0>", TextStyle{}, set.get());
    ASSERT_NE(shaped.texture, nullptr);
    EXPECT_EQ(shaped.unknownGlyphs, 0);
    int green = 0;
    for (int y = 0; y < shaped.texture->Height(); ++y) {
        for (int x = 0; x < shaped.texture->Width(); ++x)
            green += shaped.texture->At(x, y) == 0xff00ff00u;
    }
    // More than 100 green pixels from a 64 pixel icon shows it was enlarged to the line.
    EXPECT_GT(green, 100) << "the sprite's pixels, scaled to the line";
}

TEST(TextRasterizer, WrappingBreaksIntoMoreLines) {
    TextStyle narrow;
    // At most 80 pixels a line; the same text unwrapped provides the height of a single line for
    // comparison.
    narrow.wrapWidth = 80;
    const auto one = RasterizeText("第二行：中文自动换行与对齐", TextStyle{}, nullptr);
    const auto wrapped = RasterizeText("第二行：中文自动换行与对齐", narrow, nullptr);
    EXPECT_GE(wrapped.height, 3 * one.height);
    EXPECT_LE(wrapped.width, 80);
    EXPECT_GT(wrapped.width, 40) << "the texture keeps only the lines' extent";
}

class TextLayoutTest : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        label = platform::ui::NewUiObject("Label", &canvasObject->transform());
        platform::ui::Place(platform::ui::RectOf(*label), {0.5f, 0.5f}, {0, 0}, {600, 120});
        text = label->AddComponent<platform::ui::Text>();
        text->SetText("<color=red>红色</color> 标签");
        // Accounts for the one layout that the counting test expects at its start.
        Draw();
    }
    void Draw() {
        // The list is reused, so it is emptied first; otherwise front() would still be a vertex of
        // an earlier draw.
        list.Clear();
        platform::ui::UiSystem::Instance().BuildDrawList(list);
        world.StepFrames(1);
    }
    platform::GameObject* label = nullptr;
    platform::ui::Text* text = nullptr;
    platform::render::DrawList list;
};

// The steps share one label and the counts are running totals, so their order matters. Position
// and alpha are not part of a shape, while text, screen size and colour are. Shapes already made
// for the current text are found again, but setting a different text drops them.
TEST_F(TextLayoutTest, ShapedAgainOnlyWhenWhatItLooksLikeChanges) {
    ASSERT_EQ(text->LayoutCount(), 1);
    // Kept so that a later step can return to the exact size that already has a shape.
    const int firstWidth = platform::render::Screen::Width();
    const int firstHeight = platform::render::Screen::Height();
    struct Step {
        const char* what;
        std::function<void()> change;
        int layoutsAfter;
    };
    const Step steps[] = {
        {"a frame with nothing changed", [] {}, 1},
        {"moved",
         [this] {
             platform::ui::RectOf(*label).SetAnchoredPosition({40, 90});
         },
         1},
        {"faded",
         [this] {
             text->SetColor({1, 1, 1, 0.3f});
         },
         1},
        {"same text again", [this] { text->SetText("<color=red>红色</color> 标签"); }, 1},
        {"new text", [this] { text->SetText("新的"); }, 2},
        {"bigger screen", [] { platform::render::Screen::SetSize(1080, 1920); }, 3},
        {"recoloured",
         [this] {
             text->SetColor({1, 0, 0, 0.3f});
         },
         4},
        // A pulsing label goes back to sizes it has had: those shapes are kept.
        {"its colour before, again",
         [this] {
             text->SetColor({1, 1, 1, 0.3f});
         },
         4},
        {"and the screen before, again",
         [&] { platform::render::Screen::SetSize(firstWidth, firstHeight); }, 4},
        {"a new text forgets the kept shapes",
         [this] { text->SetText("<color=red>红色</color> 标签"); }, 5},
    };
    // The last step restores the first text at the first size, yet is shaped again, giving 5,
    // because the text change in between threw its shape away.
    for (const Step& s : steps) {
        s.change();
        Draw();
        EXPECT_EQ(text->LayoutCount(), s.layoutsAfter) << s.what;
    }
}

TEST_F(TextLayoutTest, AlphaIsCarriedByTheQuad) {
    text->SetColor({1, 1, 1, 0.5f});
    Draw();
    ASSERT_FALSE(list.Vertices().empty());
    // Fading alters just the vertex colour, which is why the alpha steps above need no new shape.
    EXPECT_FLOAT_EQ(list.Vertices().front().color.w, 0.5f);
}

}  // namespace
}  // namespace qf::test
