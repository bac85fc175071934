#pragma once
// The wall clock: what the game reads as "now" for real-time timers. Injectable so that tests can
// set the date, move it forward or back, and change the time zone.
#include <cstdint>
#include <memory>

namespace platform::clock {

// Ticks are 100-nanosecond intervals since 0001-01-01 00:00:00.
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

class IClock {
  public:
    virtual ~IClock() = default;
    virtual std::int64_t UtcNowTicks() const = 0;
    // Offset of local time from UTC at the given UTC instant, in ticks.
    virtual std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const = 0;
};

// The system clock and zone.
class SystemClock final : public IClock {
  public:
    std::int64_t UtcNowTicks() const override;
    std::int64_t LocalOffsetTicks(std::int64_t utcTicks) const override;
};

// A clock that stands still until moved; for tests and scripted runs.
class ManualClock final : public IClock {
  public:
    ManualClock(std::int64_t utcTicks, std::int64_t offsetTicks)
        : now_(utcTicks), offset_(offsetTicks) {}
    std::int64_t UtcNowTicks() const override { return now_; }
    std::int64_t LocalOffsetTicks(std::int64_t) const override { return offset_; }
    void Set(std::int64_t utcTicks) { now_ = utcTicks; }
    void Advance(std::int64_t ticks) { now_ += ticks; }
    void SetOffset(std::int64_t offsetTicks) { offset_ = offsetTicks; }

  private:
    std::int64_t now_;
    std::int64_t offset_;
};

// The clock the game reads. Defaults to the system clock.
IClock& Current();
void SetCurrent(std::shared_ptr<IClock> clock);
void ResetToSystem();

}  // namespace platform::clock
