/*
 * The type tag says which of the three value fields counts; the factories fill that one and leave
 * the others zero or empty.
 */
#pragma once
// One stored preference: an int, a float or a string.
#include <string>
#include <string_view>

namespace platform::prefs {

enum class ValueType { Int = 0, Float = 1, String = 2 };

struct PrefValue {
    ValueType type = ValueType::Int;
    int i = 0;
    float f = 0.0f;
    std::string s;

    static PrefValue Int(int v) { return {ValueType::Int, v, 0.0f, {}}; }
    static PrefValue Float(float v) { return {ValueType::Float, 0, v, {}}; }
    static PrefValue String(std::string v) { return {ValueType::String, 0, 0.0f, std::move(v)}; }
    // Compares the tag and all the fields, so Int(1) and Float(1.0f) differ.
    bool operator==(const PrefValue&) const = default;
};

inline std::string_view TypeName(ValueType type) {
    switch (type) {
        case ValueType::Int:
            return "int";
        case ValueType::Float:
            return "float";
        case ValueType::String:
            return "string";
    }
    return "?";
}

}  // namespace platform::prefs
