#pragma once
// Stored text that cannot be read is never silently replaced: it is logged and kept under its key
// with the ".unreadable" suffix before the first-start value takes its place.
#include <string>

namespace QuorvaneFighter::Scripts {

// Copies the text aside (to the first free ".unreadable", ".unreadable.2", ... key, or the one
// that already holds the same text) and logs which key and why.
void KeepUnreadable(const std::string& key, const std::string& text, const std::string& why);

}  // namespace QuorvaneFighter::Scripts
