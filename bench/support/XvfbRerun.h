#pragma once
// For the benchmarks that draw with the real renderer: without a display the program runs itself
// again under Xvfb (Mesa's software GL), with the same arguments, and says so.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace qf::bench {

// Whether this run needs the rerun: no display, and not already the run under Xvfb.
inline bool NeedsXvfb(const char* childFlag) {
    const char* display = std::getenv("DISPLAY");
    return (!display || !*display) && !std::getenv(childFlag);
}

inline int RerunUnderXvfb(const char* program, const char* childFlag, int argc, char** argv) {
    std::fprintf(stderr, "%s: no display, running again under xvfb-run\n", program);
    std::string command = std::string(childFlag) +
                          "=1 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s \"-screen 0 1280x2000x24\"";
    std::error_code ec;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    for (int i = 0; i < argc; ++i) {
        std::string quoted = "'";
        for (const char c : std::string(i == 0 && !ec ? self.c_str() : argv[i]))
            quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += " " + quoted + "'";
    }
    return std::system(command.c_str()) == 0 ? 0 : 1;
}

// The whole main of such a benchmark.
inline int SoftwareGlBenchmarkMain(const char* program, const char* childFlag, int argc,
                                   char** argv) {
    if (NeedsXvfb(childFlag)) return RerunUnderXvfb(program, childFlag, argc, argv);
    // The number is about the software rasterizer, whatever GPU the desktop has.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace qf::bench
