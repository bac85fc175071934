#pragma once
// A clip ready to sample: keys sorted into flat arrays, curve tangents worked out once, each
// channel pointing at the animator's binding slot it writes, events sorted by time.
#include <array>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace platform::anim {

using Value = std::array<float, 4>;

struct CompiledChannel {
    int binding = -1;  // slot in the controller's binding table
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::vector<Value> values;
    std::vector<Value> tangents;  // per key, units per second; only for curves
};

struct CompiledClip {
    std::string name;
    float length = 0.0f;
    bool loop = false;
    std::vector<CompiledChannel> channels;
    std::vector<ClipEvent> events;  // by time, all within [0, length]
};

// The value of a channel at `time` seconds into the clip; before the first key the first value,
// after the last key the last.
Value Sample(const CompiledChannel& channel, float time);

// Sorts the keys, works out the tangents of a curve and drops nothing: empty channels are
// filtered out by the controller before this.
CompiledChannel CompileChannel(const Channel& channel, int binding);

}  // namespace platform::anim
