#pragma once
// Which popup opens by itself when the home comes up: the daily reward when a day is due, else
// the rating prompt after a few wins early in the game, else none.
#include <string_view>

#include "platform/clock/DateTime.h"

namespace QuorvaneFighter::Scripts::UI {

enum class AutoPopup : int { None = 0, DailyReward = 1, Rate = 2 };

struct AutoPopupInputs {
    bool dailyRewardDue = false;
    bool isRated = false;
    int indexStage = 0;
    int countVictory = 0;  // wins counted in this run
};

inline constexpr int kRatePromptLastStage = 14;
inline constexpr int kRatePromptVictories = 3;

AutoPopup ChooseAutoPopup(const AutoPopupInputs& in);

// The daily reward calendar: seven claims, at most one per calendar day. `lastClaim` is the
// stored text of the last claim, empty when there was none.
inline constexpr int kDailyRewardDays = 7;
bool IsDailyRewardDue(int dayCount, std::string_view lastClaim,
                      const platform::clock::DateTime& now);

}  // namespace QuorvaneFighter::Scripts::UI
