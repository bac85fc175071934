/*
 * Keeps an anchor pair, a tick count and the game seconds read at the same moment, and shows the
 * ticks plus the game seconds elapsed since. Set replaces both halves, Advance only the ticks.
 * ParseIsoDateTime yields the ticks of a civil time as written, which LocalToUtcTicks can turn
 * into UTC.
 */
#include "platform/clock/GameTimeClock.h"

#include <cmath>

#include "platform/clock/DateTime.h"

namespace platform::clock {

// gameSeconds is called before it is moved from because startSeconds_ is declared ahead of
// gameSeconds_; keep that member order.
GameTimeClock::GameTimeClock(std::int64_t utcTicks, std::function<double()> gameSeconds)
    : startTicks_(utcTicks), startSeconds_(gameSeconds()), gameSeconds_(std::move(gameSeconds)) {}

std::int64_t GameTimeClock::UtcNowTicks() const {
    const double elapsed = gameSeconds_() - startSeconds_;
    return startTicks_ + static_cast<std::int64_t>(std::llround(elapsed * kTicksPerSecond));
}

std::int64_t GameTimeClock::LocalOffsetTicks(std::int64_t utcTicks) const {
    return zone_.LocalOffsetTicks(utcTicks);
}

void GameTimeClock::Set(std::int64_t utcTicks) {
    startTicks_ = utcTicks;
    startSeconds_ = gameSeconds_();
}

void GameTimeClock::Advance(std::int64_t ticks) {
    startTicks_ += ticks;
}

namespace {
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    out = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        out = out * 10 + (text[i] - '0');
    }
    return true;
}
}  // namespace

std::optional<std::int64_t> ParseIsoDateTime(std::string_view text) {
    // 2026-01-15T08:30:00
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return std::nullopt;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length check above keeps these reads inside the text, since Digits checks no bounds.
    if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) ||
        !Digits(text, 11, 2, hour) || !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
        return std::nullopt;
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59)
        return std::nullopt;
    const DateTime date = DateTime::FromCivil(year, month, day, hour, minute, second);
    // A day past the month's end (02-30) would roll over into the next month.
    if (date.Year() != year || date.Month() != month || date.Day() != day) return std::nullopt;
    return date.ticks;
}

std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
    const SystemClock zone;
    // The offset depends on the instant; a second look settles it across a zone change.
    const std::int64_t guess = localTicks - zone.LocalOffsetTicks(localTicks);
    // With an offset of -5h turning to -4h at 07:00 UTC, local 04:00 first guesses 09:00 UTC, then
    // subtracts -4h and gives 08:00.
    return localTicks - zone.LocalOffsetTicks(guess);
}

}  // namespace platform::clock
