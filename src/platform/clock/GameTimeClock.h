#pragma once
// A wall clock that starts at a chosen moment and then runs with the game's own time, so a run
// that steps faster than real time (headless, scripted) sees its minutes pass at that speed.
// The time zone stays the system's.
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/clock/Clock.h"

namespace platform::clock {

class GameTimeClock final : public IClock {
  public:
    // `gameSeconds` reads the game's unscaled time; the clock shows `utcTicks` at its current
    // reading.
    GameTimeClock(std::int64_t utcTicks, std::function<double()> gameSeconds);

    std::int64_t UtcNowTicks() const override;
    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override;

    // From now on the clock runs on from this instant.
    void Set(std::int64_t utcTicks);
    void Advance(std::int64_t ticks);

  private:
    std::int64_t startTicks_;
    double startSeconds_;
    std::function<double()> gameSeconds_;
    SystemClock zone_;
};

// "YYYY-MM-DDTHH:MM:SS" as ticks of that civil time; nothing for text that is not a real date.
std::optional<std::int64_t> ParseIsoDateTime(std::string_view text);
// A local civil time of the system zone as the UTC instant it names.
std::int64_t LocalToUtcTicks(std::int64_t localTicks);

}  // namespace platform::clock
