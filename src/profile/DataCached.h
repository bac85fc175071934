#pragma once

namespace QuorvaneFighter::Scripts {

// Counters of the current run, never stored.
struct DataCached {
    int CountVictory = 0;
    int SeasonBattle = 0;
};

}  // namespace QuorvaneFighter::Scripts
