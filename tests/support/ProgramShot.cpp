/*
 * Runs a program on a virtual display through the shell and loads the PNG it writes. ShootProgram
 * returns early with skipReason when the display tools are missing, or with failure when the run
 * goes wrong, so the image is read only when both stay empty.
 */
#include "support/ProgramShot.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace qf::test {

// The process id keeps test processes running at once apart; within one process, equal tags share
// a folder.
std::filesystem::path ShotFolder(const std::string& tag) {
    return std::filesystem::temp_directory_path() /
           ("qf-" + tag + "-" + std::to_string(::getpid()));
}

Shot ShootProgram(const std::string& program, const std::string& args, int width, int height,
                  double at, const std::string& tag) {
    namespace fs = std::filesystem;
    Shot shot;
    if (std::system("command -v xvfb-run > /dev/null 2>&1 && command -v Xvfb > /dev/null 2>&1") !=
        0) {
        shot.skipReason = "no Xvfb on this machine (scripts/install-deps installs xvfb and xauth)";
        return shot;
    }
    const fs::path dir = ShotFolder(tag);
    fs::create_directories(dir);
    const fs::path png = dir / (tag + ".png");
    const std::string command =
        "LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s \"-screen 0 1280x1024x24\" '" + program + "' " +
        args + " --window " + std::to_string(width) + "x" + std::to_string(height) +
        " --screenshot '" + png.string() + "' --at " + std::to_string(at) + " > '" +
        (dir / "log.txt").string() + "' 2>&1";
    const int code = std::system(command.c_str());
    // A zero exit without a PNG also counts as failure. The folder is left in place so the log can
    // be read.
    if (code != 0 || !fs::exists(png)) {
        shot.failure = "the program exited with " + std::to_string(code) + "; see " +
                       (dir / "log.txt").string();
        return shot;
    }
    shot.image = platform::app::ReadPng(png);
    fs::remove_all(dir);
    return shot;
}

}  // namespace qf::test
