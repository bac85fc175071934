#pragma once
// A list of key-value pairs authored with the data that holds it. Keys need not be unique: the
// first pair in list order answers lookups.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace BaseFeatures {

template <typename TKey, typename TValue>
struct PseudoKeyValuePair {
    TKey key{};
    TValue value{};

    PseudoKeyValuePair() = default;
    PseudoKeyValuePair(TKey k, TValue v) : key(std::move(k)), value(std::move(v)) {}
    const TKey& Key() const { return key; }
    const TValue& Value() const { return value; }
};

template <typename TKey, typename TValue>
class PseudoDictionary {
  public:
    std::vector<PseudoKeyValuePair<TKey, TValue>> Entries;

    PseudoDictionary() = default;
    PseudoDictionary(std::initializer_list<PseudoKeyValuePair<TKey, TValue>> pairs)
        : Entries(pairs) {}

    int Count() const { return static_cast<int>(Entries.size()); }

    // The first matching value; a missing key is logged and yields the default value.
    TValue operator[](const TKey& index) const {
        for (const auto& pair : Entries) {
            if (pair.key == index) return pair.value;
        }
        platform::Debug::LogError("ArgumentOutOfRangeException: key not found in PseudoDictionary");
        return TValue{};
    }

    void Add(TKey key, TValue value) { Entries.emplace_back(std::move(key), std::move(value)); }

    void Remove(const TKey& key) {
        Entries.erase(std::remove_if(Entries.begin(), Entries.end(),
                                     [&](const auto& p) { return p.key == key; }),
                      Entries.end());
    }

    void Clear() { Entries.clear(); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        for (const auto& pair : Entries) {
            if (pair.key == key) {
                value = pair.value;
                return true;
            }
        }
        value = TValue{};
        return false;
    }
};

}  // namespace BaseFeatures
