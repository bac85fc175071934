// The rewards of a won battle through the real program, as a new player meets them: the crate
// collected into its slot, the spin, the unlock on a moved clock, the opening and its reward
// screen; what the screens and spins showed, read from the program's log, must add up to what
// the profile holds afterwards.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>

#include "platform/clock/DateTime.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/definitions/Const.h"
#include "screens/PopupDailyReward.h"

#include "support/ProgramRunner.h"
#include "RewardLedger.h"
#include "SeededProfile.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Const;
using QuorvaneFighter::Scripts::Definition::Enums::CrateType;
using QuorvaneFighter::Scripts::UI::PopupDailyReward;

const Const::CrateRewardPack& PackOf(int type) {
    return Const::PresetCrateData().at(static_cast<CrateType>(type));
}

// Runs start on a fixed day, `minutes` after ten in the morning, so crate timers are the runs'.
std::string ClockAt(int minutes) {
    return fmt::format("2027-03-01T{:02}:{:02}:00", 10 + minutes / 60, minutes % 60);
}

// From the home into the fight and through it with the keyboard; the first enemy goes down in
// six rounds of seed 1 (the controls are up 1.75 s after the intro's 1.5 s turn).
std::string WinFirstBattle() {
    std::string lines =
        "wait-until btnBattle\n"
        "wait 1.5\n"
        "tap PanelHome/btnBattle\n"
        "wait 4\n";
    for (int round = 0; round < 6; ++round) lines += "key J 0.3\nwait 0.6\nkey K 0.3\nwait 0.6\n";
    return lines;
}

// After the victory: the crate collected, the needle stopped for a video, which pays, and the
// home back with the crate locked in the first slot.
constexpr const char* kCollectAndSpin =
    "wait-until CrateContainer/btnCollect 8\n"
    "wait 0.5\n"
    "tap CrateContainer/btnCollect\n"
    "wait-until SpindleContainer/btnGetReward 8\n"
    "wait 0.5\n"
    "tap SpindleContainer/btnGetReward\n"
    "wait-until \"Rewarded Video\"\n"
    "wait 6\n"
    "tap \"Rewarded Video/ImgPanel/BtnClose\"\n"
    "wait-until btnBattle 8\n"
    "wait 1.5\n"
    "expect-active PanelCrate/SlotContainer/Slot_1/Location\n"
    "expect-active PanelCrate/SlotContainer/Slot_1/Lock\n"
    "quit\n";

// The locked crate of the first slot unlocked, waited for on a moved clock with its popup open
// (the first crate's guide holds taps elsewhere), opened, its reveal skipped to the summary,
// and the summary closed.
std::string UnlockWaitAndOpen(int type) {
    const Const::CrateRewardPack& pack = PackOf(type);
    return fmt::format(
        "wait-until PanelCrate/SlotContainer/Slot_1\n"
        "wait 3\n"
        "expect-text Slot_1/Lock/Strip/txtCountdown {}\n"
        "tap PanelCrate/SlotContainer/Slot_1\n"
        "wait 2\n"
        "tap PopupCrate/RootContainer/BtnUnlock\n"
        "wait 1\n"
        "expect-active Slot_1/Remaining\n"
        "clock +{}\n"
        "wait 1.2\n"
        "expect-active Slot_1/Success\n"
        "expect-inactive PopupCrate/RootContainer/BtnOpenImmediate\n"
        "tap PopupCrate/RootContainer/BtnOpen\n"
        "wait 1\n"
        "expect-active CanvasRewarded/CrateHolder/Crate\n"
        "tap CanvasRewarded/btnOpenImmediately\n"
        "wait 3\n"
        "expect-active CanvasRewarded/Summary\n"
        "tap CanvasRewarded/btnTapArea\n"
        "wait 1\n"
        "expect-active CanvasHome\n"
        "expect-active PanelCrate/SlotContainer/Slot_1/txtEmpty\n"
        "quit\n",
        pack.GetCountdownString(), static_cast<int>(pack.RequireDuration) + 1);
}

class RewardJourneyProgram : public ProgramFolderTest {
  protected:
    RewardJourneyProgram() : ProgramFolderTest("qf-journey-") {}

    std::string Data() const { return (dir_ / "data").string(); }

    // A new player back from the first battle's guided steps and the first loot box: the crate
    // guide is still to come. Today's reward is taken, so no popup of the home stands over
    // the row once the guide is through.
    void StartFreshProfile() {
        platform::prefs::PreferenceStore store;
        std::filesystem::create_directories(Data());
        ASSERT_TRUE(store.Open(Data()));
        store.SetString("pref_tutorial", kPastTheFirstLootBox);
        store.SetInt(PopupDailyReward::DAY_COUNT, 1);
        store.SetString(PopupDailyReward::LAST_TIME,
                        platform::clock::DateTime::FromCivil(2027, 3, 1, 9).ToString());
        ASSERT_TRUE(store.Save());
        store.Close();
    }

    ProgramRun Play(const std::string& script, int minutes, const std::string& extra = "") {
        const std::filesystem::path file = dir_ / "script.txt";
        std::ofstream(file) << script;
        return RunProgram(QF_PROGRAM_PATH, "--headless --data-dir " + Data() + " --clock " +
                                               ClockAt(minutes) + " --quit-after 120 --script " +
                                               file.string() + " " + extra + " 2>&1");
    }

    ProgramRun Autoplay(int seed, int minutes) {
        return RunProgram(QF_PROGRAM_PATH,
                          fmt::format("--headless --data-dir {} --clock {} --seed {} --autoplay 1 "
                                      "--quit-after 240 2>&1",
                                      Data(), ClockAt(minutes), seed));
    }

    std::string Dump() {
        return RunProgram(QF_PROGRAM_PATH, "--data-dir " + Data() + " --dump-profile 2>&1").output;
    }
};

// Every item whose record moved between the dumps received what the screens listed for it,
// and nothing moved that they did not list.
void ExpectFragmentsAsListed(const std::string& before, const std::string& after,
                             const Ledger& ledger) {
    const auto old = StoredItems(before);
    std::map<std::string, int> received;
    for (const auto& [item, record] : StoredItems(after)) {
        const auto found = old.find(item);
        const int got =
            FragmentsReceived(found == old.end() ? ItemRecord{} : found->second, record, item);
        if (got != 0) received[item] = got;
    }
    EXPECT_EQ(received, ledger.fragments) << after;
}

TEST_F(RewardJourneyProgram, AWonCrateIsSpunForUnlockedOpenedAndPaysWhatItsScreenShowed) {
    StartFreshProfile();
    const std::string fresh = Dump();

    const ProgramRun battle = Play(WinFirstBattle() + kCollectAndSpin, 0, "--seed 1 --ads fill");
    ASSERT_EQ(battle.exitCode, 0) << battle.output;
    const Ledger spin = ReadLedger(battle.output);
    ASSERT_EQ(spin.spins, 1) << battle.output;
    const std::string won = Dump();
    EXPECT_EQ(StoredInt(won, "pref_gold"), StoredInt(fresh, "pref_gold") + spin.spinGold) << won;
    EXPECT_GE(spin.spinGold, 2 * Const::GoldEarnedPerGame.first);
    EXPECT_LE(spin.spinGold, 5 * Const::GoldEarnedPerGame.second);
    const auto crates = StoredCrates(won);
    ASSERT_EQ(crates.size(), 4u) << won;
    ASSERT_GE(crates[0].type, 1) << "the first battle's crate waits in the first slot: " << won;
    EXPECT_FALSE(crates[0].unlocking);

    const ProgramRun open = Play(UnlockWaitAndOpen(crates[0].type), 10);
    ASSERT_EQ(open.exitCode, 0) << open.output;
    const Ledger shown = ReadLedger(open.output);
    ASSERT_EQ(shown.summaries, 1) << open.output;
    const Const::CrateRewardPack& pack = PackOf(crates[0].type);
    EXPECT_GE(shown.summaryGold, pack.Gold.first) << open.output;
    EXPECT_LE(shown.summaryGold, pack.Gold.second) << open.output;
    EXPECT_EQ(shown.summaryGems, 0) << "crates give no gems";

    const std::string opened = Dump();
    EXPECT_EQ(StoredCrates(opened)[0].type, 0) << opened;
    EXPECT_EQ(StoredInt(opened, "pref_gold"), StoredInt(won, "pref_gold") + shown.summaryGold);
    EXPECT_EQ(StoredInt(opened, "pref_gem"), StoredInt(won, "pref_gem"));
    ExpectFragmentsAsListed(won, opened, shown);
    EXPECT_NE(opened.find(R"("key":"pref_tutorial","type":"string","value":"[0,1,2,3,6,4,5]")"),
              std::string::npos)
        << "the first crate's guide is behind once it is unlocked and opened: " << opened;
}

// Ten victories of the bot, each crate opened as soon as its timer allows, between them runs
// that unlock and open it; a box stage offers its crate instead of storing one, and the bot
// declines it. Seeds that lose are passed over.
TEST_F(RewardJourneyProgram, TenVictoriesAndTheirCratesAddUpToWhatTheScreensAndSpinsShowed) {
    StartFreshProfile();
    const std::string fresh = Dump();
    Ledger ledger;
    int victories = 0, crates = 0, minutes = 0;
    for (int seed = 1; victories < 10 && seed <= 20; ++seed) {
        const ProgramRun battle = Autoplay(seed, minutes += 5);
        ASSERT_EQ(battle.exitCode, 0) << battle.output;
        ledger += ReadLedger(battle.output);
        if (battle.output.find(", victory,") == std::string::npos) continue;
        ++victories;
        const auto stored = StoredCrates(Dump());
        ASSERT_EQ(stored.size(), 4u);
        if (stored[0].type == 0) continue;
        const ProgramRun open = Play(UnlockWaitAndOpen(stored[0].type), minutes += 5);
        ASSERT_EQ(open.exitCode, 0) << "seed " << seed << ": " << open.output;
        const Ledger shown = ReadLedger(open.output);
        ASSERT_EQ(shown.summaries, 1) << open.output;
        ledger += shown;
        ++crates;
    }
    ASSERT_EQ(victories, 10);
    EXPECT_GE(crates, 7) << "only a phase's box stage stores no crate";
    EXPECT_EQ(ledger.spins, victories);

    const std::string after = Dump();
    EXPECT_EQ(StoredInt(after, "pref_gold"),
              StoredInt(fresh, "pref_gold") + ledger.spinGold + ledger.summaryGold);
    EXPECT_EQ(StoredInt(after, "pref_gem"), StoredInt(fresh, "pref_gem") + ledger.baseGems);
    EXPECT_EQ(ledger.summaryGems, 0);
    for (const StoredCrate& crate : StoredCrates(after)) EXPECT_EQ(crate.type, 0) << after;
    ExpectFragmentsAsListed(fresh, after, ledger);
}

}  // namespace
}  // namespace qf::test
