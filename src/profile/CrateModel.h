#pragma once
// One crate slot: what it holds and when its unlock ends (a local time in the binary date form).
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

    bool operator==(const CrateModel&) const = default;

  private:
    platform::clock::TimeSpan Remaining() const;
};

}  // namespace QuorvaneFighter::Scripts::Models::Data
