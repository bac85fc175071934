#include "platform/shake/SmoothNoise.h"

#include <cmath>
#include <cstdint>

namespace platform::shake {
namespace {

// A slope in -1..1 for each lattice point.
float Gradient(std::int32_t cell) {
    std::uint32_t h = static_cast<std::uint32_t>(cell) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xFFFFu) / 32767.5f - 1.0f;
}

}  // namespace

float SmoothNoise(float x) {
    const float cellStart = std::floor(x);
    const auto cell = static_cast<std::int32_t>(cellStart);
    const float f = x - cellStart;
    // Quintic fade: the blend and its first two derivatives are flat at the lattice.
    const float blend = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f);
    const float a = Gradient(cell) * f;
    const float b = Gradient(cell + 1) * (f - 1.0f);
    // A 1-D gradient noise peaks near 0.5; doubling brings it close to -1..1.
    return 2.0f * (a + (b - a) * blend);
}

}  // namespace platform::shake
