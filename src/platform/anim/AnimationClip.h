#pragma once
// A clip as designers write it in code: keyed channels of named children and events at clip
// times. Everything is a plain aggregate, so a clip reads as a table:
//
//   Clip{.name = "Punch", .length = 0.5f,
//        .channels = {{.path = "Arm", .property = Property::LocalPosition,
//                      .keys = {{0.0f, {0, 0, 0}}, {0.2f, {0, 0, 0.4f}}, {0.5f, {0, 0, 0}}}}},
//        .events = {{0.2f, "MakeDamage", 1.0f}}}
#include <array>
#include <string>
#include <vector>

namespace platform::anim {

// Every member has a default, so a table names only what it sets (and the compiler does not
// ask for the rest).

// What a channel writes. Rotations are keyed as Euler degrees (the engine's Z, X, Y order) and
// interpolated per angle, so a key can turn further than half a circle.
enum class Property {
    LocalPosition = 0,
    LocalEulerAngles = 1,
    LocalScale = 2,
    MaterialColor = 3,  // RGBA of `materialProperty` on the object's mesh renderer
    MaterialFloat = 4,  // value[0] into `materialProperty`
    Active = 5,         // value[0] >= 0.5 is active; always stepped, never blended
};

enum class Interpolation {
    Linear = 0,
    Curve = 1,  // smooth cubic through the keys, flat at the first and last key
    Step = 2,   // holds each key until the next
};

struct Key {
    float time = 0.0f;  // seconds from the start of the clip
    std::array<float, 4> value{};
};

struct Channel {
    std::string path{};  // child path from the animator's object, "" for the object itself
    Property property = Property::LocalPosition;
    std::vector<Key> keys{};
    Interpolation interpolation = Interpolation::Linear;
    std::string materialProperty = "_Color";
};

// Calls `function` with `argument` on every component of the animator's object.
struct ClipEvent {
    float time = 0.0f;
    std::string function{};
    float argument = 0.0f;
};

struct Clip {
    std::string name{};
    float length = -1.0f;  // seconds; below 0 the last key or event decides
    bool loop = false;
    std::vector<Channel> channels{};
    std::vector<ClipEvent> events{};
};

}  // namespace platform::anim
