#pragma once
// One crate slot: what it holds and when its unlock ends (a local time in the binary date form).
// The binary form of a local time keeps the instant in UTC; all arithmetic on it is done there,
// since local wall time jumps by an hour at a daylight-saving change.
#include <cstdint>

#include "platform/clock/DateTime.h"
#include "profile/definitions/RewardEnums.h"

namespace QuorvaneFighter::Scripts::Models::Data {

class CrateModel {
  public:
    Definition::Enums::CrateType Type = Definition::Enums::CrateType::NONE;
    std::int64_t DueTime = 0;
    bool IsNew = false;
    bool IsUnlock = false;

    bool IsUnlocking() const;
    // The remaining time goes to `span` (untouched while no unlock was started).
    bool IsConfirmed(platform::clock::TimeSpan& span) const;
    CrateModel& SetEmpty();

    // `DueTime` of the instant `utcTicks`, flagged local as it is stored; and back.
    static std::int64_t DueTimeOfUtc(std::int64_t utcTicks);
    static std::int64_t UtcOfDueTime(std::int64_t dueTime);

    bool operator==(const CrateModel&) const = default;

  private:
    platform::clock::TimeSpan Remaining() const;
};

}  // namespace QuorvaneFighter::Scripts::Models::Data
