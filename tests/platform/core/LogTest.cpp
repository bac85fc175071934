/*
 * Checks how colour markup turns into terminal escape codes or is stripped, and that a replaced
 * log sink gets each line with its level.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace {

struct MarkupCase {
    const char* in;
    const char* plain;
    const char* coloured;
};

TEST(Log, ColourMarkupBecomesTerminalColourOrNothing) {
    // A colour that cannot be read still has its tags removed and leaves just the reset code. A
    // closing tag with nothing open stays as text, and an unclosed colour gets a reset at the end,
    // so it cannot spill into later output.
    const MarkupCase cases[] = {
        {"<color=red>boom</color>", "boom", "\x1b[31mboom\x1b[0m"},
        {"a <color=#ff0000>b</color> c", "a b c", "a \x1b[38;2;255;0;0mb\x1b[0m c"},
        {"no markup", "no markup", "no markup"},
        {"<color=nonsense>x</color>", "x", "x\x1b[0m"},
        {"</color> stray", "</color> stray", "</color> stray"},
        {"<color=red>unclosed", "unclosed", "\x1b[31munclosed\x1b[0m"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::RenderColourMarkup(c.in, false), c.plain) << c.in;
        EXPECT_EQ(platform::RenderColourMarkup(c.in, true), c.coloured) << c.in;
    }
}

TEST(Log, SinkReceivesLinesWithTheirLevel) {
    std::vector<platform::LogLine> lines;
    platform::SetLogSink([&](const platform::LogLine& l) { lines.push_back(l); }, false);
    platform::Debug::Log("plain");
    platform::Debug::LogError("bad");
    // The sink writes into a local vector by reference, so it has to be removed before the test
    // returns.
    platform::ResetLogSink();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].level, platform::LogLevel::Error);
    EXPECT_EQ(lines[1].text, "bad");
}

}  // namespace
