#pragma once
// Every benchmark program links a replaced global allocator that counts heap allocations, so a
// benchmark can report how many a warm frame or call makes.

namespace qf::bench {

// Allocations made by this process so far.
long Allocations();

}  // namespace qf::bench
