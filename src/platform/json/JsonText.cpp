/*
 * Turns JSON values into text and back, and fills the fields of a record through Reader. Parse
 * checks the nesting on the raw text before it builds a value. A Reader then takes one member at a
 * time; its reads share the caller's error string, and once that holds text the remaining reads
 * give zero, false or empty. Messages quote values through Excerpt, so they stay short.
 */
#include "platform/json/JsonText.h"

#include <algorithm>

namespace platform::json {

std::string Write(const Json& value) {
    // Text the player's own data holds is kept as written; bad UTF-8 never aborts a save.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace {

// The deepest nesting of arrays and objects outside strings, counted without parsing, stopping
// once `limit` is passed.
std::size_t NestingDepth(std::string_view text, std::size_t limit) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so an escaped quote does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // With a limit of 64 the scan stops at the 65th open level, which is enough for Parse
            // to refuse the text.
            if (deepest > limit) break;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Reached only above zero, so a stray closing bracket can't wrap the unsigned count.
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // Backs up while the first byte left out continues a UTF-8 character. With maxBytes 2, "aéb"
    // would be cut inside the é, so cut drops to 1 and the result is "a...". The dots come on top
    // of maxBytes.
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string Quote(const Json& value) {
    return Excerpt(Write(value));
}

std::optional<Json> Parse(std::string_view text, std::string& error) {
    if (NestingDepth(text, kMaxNesting) > kMaxNesting) {
        error = "nested deeper than " + std::to_string(kMaxNesting) + " levels: " + Excerpt(text);
        return std::nullopt;
    }
    // The last argument turns exceptions off: bad text gives a discarded value instead.
    Json parsed = Json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) {
        error = "not valid JSON: " + Excerpt(text);
        return std::nullopt;
    }
    return parsed;
}

const Json* Reader::Member(const char* name) {
    if (!Ok()) return nullptr;
    auto it = object_.find(name);
    // An explicit null counts as missing, so it is no error.
    if (it == object_.end() || it->is_null()) return nullptr;
    return &*it;
}

std::int64_t Reader::Integer(const char* name, std::int64_t lo, std::int64_t hi) {
    const Json* m = Member(name);
    if (!m) return 0;
    // A number written as 5.0 is refused although it is whole; 3000000000 converts here but then
    // fails the upper bound of an int.
    const std::optional<std::int64_t> v = AsInteger<std::int64_t>(*m);
    if (!v || *v < lo || *v > hi) {
        Fail(std::string("member '") + name + "' is not an integer in range: " + Quote(*m));
        return 0;
    }
    return *v;
}

void Reader::Read(const char* name, bool& out) {
    // Reset first, so a missing or wrong member never leaves the caller's old value in place.
    out = false;
    const Json* m = Member(name);
    if (!m) return;
    if (!m->is_boolean())
        return Fail(std::string("member '") + name + "' is not a boolean: " + Quote(*m));
    out = m->get<bool>();
}

void Reader::Read(const char* name, float& out) {
    out = 0.0f;
    const Json* m = Member(name);
    if (!m) return;
    if (!m->is_number())
        return Fail(std::string("member '") + name + "' is not a number: " + Quote(*m));
    out = m->get<float>();
}

void Reader::Read(const char* name, std::string& out) {
    out.clear();
    const Json* m = Member(name);
    if (!m) return;
    if (!m->is_string())
        return Fail(std::string("member '") + name + "' is not a string: " + Quote(*m));
    out = m->get<std::string>();
}

}  // namespace platform::json
