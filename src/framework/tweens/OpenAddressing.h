#pragma once
// The deletion both key tables use: linear probing over a power-of-two table, at most half full.
#include <cstddef>
#include <vector>

namespace BaseFeatures {

// Empties bucket `b` and shifts later buckets of its probe run back into the hole, so the runs
// stay whole without tombstones. `home(bucket)` is where a bucket's key hashes to, `empty(bucket)`
// whether a bucket is free; a default-made bucket is free.
template <typename Bucket, typename Home, typename Empty>
void EraseShifting(std::vector<Bucket>& table, std::size_t b, Home&& home, Empty&& empty) {
    const std::size_t mask = table.size() - 1;
    table[b] = Bucket{};
    for (std::size_t next = (b + 1) & mask; !empty(table[next]); next = (next + 1) & mask) {
        // An entry may move into the hole only if the hole lies on its probe path.
        const std::size_t at = home(table[next]);
        const bool reachable = ((next - at) & mask) >= ((next - b) & mask);
        if (!reachable) continue;
        table[b] = table[next];
        table[next] = Bucket{};
        b = next;
    }
}

}  // namespace BaseFeatures
