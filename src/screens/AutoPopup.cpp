#include "screens/AutoPopup.h"

#include <tuple>

namespace QuorvaneFighter::Scripts::UI {

AutoPopup ChooseAutoPopup(const AutoPopupInputs& in) {
    if (in.dailyRewardDue) return AutoPopup::DailyReward;
    if (!in.isRated && in.indexStage <= kRatePromptLastStage &&
        in.countVictory >= kRatePromptVictories) {
        return AutoPopup::Rate;
    }
    return AutoPopup::None;
}

bool IsDailyRewardDue(int dayCount, std::string_view lastClaim,
                      const platform::clock::DateTime& now) {
    if (dayCount >= kDailyRewardDays) return false;
    const auto last = platform::clock::DateTime::Parse(lastClaim);
    if (!last) return true;
    // Whole calendar dates, so a clock put back to an earlier year with a later month does not
    // hand out a second claim.
    return std::make_tuple(now.Year(), now.Month(), now.Day()) >
           std::make_tuple(last->Year(), last->Month(), last->Day());
}

}  // namespace QuorvaneFighter::Scripts::UI
