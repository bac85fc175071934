#pragma once
// Profiles written before a program runs, for checks that play a returning player rather than a
// new one (whose guide would keep every tap but the one it points at).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/clock/DateTime.h"
#include "platform/prefs/PreferenceStore.h"
#include "screens/PopupDailyReward.h"

namespace qf::test {

// Back from the first battle and the first loot box, with no crate yet: neither the guide nor a
// popup stands over the home.
inline constexpr const char* kPastTheFirstLootBox = "[0,1,2,3,6]";
// Every step behind: the home offers its own popups, so today's reward is taken as claimed.
inline constexpr const char* kTutorialDone = "[0,1,2,3,4,5,6]";

inline void SeedReturningPlayer(const std::filesystem::path& dataDir, const char* tutorial) {
    std::filesystem::create_directories(dataDir);
    platform::prefs::PreferenceStore store;
    ASSERT_TRUE(store.Open(dataDir));
    store.SetString("pref_tutorial", tutorial);
    if (std::string(tutorial) == kTutorialDone) {
        using QuorvaneFighter::Scripts::UI::PopupDailyReward;
        store.SetInt(PopupDailyReward::DAY_COUNT, 1);
        store.SetString(PopupDailyReward::LAST_TIME, platform::clock::DateTime::Now().ToString());
    }
    ASSERT_TRUE(store.Save());
    store.Close();
}

}  // namespace qf::test
