#include "platform/anim/CompiledClip.h"

#include <algorithm>

namespace platform::anim {
namespace {

Value Slope(const Value& from, const Value& to, float seconds) {
    Value out{};
    if (seconds <= 0.0f) return out;
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = (to[i] - from[i]) / seconds;
    return out;
}

}  // namespace

CompiledChannel CompileChannel(const Channel& channel, int binding) {
    CompiledChannel out;
    out.binding = binding;
    // An object is either shown or not: blending the flag would only hide a step somewhere.
    out.interpolation =
        channel.property == Property::Active ? Interpolation::Step : channel.interpolation;

    std::vector<Key> keys = channel.keys;
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    out.times.reserve(keys.size());
    out.values.reserve(keys.size());
    for (const Key& k : keys) {
        out.times.push_back(k.time);
        out.values.push_back(k.value);
    }
    if (out.interpolation != Interpolation::Curve) return out;

    // Inner keys take the mean of the slopes on either side (a cardinal spline that passes
    // through every key); the ends are flat so a clip eases in and out of its first and last pose.
    const std::size_t n = keys.size();
    out.tangents.assign(n, Value{});
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const Value before =
            Slope(out.values[i - 1], out.values[i], out.times[i] - out.times[i - 1]);
        const Value after =
            Slope(out.values[i], out.values[i + 1], out.times[i + 1] - out.times[i]);
        for (std::size_t c = 0; c < before.size(); ++c)
            out.tangents[i][c] = 0.5f * (before[c] + after[c]);
    }
    return out;
}

Value Sample(const CompiledChannel& channel, float time) {
    const std::vector<float>& times = channel.times;
    if (times.empty()) return Value{};
    if (time <= times.front()) return channel.values.front();
    if (time >= times.back()) return channel.values.back();

    // The first key after `time`; the segment runs from the key before it. Clips have a handful
    // of keys a channel, where a straight scan beats a binary search.
    std::size_t i1 = 1;
    if (times.size() <= 8) {
        while (times[i1] <= time) ++i1;
    } else {
        i1 = static_cast<std::size_t>(std::upper_bound(times.begin(), times.end(), time) -
                                      times.begin());
    }
    const std::size_t i0 = i1 - 1;
    const Value& v0 = channel.values[i0];
    const Value& v1 = channel.values[i1];
    const float span = times[i1] - times[i0];
    if (channel.interpolation == Interpolation::Step || span <= 0.0f) return v0;

    const float s = (time - times[i0]) / span;
    Value out{};
    if (channel.interpolation == Interpolation::Linear) {
        for (std::size_t c = 0; c < out.size(); ++c) out[c] = v0[c] + (v1[c] - v0[c]) * s;
        return out;
    }
    // Cubic Hermite over the segment.
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    const Value& m0 = channel.tangents[i0];
    const Value& m1 = channel.tangents[i1];
    for (std::size_t c = 0; c < out.size(); ++c)
        out[c] = h00 * v0[c] + h10 * span * m0[c] + h01 * v1[c] + h11 * span * m1[c];
    return out;
}

}  // namespace platform::anim
