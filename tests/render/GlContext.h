#pragma once
// A small real window with an OpenGL 3.3 context for renderer-level tests, and a way for a test
// to run itself again under Xvfb (Mesa's software GL) where that window can be had.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "GalleryFixture.h"

namespace qf::test {

inline constexpr const char* kGlChildFlag = "QF_GL_CONTEXT_CHILD";

// Whether this is the run under Xvfb, where the test body goes on.
inline bool InGlChild() {
    return std::getenv(kGlChildFlag) != nullptr;
}

// Runs the current test again under Xvfb and reports its outcome.
inline void RerunUnderXvfb() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string(info->test_suite_name()) + "." + info->name();
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const std::string command = std::string(kGlChildFlag) +
                                "=1 LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s \"-screen 0 "
                                "1280x1024x24\" '" +
                                self.string() + "' --gtest_filter=" + name;
    EXPECT_EQ(std::system(command.c_str()), 0) << "the run under Xvfb failed; its output is above";
}

struct Pixel {
    int r, g, b;
};

class GlContext {
  public:
    GlContext(int width, int height) : width_(width), height_(height) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        window_ = SDL_CreateWindow("renderer test", SDL_WINDOWPOS_UNDEFINED,
                                   SDL_WINDOWPOS_UNDEFINED, width, height, SDL_WINDOW_OPENGL);
        if (window_) context_ = SDL_GL_CreateContext(window_);
        if (context_) SDL_GL_MakeCurrent(window_, context_);
    }
    ~GlContext() {
        if (context_) SDL_GL_DeleteContext(context_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    bool Ok() const { return context_ != nullptr; }
    // Of the frame just drawn, origin bottom-left.
    Pixel At(int x, int y) const {
        std::uint8_t p[4] = {};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
        return {p[0], p[1], p[2]};
    }
    // The whole frame just drawn, RGBA rows from the bottom.
    std::vector<std::uint8_t> Frame() const {
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_ * height_) * 4);
        glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }
    int Width() const { return width_; }
    int Height() const { return height_; }

  private:
    int width_, height_;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace qf::test
