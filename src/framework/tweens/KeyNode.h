#pragma once
// One node of a keyed animation: a value at a normalized time.
namespace BaseFeatures {

template <typename T>
struct KeyNode {
    KeyNode() = default;
    KeyNode(float time_, T value_) : time(time_), value(value_) {}

    float time = 0.0f;
    T value{};
};

}  // namespace BaseFeatures
