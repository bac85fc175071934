#pragma once
// A frame photographed from a real program in a window under Xvfb, with Mesa's software GL: the
// screenshot tests' one way of running a program and reading back what it drew.
#include <filesystem>
#include <string>

#include "platform/app/Screenshot.h"

namespace qf::test {

struct Shot {
    platform::app::RgbaImage image;
    std::string skipReason;  // set when this machine cannot take the shot (no Xvfb)
    std::string failure;     // set when the program did not write its frame
};

// The scratch folder of the shot named `tag`; a program may keep its data there too.
std::filesystem::path ShotFolder(const std::string& tag);

// Runs `program` with `args` plus `--window WxH --screenshot F --at S` and reads the PNG back;
// `tag` names the scratch folder and the file.
Shot ShootProgram(const std::string& program, const std::string& args, int width, int height,
                  double at, const std::string& tag);

}  // namespace qf::test
