// Runs the real program the way a player or a script would.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/app/Screenshot.h"
#include "support/ProgramRunner.h"

namespace {

using qf::test::ProgramRun;

// Its output holds stdout and stderr; `env` sets the sound driver where a test needs one.
ProgramRun Program(const std::string& args, const std::string& env = "") {
    // The text in `env` stands before the program's path, so it can be a whole wrapper command
    // such as xvfb-run as well as plain variable settings.
    return qf::test::RunCommand(env + " " + QF_PROGRAM_PATH + " " + args + " 2>&1");
}

// The process id keeps test programs that run side by side in separate folders. Within one process
// each call gives the same path, for example qf-program-4242 in the system's temporary folder for
// process 4242.
std::string TempDir() {
    return (std::filesystem::temp_directory_path() / ("qf-program-" + std::to_string(::getpid())))
        .string();
}

// The exit codes checked in these tests are 0 for a normal end, 1 for no display, 2 for a bad
// flag, scene or script, and 3 for a script line that fails during the run.
TEST(Program, HelpAndVersionPrintAndSucceed) {
    const ProgramRun help = Program("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("Usage: quorvane-fighter"), std::string::npos);
    EXPECT_NE(help.output.find("--quit-after SECONDS"), std::string::npos);
    EXPECT_NE(help.output.find("--script FILE"), std::string::npos);
    EXPECT_NE(help.output.find("--clock YYYY-MM-DDTHH:MM:SS"), std::string::npos);
    EXPECT_NE(help.output.find("expect-text PATH TEXT"), std::string::npos);
    const ProgramRun version = Program("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.output.find("quorvane-fighter "), std::string::npos);
}

TEST(Program, BadFlagPrintsTheProblemAndTheUsageWithCode2) {
    const ProgramRun run = Program("--quit-after never");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("bad --quit-after 'never'"), std::string::npos);
    EXPECT_NE(run.output.find("Usage:"), std::string::npos);
}

TEST(Program, HeadlessRunsForTheGivenGameTimeAndExits) {
    const std::string dir = TempDir();
    const ProgramRun run = Program("--headless --no-sound --quit-after 0.5 --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The test does not create this folder itself; it is expected to be there after the run.
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir);
}

TEST(Program, WithoutADisplayItSaysHowToRunHeadless) {
    // Both variables are removed, since either one could lead the program to the desktop the tests
    // are started from.
    const ProgramRun run = Program("--data-dir " + TempDir(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("no display"), std::string::npos);
    EXPECT_NE(run.output.find("--headless"), std::string::npos);
}

TEST(Program, UnknownSceneIsAnError) {
    const std::string dir = TempDir();
    // The short time limit is there so that the run would still end if the name were accepted; the
    // exit code then shows the mistake.
    const ProgramRun run = Program("--headless --quit-after 0.1 --scene Nowhere --data-dir " + dir);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown scene 'Nowhere'"), std::string::npos);
    std::filesystem::remove_all(dir);
}

// A folder of its own for files a test writes, removed with it.
struct Scratch {
    // The suffix keeps this folder apart from the plain TempDir() that other tests use and remove.
    // The member is set before the constructor's body runs, so the path is ready when the folder
    // is made.
    std::filesystem::path dir = TempDir() + "-scratch";
    Scratch() { std::filesystem::create_directories(dir); }
    // Runs on each way out of a test, including the early return of a failed ASSERT.
    ~Scratch() { std::filesystem::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& content) const {
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before the program is started to read it.
        std::ofstream(dir / name) << content;
        return (dir / name).string();
    }
    // The quotes keep a path with spaces in one piece in the shell. The data folder lies inside
    // the scratch folder and is removed with it.
    std::string Args(const std::string& script) const {
        return "--data-dir '" + (dir / "data").string() + "' --script '" + script + "'";
    }
};

// What a new user writes first: three presses on the gallery's button, then its click count.
const char* const kGalleryScript = R"(# The gallery's button counts its clicks.
wait-until BtnPress
tap BtnPress
tap BtnPress
tap BtnPress   # the third
expect-text LblClicks 点击次数：3
)";

bool Contains(const std::string& text, const std::string& fragment) {
    return text.find(fragment) != std::string::npos;
}

TEST(ProgramScript, TheGalleryScriptTapsChecksAndQuitsWithCode0) {
    const Scratch scratch;
    const std::string script = scratch.Write("gallery.txt", std::string(kGalleryScript) + "quit\n");
    const ProgramRun run = Program("--headless --scene Gallery " + scratch.Args(script));
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "gallery.txt quits at line 7")) << run.output;
}

TEST(ProgramScript, AMisspeltPathExitsWith3NamingTheLineAndTheCandidates) {
    const Scratch scratch;
    std::string text = std::string(kGalleryScript) + "quit\n";
    text.replace(text.find("tap BtnPress   #"), 12, "tap BtnPrss");
    const std::string script = scratch.Write("typo.txt", text);
    const ProgramRun run = Program("--headless --scene Gallery " + scratch.Args(script));
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_TRUE(Contains(
        run.output, "typo.txt:5: no object at 'BtnPrss' (candidates: Gallery Canvas/BtnPress)"))
        << run.output;
}

TEST(ProgramScript, AScriptWithoutQuitKeepsTheGameRunningUntilTheTimeLimit) {
    const Scratch scratch;
    const std::string script = scratch.Write("open.txt", kGalleryScript);
    const ProgramRun run =
        Program("--headless --scene Gallery --quit-after 2 " + scratch.Args(script));
    // The time limit is a normal end here, because the script had already run its last line.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "open.txt has run its last line; the game goes on"));
}

TEST(ProgramScript, ATimeLimitBeforeTheScriptIsDoneFailsTheLineInProgress) {
    const Scratch scratch;
    const std::string script = scratch.Write("slow.txt", "wait 0.1\nwait 60\nquit\n");
    const ProgramRun run = Program("--headless --quit-after 1 " + scratch.Args(script));
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_TRUE(Contains(run.output, "slow.txt:2: --quit-after 1 s came before this line was done"))
        << run.output;
}

struct BadScript {
    const char* name;
    const char* content;  // nullptr: no such file
    const char* extraArgs;
    const char* message;
};

TEST(ProgramScript, ABadScriptIsReportedBeforeTheRunWithCode2) {
    const BadScript cases[] = {
        {"Missing", nullptr, "--headless", "cannot read the script"},
        {"MalformedLine", "tap BtnPress\nwait a bit\n", "--headless",
         "bad.txt:2: expected: wait SECONDS"},
        {"ScreenshotHeadless", "screenshot shot.png\n", "--headless",
         "bad.txt:1: screenshot needs a window; drop --headless"},
    };
    for (const BadScript& c : cases) {
        // Made anew for each case, so no "bad.txt" from another case is in the folder.
        const Scratch scratch;
        // Without content only the path is built and no file is written, which is how the missing
        // script comes about.
        const std::string script =
            c.content ? scratch.Write("bad.txt", c.content) : (scratch.dir / "bad.txt").string();
        const ProgramRun run = Program(std::string(c.extraArgs) + " " + scratch.Args(script));
        EXPECT_EQ(run.exitCode, 2) << c.name << ": " << run.output;
        EXPECT_TRUE(Contains(run.output, c.message)) << c.name << ": " << run.output;
        // This text would show that the game had begun its start-up; a bad script has to be
        // refused before that.
        EXPECT_FALSE(Contains(run.output, "Fetching data")) << c.name << ": the run started";
    }
}

// The cloud stand-in logs when it fetched by the wall clock, a reading taken in the first frames.
TEST(ProgramScript, TheClockFlagStartsTheWallClockThere) {
    const Scratch scratch;
    // The flag takes year-month-day, while the log prints the month first, so 2026-03-01 appears
    // as 03/01/2026. The seconds are expected to be 00 still, so the fetch must fall within the
    // first second after the given time.
    const ProgramRun run = Program(
        "--headless --quit-after 0.5 --clock 2026-03-01T08:30:00 "
        "--data-dir '" +
        (scratch.dir / "data").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "last fetch time 03/01/2026 08:30:00")) << run.output;
}

// True only when the shell finds both the wrapper script and the server. `command -v` looks them
// up without starting them.
bool HasXvfb() {
    return std::system(
               "command -v xvfb-run > /dev/null 2>&1 && command -v Xvfb > /dev/null 2>&1") == 0;
}

// In a real window under Xvfb (ctest holds the `xvfb` lock for it, as for the render tests).
TEST(ProgramWindowed, TheGalleryScriptTakesAScreenshotAndQuits) {
    // The skip returns from the test here, before a scratch folder is made or a program is
    // started.
    if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine (scripts/install-deps installs it)";
    const Scratch scratch;
    const std::string png = (scratch.dir / "gallery.png").string();
    // The script holds the picture's full path, so the test finds the file whatever folder the
    // program runs in.
    const std::string script =
        scratch.Write("shot.txt", std::string(kGalleryScript) + "screenshot " + png + "\nquit\n");
    // The virtual screen of 1280x1024 is larger than the 540x960 window, so the window fits whole.
    // The -a option lets xvfb-run pick a free server number.
    const ProgramRun run =
        Program("--scene Gallery --window 540x960 " + scratch.Args(script),
                "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s \"-screen 0 1280x1024x24\"");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(Contains(run.output, "Screenshot written to " + png)) << run.output;
    const platform::app::RgbaImage shot = platform::app::ReadPng(png);
    // The size is asserted first because the pixel read below is only meaningful in a picture of
    // these dimensions.
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    // Above the button's caption: the button's green (0x2ea043).
    const std::uint8_t* green = shot.At(60, 190);
    // Each channel may be off by 12, so red may lie from 34 to 58 around 0x2e, which is 46.
    EXPECT_NEAR(green[0], 0x2e, 12);
    EXPECT_NEAR(green[1], 0xa0, 12);
    EXPECT_NEAR(green[2], 0x43, 12);
}

// The sound library is pointed at a device that exists nowhere, so the run has no output on any
// machine; the library's own diagnostics stay unasked for.
TEST(Program, WithoutASoundDeviceItPrintsOneWarningAndNothingFromTheSoundLibrary) {
    const std::string dir = TempDir();
    // The folder has to exist before the settings file can be written into it.
    std::filesystem::create_directories(dir);
    const std::string conf = dir + "/alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=alsa\n[alsa]\ndevice=qf-no-such-device\n";
    // A log level inherited from the environment would let the sound library add lines of its own,
    // so that variable is removed for the run.
    const ProgramRun run =
        Program("--play-sound punch --data-dir " + dir,
                "env -u ALSOFT_LOGLEVEL ALSOFT_DRIVERS=alsa ALSOFT_CONF=" + conf);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> lines;
    std::istringstream text(run.output);
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    // ElementsAre asks for exactly these two lines in this order, so one more line from anywhere
    // fails the test.
    EXPECT_THAT(lines, ::testing::ElementsAre("warning: Sound is off: no sound output device could "
                                              "be opened; the game runs silent",
                                              ::testing::StartsWith("played punch ")));
    std::filesystem::remove_all(dir);
}

}  // namespace

namespace {

const char* const kXvfb = "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s \"-screen 0 1280x1024x24\"";

// Splits a 0xRRGGBB value into its channels and allows each to differ by 10. For 0x141833 that
// gives 0x14, 0x18 and 0x33.
void ExpectColour(const platform::app::RgbaImage& shot, int x, int y, unsigned rgb,
                  const char* what) {
    const std::uint8_t* p = shot.At(x, y);
    EXPECT_NEAR(p[0], (rgb >> 16) & 0xff, 10) << what;
    EXPECT_NEAR(p[1], (rgb >> 8) & 0xff, 10) << what;
    EXPECT_NEAR(p[2], rgb & 0xff, 10) << what;
}

// Runs the program once, has it take a picture at the given time and returns that picture. Each
// call is a new process, but calls with the same scratch folder share one data folder.
platform::app::RgbaImage ShotAt(const Scratch& scratch, const std::string& extra, double at) {
    // std::to_string writes six decimals, so 0.02 becomes at-0.020000.png and the pictures of one
    // test do not overwrite each other.
    const std::string png = (scratch.dir / ("at-" + std::to_string(at) + ".png")).string();
    const ProgramRun run =
        Program(extra + " --no-sound --data-dir '" + (scratch.dir / "data").string() +
                    "' --screenshot " + png + " --at " + std::to_string(at),
                kXvfb);
    // No --quit-after is passed, so the run has to end by itself once the picture is taken.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return platform::app::ReadPng(png);
}

}  // namespace

// A bare start: the splash on the navy base, covered by the blocker half a second in, and the
// home scene once both fades are over.
TEST(ProgramWindowed, TheGameOpensOnTheSplashAndFadesIntoMain) {
    if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine (scripts/install-deps installs it)";
    const Scratch scratch;
    const platform::app::RgbaImage splash = ShotAt(scratch, "--window 540x960", 0.02);
    ASSERT_EQ(splash.width, 540);
    ExpectColour(splash, 10, 10, 0x141833, "the navy base");
    // The fade-in takes half a second, so at 0.55 the blocker should have just become opaque.
    const platform::app::RgbaImage covered = ShotAt(scratch, "--window 540x960", 0.55);
    ExpectColour(covered, 10, 10, 0x0b0e22, "the blocker, opaque");
    ExpectColour(covered, 270, 420, 0x0b0e22, "over the title too");
    // Two fades of half a second make one second, so at 1.6 both are over with time to spare.
    const platform::app::RgbaImage home = ShotAt(scratch, "--window 540x960", 1.6);
    // Uncovered: the home's green battle button, where the blocker was.
    const std::uint8_t* battle = home.At(395, 705);
    // The green channel is compared with the other two and not with a fixed colour, so the exact
    // shade of the button does not matter.
    EXPECT_GT(battle[1], 150);
    EXPECT_GT(battle[1], battle[0] + 40);
    EXPECT_GT(battle[1], battle[2] + 40);
}

// Without a window manager nobody resizes the window: the game must make it the screen's size
// itself, or only a corner of what it lays out is drawn.
TEST(ProgramWindowed, FullScreenDrawsTheWholeScreen) {
    if (!HasXvfb()) GTEST_SKIP() << "no Xvfb on this machine (scripts/install-deps installs it)";
    const Scratch scratch;
    const platform::app::RgbaImage shot = ShotAt(scratch, "--fullscreen", 1.6);
    // 1280 × 1024 pillarboxed to a 9:16 column.
    ASSERT_EQ(shot.width, 576);
    // The full height is used and the width follows: 1024 × 9 / 16 = 576.
    ASSERT_EQ(shot.height, 1024);
    // Drawn only in a corner, the rest of the column stays black.
    for (const auto& [x, y] :
         {std::pair{560, 1010}, std::pair{560, 500}, std::pair{300, 1010}, std::pair{20, 20}}) {
        const std::uint8_t* p = shot.At(x, y);
        // Black sums to 0, while even a dark colour like 0x141833 gives 20 + 24 + 51 = 95, so 40
        // parts drawn from undrawn.
        EXPECT_GT(p[0] + p[1] + p[2], 40) << "nothing drawn at " << x << "," << y;
    }
}
