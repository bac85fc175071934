// The long kill run: kills the real program thousands of times while it changes the profile
// and reports how many kills it took and what each left behind. Not a timing benchmark; it
// lives here because it runs for many minutes (scripts/profile-kill-run).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "profile/KillHarness.h"

namespace {

// Exit code 2 marks a bad command line, apart from the 1 that main returns when a kill run fails.
int Usage() {
    std::fprintf(stderr,
                 "Usage: profile_kill_run [--kills N] [--max-delay-ms MS] [--seed N] "
                 "[--jobs N] [--program PATH]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    qf::killrun::KillOptions options;
    options.kills = 10000;
    options.progress = &std::cout;
    options.jobs = 4;
    std::filesystem::path program = QF_PROGRAM_PATH;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Each flag takes a value, so a last argument standing alone ends in the usage text, even
        // a known flag.
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (flag == "--kills") {
            // atoi gives 0 for text that is not a number, which the check after the loop turns
            // away.
            options.kills = std::atoi(value);
        } else if (flag == "--max-delay-ms") {
            options.maxDelayMs = std::atoi(value);
        } else if (flag == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        } else if (flag == "--jobs") {
            options.jobs = std::atoi(value);
        } else if (flag == "--program") {
            program = value;
        } else {
            return Usage();
        }
    }
    // The delay is optional: left unset it passes, but once given it must be above zero.
    if (options.kills <= 0 || options.jobs <= 0 || (options.maxDelayMs && *options.maxDelayMs <= 0))
        return Usage();

    // The process id keeps two runs on one machine out of each other's folders.
    const auto work =
        std::filesystem::temp_directory_path() / ("qf-kill-run-" + std::to_string(::getpid()));
    bool whole = true;
    for (int which = 0; which < 2; ++which) {
        // Each driver works in its own subfolder, "0" or "1", so the second never starts from what
        // the first left.
        const auto driverWork = work / std::to_string(which);
        const qf::killrun::KillDriver driver =
            which == 0 ? qf::killrun::ProfileBootDriver(program, driverWork)
                       : qf::killrun::SettingsTapDriver(program, driverWork);
        std::cout << driver.name << ":\n" << std::flush;
        const qf::killrun::KillReport report = qf::killrun::RunKills(program, driver, options);
        std::printf(
            "%d kills of %s (%s): %d left the profile as before the run, %d as after a whole "
            "run, %d in between, %d amid toggling; %d runs ended before their kill; %zu "
            "problems\n",
            report.kills, program.c_str(), driver.name.c_str(), report.asBefore, report.asAfter,
            report.between, report.amidToggling, report.endedByThemselves, report.problems.size());
        for (const std::string& p : report.problems) std::printf("  %s\n", p.c_str());
        // Pushes the figures out before the next driver's long run, even when stdout is a pipe or
        // a file.
        std::fflush(stdout);
        // One failed driver fails the whole run, though the other still gets its turn. With 10000
        // kills asked for, a report of 9999 fails even without problems. A driver with toggled
        // keys must also have caught at least one kill amid toggling, or that case went untested.
        whole = whole && report.problems.empty() && report.kills == options.kills &&
                (driver.toggledKeys.empty() || report.amidToggling > 0);
    }
    std::filesystem::remove_all(work);
    return whole ? 0 : 1;
}
