#pragma once
// Name tables for enumerations. Specialise EnumTraits<E> with `members`, the members in
// declaration order with their names:
//
//   template <> struct platform::EnumTraits<CrateType> {
//       static constexpr std::array<platform::EnumMember<CrateType>, 4> members{{
//           {CrateType::NONE, "NONE"}, {CrateType::BASIC, "BASIC"}, ...}};
//   };
//
// The listing order (ascending by the value read as unsigned, so -1 comes last) is what random
// member picks and preload tables walk.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

template <typename E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <typename E>
struct EnumTraits;

template <typename E, typename = void>
struct HasEnumTraits : std::false_type {};
template <typename E>
struct HasEnumTraits<E, std::void_t<decltype(EnumTraits<E>::members)>> : std::true_type {};

template <typename E>
constexpr auto EnumUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

template <typename E>
std::string_view EnumName(E value) {
    for (const auto& m : EnumTraits<E>::members) {
        if (m.value == value) return m.name;
    }
    return {};
}

// The name, or the number when the value has no member.
template <typename E>
std::string EnumToString(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(EnumUnderlying(value)) : std::string(name);
}

template <typename E>
std::optional<E> EnumParse(std::string_view name) {
    for (const auto& m : EnumTraits<E>::members) {
        if (m.name == name) return m.value;
    }
    return std::nullopt;
}

template <typename E>
bool EnumIsDefined(E value) {
    return !EnumName(value).empty();
}

template <typename E>
std::vector<E> EnumListing() {
    std::vector<E> out;
    for (const auto& m : EnumTraits<E>::members) out.push_back(m.value);
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::stable_sort(out.begin(), out.end(), [](E a, E b) {
        return static_cast<U>(EnumUnderlying(a)) < static_cast<U>(EnumUnderlying(b));
    });
    return out;
}

}  // namespace platform
