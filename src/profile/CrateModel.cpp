#include "profile/CrateModel.h"

namespace QuorvaneFighter::Scripts::Models::Data {

using platform::clock::DateTime;
using platform::clock::TimeSpan;

TimeSpan CrateModel::Remaining() const {
    return DateTime::FromBinary(DueTime) - DateTime::Now();
}

bool CrateModel::IsUnlocking() const {
    return IsUnlock && Remaining().TotalSeconds() > 0;
}

bool CrateModel::IsConfirmed(TimeSpan& span) const {
    if (!IsUnlock) return false;
    span = Remaining();
    return span.TotalSeconds() <= 0;
}

CrateModel& CrateModel::SetEmpty() {
    Type = Definition::Enums::CrateType::NONE;
    DueTime = 0;
    IsNew = false;
    IsUnlock = false;
    return *this;
}

}  // namespace QuorvaneFighter::Scripts::Models::Data
