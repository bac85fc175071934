// Reading scripts: every line is checked before a run starts, and a bad one is named by file and
// line with what was expected.
#include <gtest/gtest.h>

#include <ostream>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/app/Script.h"
#include "platform/clock/DateTime.h"

namespace {

using platform::app::ParseScript;
using platform::app::ReadScript;
using platform::app::ScriptCommand;
using platform::app::ScriptVerb;
using platform::clock::DateTime;
using platform::clock::kTicksPerSecond;
using platform::input::Key;

// `expected` is compared field by field, so it also states which fields a line must leave at their
// defaults.
struct GoodLine {
    const char* name;
    const char* line;
    ScriptCommand expected;  // `line` is not compared
};
// Lets the test library print a case by its name instead of its raw bytes.
void PrintTo(const GoodLine& c, std::ostream* out) {
    *out << c.name;
}

// The base of the builders below. Each adds the fields its verb uses, and the rest keep the
// defaults of the struct.
ScriptCommand Command(ScriptVerb verb) {
    ScriptCommand c;
    c.verb = verb;
    return c;
}
ScriptCommand WithPath(ScriptVerb verb, std::string path, double seconds = 0) {
    ScriptCommand c = Command(verb);
    c.path = std::move(path);
    c.seconds = seconds;
    return c;
}

class GoodLines : public ::testing::TestWithParam<GoodLine> {};

// Checks every field, not just those the verb uses, so a value that lands in the wrong field is
// caught.
TEST_P(GoodLines, ReadAsTheCommandTheyName) {
    const GoodLine& g = GetParam();
    const auto read = ParseScript(g.line, "s.txt");
    ASSERT_TRUE(read.Ok()) << read.error;
    ASSERT_EQ(read.script.commands.size(), 1u);
    const ScriptCommand& c = read.script.commands.front();
    const ScriptCommand& e = g.expected;
    EXPECT_EQ(c.verb, e.verb);
    EXPECT_EQ(c.path, e.path);
    EXPECT_DOUBLE_EQ(c.seconds, e.seconds);
    EXPECT_EQ(c.offset, e.offset);
    EXPECT_EQ(c.key, e.key);
    EXPECT_EQ(c.ticks, e.ticks);
    EXPECT_EQ(c.text, e.text);
    EXPECT_EQ(c.file, e.file);
}

// The offset may be negative, so "-20" has to be read as a number.
ScriptCommand Drag() {
    ScriptCommand c = WithPath(ScriptVerb::Drag, "Scroll/Viewport", 0.5);
    c.offset = {-20, 300};
    return c;
}
ScriptCommand KeyLine(Key key, double seconds) {
    ScriptCommand c = Command(ScriptVerb::Key);
    c.key = key;
    c.seconds = seconds;
    return c;
}
// `ticks` has two meanings: a signed step for `ClockAdvance`, and a point in time for `ClockSet`.
// The latter stays in local time as written, because parsing doesn't convert it to UTC.
ScriptCommand Clock(ScriptVerb verb, std::int64_t ticks) {
    ScriptCommand c = Command(verb);
    c.ticks = ticks;
    return c;
}
ScriptCommand Text(std::string path, std::string text) {
    ScriptCommand c = WithPath(ScriptVerb::ExpectText, std::move(path));
    c.text = std::move(text);
    return c;
}
ScriptCommand Shot(std::string file) {
    ScriptCommand c = Command(ScriptVerb::Screenshot);
    c.file = std::move(file);
    return c;
}

// The text of "expect-text" loses the blanks around it but keeps those inside, so "3  of  9" still
// has its double blanks. Outside quotes a # starts a comment. Inside them blanks and # belong to
// the value, and a backslash lets a quote be part of it. The last argument turns each case's name
// into the test's name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Script, GoodLines,
    ::testing::Values(
        GoodLine{"Wait", "wait 1.5", WithPath(ScriptVerb::Wait, "", 1.5)},
        GoodLine{"WaitUntilDefaultTimeout", "wait-until Main/Panel",
                 WithPath(ScriptVerb::WaitUntil, "Main/Panel", 30)},
        GoodLine{"WaitUntilOwnTimeout", "wait-until Panel 4",
                 WithPath(ScriptVerb::WaitUntil, "Panel", 4)},
        GoodLine{"Tap", "tap BtnPress", WithPath(ScriptVerb::Tap, "BtnPress")},
        GoodLine{"QuotedPathKeepsBlanks", "tap \"Gallery Canvas/BtnPress\"",
                 WithPath(ScriptVerb::Tap, "Gallery Canvas/BtnPress")},
        GoodLine{"Hold", "hold BtnPress 2", WithPath(ScriptVerb::Hold, "BtnPress", 2)},
        GoodLine{"Drag", "drag Scroll/Viewport -20 300 0.5", Drag()},
        GoodLine{"KeyIgnoresCase", "key space 0.25", KeyLine(Key::Space, 0.25)},
        GoodLine{"KeyByDesktopName", "key F1 0", KeyLine(Key::F1, 0)},
        GoodLine{"ClockForward", "clock +90",
                 Clock(ScriptVerb::ClockAdvance, 90 * kTicksPerSecond)},
        GoodLine{"ClockBack", "clock -3600",
                 Clock(ScriptVerb::ClockAdvance, -3600 * kTicksPerSecond)},
        GoodLine{"ClockSet", "clock 2026-02-28T23:59:30",
                 Clock(ScriptVerb::ClockSet, DateTime::FromCivil(2026, 2, 28, 23, 59, 30).ticks)},
        GoodLine{"ExpectActive", "expect-active Popup",
                 WithPath(ScriptVerb::ExpectActive, "Popup")},
        GoodLine{"ExpectInactive", "expect-inactive Popup",
                 WithPath(ScriptVerb::ExpectInactive, "Popup")},
        GoodLine{"ExpectTextIsTheRestOfTheLine", "expect-text LblClicks  点击次数：3  of  9 ",
                 Text("LblClicks", "点击次数：3  of  9")},
        GoodLine{"ExpectTextStopsAtAComment", "expect-text Gold 120 # after the reward",
                 Text("Gold", "120")},
        GoodLine{"QuotedTextKeepsBlanksAndHash", "expect-text Rank \" #1 \"", Text("Rank", " #1 ")},
        GoodLine{"EscapedQuote", R"(expect-text Quote "say \"hi\"")", Text("Quote", "say \"hi\"")},
        GoodLine{"Screenshot", "screenshot out/shot.png", Shot("out/shot.png")},
        GoodLine{"QuitWithComment", "  quit   # done", Command(ScriptVerb::Quit)}),
    [](const auto& info) { return std::string(info.param.name); });

// `fragment` is the part of the error that tells this mistake from the others. The file and line
// are checked separately.
struct BadLine {
    const char* name;
    const char* line;
    const char* fragment;
};
void PrintTo(const BadLine& c, std::ostream* out) {
    *out << c.name;
}

class BadLines : public ::testing::TestWithParam<BadLine> {};

// Puts the bad line between good ones, to show that the error points at the right line and that
// what came before it isn't handed out.
TEST_P(BadLines, AreNamedByFileAndLine) {
    const BadLine& b = GetParam();
    // The bad line comes third, after a comment and a good line.
    const std::string text = "# checks\ntap BtnPress\n" + std::string(b.line) + "\nquit\n";
    // The file name is used for messages alone: nothing is read from disk here.
    const auto read = ParseScript(text, "run.txt");
    EXPECT_FALSE(read.Ok());
    // Searching backwards from position 0 can only match at the start, so this tests for the
    // prefix.
    EXPECT_EQ(read.error.rfind("run.txt:3: ", 0), 0u) << read.error;
    EXPECT_NE(read.error.find(b.fragment), std::string::npos) << read.error;
    EXPECT_TRUE(read.script.commands.empty());
}

// A wrong number of arguments is answered with the form of the command, a wrong value by quoting
// it. For a drag the two offsets are quoted together, 'left 10', though the second is a number. A
// leading + makes "+ten" a bad step, while "tomorrow" is a bad clock value. February 30 has the
// right shape but is refused rather than carried over into March.
INSTANTIATE_TEST_SUITE_P(
    Script, BadLines,
    ::testing::Values(
        BadLine{"UnknownCommand", "click BtnPress", "unknown command 'click' (known: wait,"},
        BadLine{"WaitWithoutSeconds", "wait", "expected: wait SECONDS"},
        BadLine{"WaitNotANumber", "wait soon", "bad seconds 'soon'"},
        BadLine{"WaitNegative", "wait -1", "bad seconds '-1'"},
        BadLine{"WaitUntilBadTimeout", "wait-until Panel never", "bad seconds 'never'"},
        BadLine{"TapWithoutPath", "tap", "expected: tap PATH"},
        BadLine{"TapTwoPaths", "tap A B", "expected: tap PATH"},
        BadLine{"PathWithEmptyName", "tap Canvas//Button", "bad path 'Canvas//Button'"},
        BadLine{"PathEndingInSlash", "expect-active Canvas/", "bad path"},
        BadLine{"HoldWithoutSeconds", "hold BtnPress", "expected: hold PATH SECONDS"},
        BadLine{"DragBadOffset", "drag Scroll left 10 1", "bad offset 'left 10'"},
        BadLine{"DragWithoutSeconds", "drag Scroll 0 10", "expected: drag PATH DX DY SECONDS"},
        BadLine{"UnknownKey", "key Hyper 1", "unknown key 'Hyper' (known: Escape,"},
        BadLine{"ClockWithoutValue", "clock", "expected: clock +SECONDS"},
        BadLine{"ClockNotADate", "clock tomorrow", "bad clock 'tomorrow'"},
        BadLine{"ClockNoSuchDay", "clock 2026-02-30T10:00:00", "bad clock"},
        BadLine{"ClockBadStep", "clock +ten", "bad clock step '+ten'"},
        BadLine{"ExpectTextWithoutText", "expect-text LblClicks",
                "expected: expect-text PATH TEXT"},
        BadLine{"TextAfterClosingQuote", "expect-text A \"x\" y", "after the closing quote"},
        BadLine{"OpenQuote", "tap \"Gallery Canvas", "a quote is not closed"},
        BadLine{"ScreenshotWithoutFile", "screenshot", "expected: screenshot FILE"},
        BadLine{"QuitWithArgument", "quit now", "expected: quit"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Script, KeepsLineNumbersAcrossCommentsAndBlankLines) {
    const auto read = ParseScript("# intro\n\n   \ntap A\r\n# more\nwait 1\nquit", "s.txt");
    ASSERT_TRUE(read.Ok()) << read.error;
    ASSERT_EQ(read.script.commands.size(), 3u);
    EXPECT_EQ(read.script.commands[0].line, 4);
    EXPECT_EQ(read.script.commands[1].line, 6);
    EXPECT_EQ(read.script.commands[2].line, 7);
}

TEST(Script, AFileThatCannotBeReadIsReportedWithItsName) {
    // The process id keeps test programs that run at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qf-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    EXPECT_NE(ReadScript(dir / "missing.txt").error.find("cannot read the script"),
              std::string::npos);
    // On some platforms a folder can be opened like a file and fails only when it is read, so it
    // is worth a check of its own.
    EXPECT_FALSE(ReadScript(dir).Ok()) << "a folder is no script";

    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(dir / "run.txt") << "tap BtnPress\nquit\n";
    const auto read = ReadScript(dir / "run.txt");
    ASSERT_TRUE(read.Ok()) << read.error;
    // The script keeps the path it was read from, so errors during a run can name the file in the
    // same way.
    EXPECT_EQ(read.script.file, (dir / "run.txt").string());
    EXPECT_EQ(read.script.commands.size(), 2u);
    std::filesystem::remove_all(dir);
}

}  // namespace
