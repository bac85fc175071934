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

int Usage() {
    std::fprintf(stderr,
                 "Usage: profile_kill_run [--kills N] [--max-delay-ms MS] [--seed N] "
                 "[--program PATH]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    qf::killrun::KillOptions options;
    options.kills = 10000;
    options.progress = &std::cout;
    std::filesystem::path program = QF_PROGRAM_PATH;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (flag == "--kills") {
            options.kills = std::atoi(value);
        } else if (flag == "--max-delay-ms") {
            options.maxDelayMs = std::atoi(value);
        } else if (flag == "--seed") {
            options.seed = static_cast<std::uint32_t>(std::strtoul(value, nullptr, 10));
        } else if (flag == "--program") {
            program = value;
        } else {
            return Usage();
        }
    }
    if (options.kills <= 0 || options.maxDelayMs <= 0) return Usage();

    const auto work =
        std::filesystem::temp_directory_path() / ("qf-kill-run-" + std::to_string(::getpid()));
    const qf::killrun::KillDriver driver = qf::killrun::ProfileBootDriver(program, work);
    const qf::killrun::KillReport report = qf::killrun::RunKills(program, driver, options);
    std::filesystem::remove_all(work);

    std::printf(
        "%d kills of %s (%s): %d left the profile as before the run, %d as after a whole "
        "run, %d in between; %d runs ended before their kill; %zu problems\n",
        report.kills, program.c_str(), driver.name.c_str(), report.asBefore, report.asAfter,
        report.between, report.endedByThemselves, report.problems.size());
    for (const std::string& p : report.problems) std::printf("  %s\n", p.c_str());
    return report.problems.empty() && report.kills == options.kills ? 0 : 1;
}
