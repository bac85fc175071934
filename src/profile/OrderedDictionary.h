#pragma once
// A small dictionary that keeps its entries in the order they were first added: the inventory is
// stored in that order, and it holds at most a few dozen records, so a list search is cheapest.
#include <cstddef>
#include <utility>
#include <vector>

namespace QuorvaneFighter::Scripts {

template <typename K, typename V>
class OrderedDictionary {
  public:
    bool ContainsKey(const K& key) const { return Find(key) != nullptr; }
    const V* Find(const K& key) const {
        for (const auto& e : entries_) {
            if (e.first == key) return &e.second;
        }
        return nullptr;
    }
    V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
    // Replaces in place, or appends a new key at the end.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
        } else {
            entries_.emplace_back(key, std::move(value));
        }
    }
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

  private:
    std::vector<std::pair<K, V>> entries_;
};

}  // namespace QuorvaneFighter::Scripts
