/*
 * Moves frames between RgbaImage, whose bytes run R, G, B, A from the top row down, and two
 * outside layouts: cairo's 32-bit pixels for PNG files and OpenGL's rows, which start at the
 * bottom. ReadBackBuffer gives an image that WritePng can store, and ReadPng brings a file back to
 * the same layout, so both can be compared byte by byte. The functions share no state, but
 * ReadBackBuffer needs a current GL context.
 */
#include "platform/app/Screenshot.h"

#include <cairo.h>
#include <epoxy/gl.h>

#include "platform/core/Log.h"

namespace platform::app {

bool WritePng(const std::filesystem::path& file, const RgbaImage& image) {
    if (image.Empty()) {
        Debug::LogError("Screenshot: nothing to write");
        return false;
    }
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo may pad its rows, so each one is found by the stride in bytes and not by width * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < image.width; ++x) {
            // With alpha fixed at 255, cairo's premultiplied colour equals the plain one: R 18, G
            // 52, B 86 becomes 0xff123456.
            const std::uint8_t* p = image.At(x, y);
            // Frames are opaque; the alpha of the back buffer is not meaningful.
            row[x] = 0xff000000u | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
        }
    }
    // Cairo has to be told that the pixels were changed behind its back before it reads the
    // surface again.
    cairo_surface_mark_dirty(surface);
    const cairo_status_t status = cairo_surface_write_to_png(surface, file.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        Debug::LogError("Screenshot: cannot write '" + file.string() +
                        "': " + cairo_status_to_string(status));
        return false;
    }
    return true;
}

RgbaImage ReadPng(const std::filesystem::path& file) {
    RgbaImage image;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(file.c_str());
    // On failure cairo returns a surface in an error state, not null. It is still destroyed, and
    // the caller gets an image whose Empty() is true.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Debug::LogError("Cannot read the image '" + file.string() + "'");
        cairo_surface_destroy(surface);
        return image;
    }
    image.width = cairo_image_surface_get_width(surface);
    image.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const cairo_format_t format = cairo_image_surface_get_format(surface);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t v = row[x];
            std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
            p[0] = (v >> 16) & 0xff;
            p[1] = (v >> 8) & 0xff;
            p[2] = v & 0xff;
            // The top byte of an RGB24 pixel is undefined in cairo, so opaque is filled in.
            p[3] = format == CAIRO_FORMAT_RGB24 ? 0xff : (v >> 24) & 0xff;
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

RgbaImage ReadBackBuffer(int x, int y, int width, int height) {
    RgbaImage image;
    image.width = width;
    image.height = height;
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.pixels.resize(bottomUp.size());
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int row = 0; row < height; ++row) {
        // Flips the rows: with height 3, image row 0 comes from GL row 2 and row 2 from GL row 0.
        std::copy_n(&bottomUp[(height - 1 - row) * rowBytes], rowBytes,
                    &image.pixels[row * rowBytes]);
    }
    return image;
}

}  // namespace platform::app
