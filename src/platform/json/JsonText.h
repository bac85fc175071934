#pragma once
// How the profile writes and reads its JSON records: compact text, members in declaration order,
// every member written, enumerations as numbers (as dictionary keys: the member name), 64-bit
// integers exact. Reading is lenient about what is missing (zero or false) or unknown (ignored)
// and strict about what is there: a member of the wrong kind makes the whole text unreadable, so
// the caller can keep it aside instead of silently reading half of it.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/core/EnumTraits.h"

namespace platform::json {

using Json = nlohmann::ordered_json;

// Arrays and objects nested deeper than this are refused before parsing: stored records are two
// or three levels deep, and a stored value built to be deeper must not overflow the stack of
// whatever walks it (writing, quoting in an error text, comparing).
inline constexpr std::size_t kMaxNesting = 64;
// Error texts quote at most this many bytes of a value.
inline constexpr std::size_t kQuoteBytes = 80;

std::string Write(const Json& value);
// Nothing, with `error` set, when the text is not JSON or nests deeper than `kMaxNesting`.
std::optional<Json> Parse(std::string_view text, std::string& error);
// The start of `text`, at most `maxBytes` long and cut on a character boundary, with "..."
// when something was left out: for quoting stored values in messages.
std::string Excerpt(std::string_view text, std::size_t maxBytes = kQuoteBytes);
// A value as JSON text for an error message, bounded like `Excerpt`.
std::string Quote(const Json& value);

// One record being read; the first problem is kept in `error` and later reads are skipped.
class Reader {
  public:
    Reader(const Json& object, std::string& error) : object_(object), error_(error) {
        if (!object_.is_object()) Fail("expected an object");
    }
    bool Ok() const { return error_.empty(); }

    void Read(const char* name, int& out) {
        out = static_cast<int>(Integer(name, INT32_MIN, INT32_MAX));
    }
    void Read(const char* name, std::int64_t& out) {
        out = Integer(name, std::numeric_limits<std::int64_t>::min(),
                      std::numeric_limits<std::int64_t>::max());
    }
    void Read(const char* name, bool& out);
    void Read(const char* name, float& out);
    void Read(const char* name, std::string& out);
    template <typename E>
    void Read(const char* name, E& out) requires std::is_enum_v<E> {
        using U = std::underlying_type_t<E>;
        out = static_cast<E>(
            Integer(name, std::numeric_limits<U>::min(), std::numeric_limits<U>::max()));
    }

  private:
    std::int64_t Integer(const char* name, std::int64_t lo, std::int64_t hi);
    const Json* Member(const char* name);
    void Fail(const std::string& what) {
        if (error_.empty()) error_ = what;
    }

    const Json& object_;
    std::string& error_;
};

// An integer element of an array (or any lone value) in the range of T.
template <typename T>
std::optional<T> AsInteger(const Json& value) requires std::is_integral_v<T> {
    if (!value.is_number_integer()) return std::nullopt;
    using L = std::numeric_limits<T>;
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(L::max())) return std::nullopt;
        return static_cast<T>(u);
    }
    const auto v = value.get<std::int64_t>();
    if (v < static_cast<std::int64_t>(L::min()) || v > static_cast<std::int64_t>(L::max()))
        return std::nullopt;
    return static_cast<T>(v);
}

// Enumeration dictionary keys: the member name, or the decimal number of a value without one.
template <typename E>
std::string EnumKey(E value) {
    return EnumToString(value);
}

// A member name (exact case) or a decimal number; nothing for other text.
template <typename E>
std::optional<E> ParseEnumText(std::string_view text) {
    if (auto named = EnumParse<E>(text)) return named;
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    if (i == text.size()) return std::nullopt;
    std::int64_t v = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        v = v * 10 + (text[i] - '0');
        if (v > (std::int64_t{1} << 40)) return std::nullopt;
    }
    if (text[0] == '-') v = -v;
    using L = std::numeric_limits<std::underlying_type_t<E>>;
    if (v < static_cast<std::int64_t>(L::min()) || v > static_cast<std::int64_t>(L::max()))
        return std::nullopt;
    return static_cast<E>(v);
}

}  // namespace platform::json
