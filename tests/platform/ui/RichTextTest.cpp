/*
 * Checks the markup parser as text in, spans out. A span holds a run of text, an optional colour
 * and a sprite index, where -1 means no sprite. Malformed markup must survive as plain text, and
 * stripping keeps just the visible characters.
 */
#include "platform/ui/RichText.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

TEST(RichText, ParsesTheTagsTheScreensWrite) {
    struct Case {
        const char* text;
        std::vector<RichSpan> spans;
    };
    // In the nested case, closing the inner colour returns to the outer one, so colours act as a
    // stack.
    const Color red{1, 0, 0, 1};
    Color violet;
    ASSERT_TRUE(Color::TryParseHtml("#8982AD", violet));
    const Case cases[] = {
        {"plain", {{"plain", std::nullopt, -1}}},
        {"<color=red>3</color>/10", {{"3", red, -1}, {"/10", std::nullopt, -1}}},
        {"刀\n<color=#8982AD>普通</color>", {{"刀\n", std::nullopt, -1}, {"普通", violet, -1}}},
        {"100<sprite=0>X1",
         {{"100", std::nullopt, -1}, {"", std::nullopt, 0}, {"X1", std::nullopt, -1}}},
        {"a<br>b", {{"a\nb", std::nullopt, -1}}},
        {"<color=red>a<color=lime>b</color>c</color>",
         {{"a", red, -1}, {"b", Color(0, 1, 0, 1), -1}, {"c", red, -1}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.spans) << c.text;
}

TEST(RichText, KeepsWhatItDoesNotUnderstandAsText) {
    const char* kept[] = {"<b>bold</b>", "a < b",        "<color=nocolour>x",  "</color>",
                          "<sprite=x>",  "<color=#12>y", "unclosed <color=red"};
    for (const char* text : kept) {
        // Joining the spans makes the check independent of how the parser splits the rejected
        // markup.
        std::string joined;
        for (const RichSpan& s : ParseRichText(text)) joined += s.text;
        EXPECT_EQ(joined, text);
    }
}

TEST(RichText, StripsToWhatAReaderSees) {
    // The sprite leaves U+FFFC, the object replacement character, three bytes in UTF-8, so its
    // place in the text is not lost.
    EXPECT_EQ(StripRichText("<color=red>3</color>/10<sprite=1>"), "3/10\xEF\xBF\xBC");
}

}  // namespace
}  // namespace platform::ui
