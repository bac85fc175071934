#pragma once
// PNG files of frames: writing what the GPU drew, reading one back (render checks).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::app {

struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA, rows from the top
    bool Empty() const { return width == 0 || height == 0; }
    const std::uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

// False with a logged reason on failure.
bool WritePng(const std::filesystem::path& file, const RgbaImage& image);
RgbaImage ReadPng(const std::filesystem::path& file);
// The current GL read buffer's rectangle as an image (rows from the top).
RgbaImage ReadBackBuffer(int x, int y, int width, int height);

}  // namespace platform::app
