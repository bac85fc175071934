#pragma once
// Kills the real program with SIGKILL at random moments while it changes the profile, and checks
// after each kill that the profile is whole: it passes the integrity check, `--dump-profile`
// reads it, and every key holds its value from before the run or from after a whole run.
//
// What makes the program change the profile is the driver's part: its arguments and the profile
// it starts from. The harness knows nothing of a particular driver.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace qf::killrun {

// What `--dump-profile` printed: each key with its type and value as the JSON text of the line.
struct Dump {
    bool ok = false;
    bool noProfile = false;  // there was no file at all (killed before it was made)
    std::map<std::string, std::string> values;
    std::string error;
};

struct ProgramResult {
    int exitCode = -1;  // -1 when it did not exit by itself
    std::string out;    // stdout
    std::string err;    // stderr
};

// Runs `program` with `args` to its end.
ProgramResult Run(const std::filesystem::path& program, const std::vector<std::string>& args);
Dump DumpProfile(const std::filesystem::path& program, const std::filesystem::path& dataDir);
// A value as `Dump::values` holds it, e.g. DumpedValue("int", "1").
std::string DumpedValue(const std::string& type, const std::string& jsonValue);
// Empty when the profile file in `dataDir` (if any) passes the integrity check.
std::string IntegrityProblem(const std::filesystem::path& dataDir);

struct KillDriver {
    std::string name;
    int kinds = 1;  // starting profiles the rounds cycle through
    // The program's arguments for a run that is killed and for a whole one (the data folder
    // is added to both).
    std::vector<std::string> killedArgs;
    std::vector<std::string> wholeArgs;
    // Puts the profile of `kind` into the empty folder `dataDir`.
    std::function<void(const std::filesystem::path& dataDir, int kind)> prepare;
    // Keys the program changes every frame or two, with the values each may hold between frames
    // (as `Dump::values` holds them). A kill may find such a key at any of these; every other key
    // must still hold its value from before the run or after a whole one.
    std::map<std::string, std::set<std::string>> toggledKeys;
    int maxDelayMs = 70;  // kills land uniformly in [0, maxDelayMs] after the start
};

struct KillReport {
    int kills = 0;
    int endedByThemselves = 0;  // runs that finished before the kill came (not counted as kills)
    int asBefore = 0;           // the kill came before the first change reached the file
    int asAfter = 0;            // ... after the last one
    int between = 0;            // ... in between: some changes in, some not
    // Kills that found a toggled key at a value it holds neither before nor after a whole run:
    // they landed while the program was toggling it.
    int amidToggling = 0;
    std::vector<std::string> problems;
};

struct KillOptions {
    int kills = 1000;
    std::optional<int> maxDelayMs;  // the driver's own when unset
    std::uint32_t seed = 2027;
    int jobs = 1;                      // kills under way at once, each in its own folder
    int maxProblems = 20;              // stop early after this many
    std::ostream* progress = nullptr;  // a line every 1000 kills
};

KillReport RunKills(const std::filesystem::path& program, const KillDriver& driver,
                    const KillOptions& options);

// The strongest real path that changes the profile today: the program's start on profiles that
// need mending (values kept aside, first-start values written, the equipment default committed
// at the end of the first frame), and on no profile at all.
KillDriver ProfileBootDriver(const std::filesystem::path& program,
                             const std::filesystem::path& workDir);

// A player in the home's settings panel tapping the music and vibration switches in turn, a tap
// every two frames: the killed run taps `killedTaps` times, a whole run `wholeTaps` (even, so
// each switch ends where it started) and quits. Kinds: 0 no profile yet; 1 a profile from an
// earlier run that turned the music off.
KillDriver SettingsTapDriver(const std::filesystem::path& program,
                             const std::filesystem::path& workDir, int killedTaps = 4000,
                             int wholeTaps = 40);

}  // namespace qf::killrun
