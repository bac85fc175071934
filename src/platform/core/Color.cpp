/*
 * Parses "#" text two hex digits at a time into float channels and writes the result only once the
 * whole text has proved valid.
 */
#include "platform/core/Color.h"

#include <cstring>

namespace platform {
namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::TryParseHtml(const char* text, Color& out) {
    if (!text || text[0] != '#') return false;
    const std::size_t n = std::strlen(text + 1);
    if (n != 6 && n != 8) return false;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < n / 2; ++i) {
        const int hi = Hex(text[1 + 2 * i]);
        const int lo = Hex(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return false;
        // "80" gives 8 * 16 + 0 = 128, so about 0.502; without a fourth pair alpha stays 1.
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace platform
