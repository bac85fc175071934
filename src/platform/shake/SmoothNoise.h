#pragma once
// Smooth 1-D gradient noise: continuous, with a continuous slope, about -1..1, 0 at whole
// numbers. Deterministic, so shakes replay the same in tests.
namespace platform::shake {

float SmoothNoise(float x);

}  // namespace platform::shake
