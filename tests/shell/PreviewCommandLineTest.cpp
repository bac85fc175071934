/*
 * Runs a table of argument lists through the preview programs' parser and checks that each either
 * ends with an exit code or goes on with the right scene.
 */
#include "shell/PreviewCommandLine.h"

#include <gtest/gtest.h>

namespace QuorvaneFighter::Shell {
namespace {

const platform::app::AppInfo kApp{"Preview", "quorvane-preview-test", "quorvane-fighter",
                                  "A preview."};
const std::vector<std::string> kScenes{"First", "Second"};

struct Case {
    const char* name;
    std::vector<std::string> args;
    // Empty means the program goes on; a number is the code it ends with.
    std::optional<int> exitNow;
    std::string scene;  // when the program goes on
};

// GoogleTest finds this overload by the argument's type and prints the case's name in place of its
// raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class PreviewStartTest : public ::testing::TestWithParam<Case> {};

TEST_P(PreviewStartTest, EndsOrGoesOnWithTheChosenScene) {
    const Case& c = GetParam();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Both streams are captured around this call, which keeps help and error text out of the test
    // log and lets the error text be checked.
    const PreviewStart start = ParsePreviewCommandLine(c.args, kApp, kScenes);
    ::testing::internal::GetCapturedStdout();
    const std::string errors = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(start.exitNow, c.exitNow);
    if (!c.exitNow) {
        EXPECT_EQ(start.scene, c.scene);
    }
    // An empty optional never equals 2, so cases that go on skip this check.
    if (c.exitNow == 2) {
        EXPECT_NE(errors.find("quorvane-preview-test: "), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Flags, PreviewStartTest,
    ::testing::Values(Case{"NoSceneIsTheFirst", {"--headless"}, std::nullopt, "First"},
                      Case{"NamedScene", {"--scene", "Second"}, std::nullopt, "Second"},
                      Case{"UnknownSceneFails", {"--scene", "Third"}, 2, ""},
                      Case{"BadFlagFails", {"--no-such-flag"}, 2, ""},
                      Case{"HelpEnds", {"--help"}, 0, ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace QuorvaneFighter::Shell
