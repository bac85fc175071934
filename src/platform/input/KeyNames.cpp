/*
 * One table, indexed by a key's number, serves both directions: a direct lookup for the name and a
 * linear search for the key.
 */
#include "platform/input/KeyNames.h"

#include <array>
#include <cctype>

namespace platform::input {
namespace {

// The order is that of Key: a new key needs its name at the same position, or the keys after it
// get the wrong text.
constexpr std::array<std::string_view, static_cast<int>(Key::Count)> kNames = {
    "Unknown", "Escape", "Return", "Backspace", "Delete", "Tab", "Space", "Left", "Right",
    "Up",      "Down",   "Home",   "End",       "A",      "D",   "S",     "W",    "Q",
    "E",       "F1",     "F2",     "F3",        "J",      "K",   "L",
};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values other than EOF, and a plain char can be
        // negative.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

std::string_view KeyName(Key key) {
    const int index = static_cast<int>(key);
    return index >= 0 && index < static_cast<int>(kNames.size()) ? kNames[index] : kNames[0];
}

std::optional<Key> KeyFromName(std::string_view name) {
    // Starts at 1, so the text "Unknown" gives nothing instead of Key::Unknown.
    for (int i = 1; i < static_cast<int>(kNames.size()); ++i) {
        if (SameIgnoringCase(kNames[i], name)) return static_cast<Key>(i);
    }
    // The desktop also calls the return key "Enter".
    if (SameIgnoringCase(name, "Enter")) return Key::Return;
    return std::nullopt;
}

}  // namespace platform::input
