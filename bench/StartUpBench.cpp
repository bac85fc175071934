// The game's start in a real window, process by process: from the moment the program is spawned
// to the first frame that shows the loading scene (goal: under 150 ms), and to the home screen
// taking input once the loading scene's two half-second fades are over (goal: within 200 ms of that
// 1 s). Needs a display: run it under `xvfb-run -a -s "-screen 0 1280x1024x24"` with
// LIBGL_ALWAYS_SOFTWARE=1 where there is no other.
//
// QF_COMPARE_PROGRAM=/path/to/another/quorvane-fighter starts that build too, in turn with this
// one, and reports its figures with the prefix "other_": neighbours' load on a shared machine
// then weighs on both alike.
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

// The milliseconds of the log line "<what> N ms after start".
std::optional<double> Milestone(const std::string& output, const std::string& what) {
    const std::size_t at = output.find(what + " ");
    if (at == std::string::npos) return std::nullopt;
    return std::strtod(output.c_str() + at + what.size() + 1, nullptr);
}

struct StartRun {
    std::optional<double> firstFrame;
    std::optional<double> homeReady;
    std::string output;
};

StartRun Start(const std::string& program, const std::filesystem::path& dataDir) {
    const std::string command = "QF_SPAWNED_AT=" + std::to_string(MonotonicNanoseconds()) + " '" +
                                program + "' --no-sound --window 540x960 --quit-after 1.8" +
                                " --data-dir '" + dataDir.string() + "' 2>&1";
    StartRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    pclose(pipe);
    run.firstFrame = Milestone(run.output, "First scene drawn");
    run.homeReady = Milestone(run.output, "Scene 'Main' uncovered");
    return run;
}

// Means and best runs of one program's starts.
struct StartFigures {
    double firstFrame = 0, homeReady = 0;
    // On a shared machine the mean carries the neighbours' load; the best run shows the floor.
    double bestFirstFrame = 0, bestHomeReady = 0;
    int runs = 0;

    void Add(const StartRun& run) {
        firstFrame += *run.firstFrame;
        homeReady += *run.homeReady;
        bestFirstFrame = runs == 0 ? *run.firstFrame : std::min(bestFirstFrame, *run.firstFrame);
        bestHomeReady = runs == 0 ? *run.homeReady : std::min(bestHomeReady, *run.homeReady);
        ++runs;
    }
    void Report(benchmark::State& state, const std::string& prefix) const {
        if (runs == 0) return;
        state.counters[prefix + "first_frame_ms"] = firstFrame / runs;
        state.counters[prefix + "home_ready_ms"] = homeReady / runs;
        // The loading scene fades in and out for half a second each; the rest is our start-up.
        state.counters[prefix + "home_over_fades_ms"] = homeReady / runs - 1000.0;
        state.counters[prefix + "best_first_frame_ms"] = bestFirstFrame;
        state.counters[prefix + "best_home_over_fades_ms"] = bestHomeReady - 1000.0;
    }
};

bool Reported(const StartRun& run, benchmark::State& state) {
    if (run.firstFrame && run.homeReady) return true;
    state.SkipWithError(("the program did not report its start:\n" + run.output).c_str());
    return false;
}

}  // namespace

static void BM_StartToFirstFrameAndHome(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("needs a display: run under xvfb-run -a");
        return;
    }
    const char* compare = std::getenv("QF_COMPARE_PROGRAM");
    const std::string other = compare ? compare : "";
    const auto folder = [](const char* which) {
        return std::filesystem::temp_directory_path() /
               ("qf-bench-start-" + std::string(which) + std::to_string(::getpid()));
    };
    const std::filesystem::path dataDir = folder(""), otherDataDir = folder("other-");
    StartFigures ours, theirs;
    for (auto _ : state) {
        const StartRun run = Start(QF_PROGRAM_PATH, dataDir);
        if (!Reported(run, state)) break;
        state.SetIterationTime(*run.homeReady / 1000.0);
        ours.Add(run);
        if (other.empty()) continue;
        const StartRun otherRun = Start(other, otherDataDir);
        if (!Reported(otherRun, state)) break;
        theirs.Add(otherRun);
    }
    std::filesystem::remove_all(dataDir);
    std::filesystem::remove_all(otherDataDir);
    ours.Report(state, "");
    theirs.Report(state, "other_");
}
// The first run of the machine also makes the profile; later ones open it, as a player's do.
BENCHMARK(BM_StartToFirstFrameAndHome)
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
