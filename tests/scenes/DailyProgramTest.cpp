// The daily calendar and the rating prompt through the real program, as a player meets them once
// the tutorial is done: scripted runs headless on a set wall clock, the profile read back with
// --dump-profile after each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "support/ProgramRunner.h"
#include "platform/core/EnumTraits.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/sdk/StoreLink.h"
#include "profile/definitions/ItemEnums.h"
#include "screens/PopupDailyReward.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Definition::Enums::ItemIdentifier;
using QuorvaneFighter::Scripts::UI::PopupDailyReward;

constexpr const char* kTutorialFinished = "[0,1,2,3,4,5,6]";

// What the profile holds of one item's fragments.
struct Fragments {
    int ticket = 0;
    bool unlocked = false;
};

// The profile as --dump-profile prints it, one JSON line a key.
class Dump {
  public:
    explicit Dump(std::string text) : text_(std::move(text)) {}

    std::string Line(const std::string& key) const {
        const std::size_t at = text_.find("{\"key\":\"" + key + "\"");
        if (at == std::string::npos) return {};
        return text_.substr(at, text_.find('\n', at) - at);
    }
    bool Has(const std::string& key) const { return !Line(key).empty(); }
    // An absent int key reads as the game's default, 0.
    int Int(const std::string& key) const {
        std::smatch m;
        const std::string line = Line(key);
        if (!std::regex_search(line, m, std::regex(R"("value":(-?\d+))"))) return 0;
        return std::stoi(m[1]);
    }
    std::string String(const std::string& key) const {
        std::smatch m;
        const std::string line = Line(key);
        if (!std::regex_search(line, m, std::regex(R"re("value":"((?:[^"\\]|\\.)*)")re")))
            return {};
        return m[1];
    }
    // The inventory is JSON text inside the dump's JSON, so its quotes arrive escaped.
    Fragments Item(const std::string& name) const {
        const std::string inventory = Line("pref_save_inventory");
        const std::size_t at = inventory.find("\\\"" + name + "\\\":{");
        if (at == std::string::npos) return {};
        const std::string record = inventory.substr(at, inventory.find('}', at) - at);
        std::smatch ticket, unlocked;
        Fragments f;
        if (std::regex_search(record, ticket, std::regex(R"(\\"Ticket\\":(\d+))")))
            f.ticket = std::stoi(ticket[1]);
        if (std::regex_search(record, unlocked, std::regex(R"(\\"IsUnlocked\\":(true|false))")))
            f.unlocked = unlocked[1] == "true";
        return f;
    }
    const std::string& Text() const { return text_; }

  private:
    std::string text_;
};

// The designers' number of fragments that unlocks the item (the unlock spends them).
int FragmentsToUnlock(const std::string& item) {
    std::ifstream file(std::filesystem::path(QF_SOURCE_ASSET_DIR) / "items" / (item + ".json"));
    std::stringstream text;
    text << file.rdbuf();
    const std::string json = text.str();
    std::smatch m;
    if (!std::regex_search(json, m, std::regex(R"("FragmentsToUnlock"\s*:\s*(\d+))"))) return -1;
    return std::stoi(m[1]);
}

// Fragments of `item` that arrived between two dumps, counting those an unlock spent.
int FragmentsGained(const Dump& before, const Dump& after, const std::string& item) {
    const Fragments was = before.Item(item), is = after.Item(item);
    const int spent = is.unlocked && !was.unlocked ? FragmentsToUnlock(item) : 0;
    return is.ticket + spent - was.ticket;
}

class DailyProgram : public ProgramFolderTest {
  protected:
    DailyProgram() : ProgramFolderTest("qf-daily-") {}

    void Seed(const std::vector<std::pair<std::string, std::string>>& strings,
              const std::vector<std::pair<std::string, int>>& ints = {}) {
        std::filesystem::create_directories(dir_ / "data");
        platform::prefs::PreferenceStore store;
        ASSERT_TRUE(store.Open(dir_ / "data"));
        for (const auto& [key, value] : strings) store.SetString(key, value);
        for (const auto& [key, value] : ints) store.SetInt(key, value);
        ASSERT_TRUE(store.Save());
        store.Close();
    }

    ProgramRun PlayScript(const std::string& lines, const std::string& extraArgs,
                          double quitAfter = 60) {
        const std::filesystem::path script = dir_ / "script.txt";
        std::ofstream(script) << lines;
        return RunProgram(QF_PROGRAM_PATH, fmt::format("--headless --data-dir {} --quit-after {} "
                                                       "--script {} {} 2>&1",
                                                       (dir_ / "data").string(), quitAfter,
                                                       script.string(), extraArgs));
    }

    Dump DumpProfile() {
        return Dump(RunProgram(QF_PROGRAM_PATH,
                               "--data-dir " + (dir_ / "data").string() + " --dump-profile")
                        .output);
    }
};

// ---- the calendar -------------------------------------------------------------------------

// Claims the day that carries the claim-today mark (1 to 7) and closes the summary it opens.
std::string ClaimScript(int day) {
    std::string s = "wait-until DailyReward/Container/btnClaim\nwait 1.5\n";
    for (int d = 1; d <= PopupDailyReward::kDays; ++d) {
        s += fmt::format("{} DailyReward/Container/Day_{}/Collected\n",
                         d < day ? "expect-active" : "expect-inactive", d);
        s += fmt::format("{} DailyReward/Container/Day_{}/AvailableNow\n",
                         d == day ? "expect-active" : "expect-inactive", d);
    }
    return s +
           "tap DailyReward/Container/btnClaim\n"
           "wait 0.3\n"
           "expect-inactive DailyReward\n"
           "expect-active CanvasRewarded/Summary\n"
           "wait 1.5\n"
           "tap CanvasRewarded/btnTapArea\n"
           "wait 1\n"
           "expect-inactive CanvasRewarded/Summary\n"
           "expect-active CanvasHome\n"
           "expect-inactive DailyReward\n"
           "quit\n";
}

constexpr const char* kNoPopup =
    "wait-until btnBattle\n"
    "wait 2\n"
    "expect-active CanvasHome\n"
    "expect-inactive DailyReward\n"
    "expect-inactive PopupRate\n"
    "quit\n";

struct Series {
    std::string name;
    // Seven consecutive calendar days, one clock each; late and early hours alternate, so a claim
    // just before midnight is followed by one just after it.
    std::vector<std::string> clocks;
    std::string eighthDay;
};

void PrintTo(const Series& s, std::ostream* out) {
    *out << s.name;
}

class DailyCalendarSeries : public DailyProgram, public ::testing::WithParamInterface<Series> {};

TEST_P(DailyCalendarSeries, EachDayPaysItsPackageOnceAndTheEighthDayShowsNothing) {
    Seed({{"pref_tutorial", kTutorialFinished}});
    const Series& series = GetParam();
    ASSERT_EQ(series.clocks.size(), static_cast<std::size_t>(PopupDailyReward::kDays));
    Dump before = DumpProfile();
    for (int day = 1; day <= PopupDailyReward::kDays; ++day) {
        SCOPED_TRACE(fmt::format("day {} at {}", day, series.clocks[day - 1]));
        const std::string clock = "--clock " + series.clocks[day - 1];
        const ProgramRun claim = PlayScript(ClaimScript(day), clock);
        ASSERT_EQ(claim.exitCode, 0) << claim.output;

        const Dump after = DumpProfile();
        const PopupDailyReward::RewardDaily& package = PopupDailyReward::Packages()[day - 1];
        EXPECT_EQ(after.Int("pref_gold") - before.Int("pref_gold"), package.Gold);
        EXPECT_EQ(after.Int("pref_gem") - before.Int("pref_gem"), package.Gem);
        for (const ItemIdentifier item : {ItemIdentifier::Gun009, ItemIdentifier::Gun008}) {
            const std::string name = platform::EnumToString(item);
            EXPECT_EQ(FragmentsGained(before, after, name),
                      package.ItemKey == item ? package.Fragment : 0)
                << name << "\n"
                << after.Line("pref_save_inventory");
        }
        EXPECT_EQ(after.Int(PopupDailyReward::DAY_COUNT), day);
        // Stored as MM/dd/yyyy HH:mm:ss, the claim's own date.
        const std::string& iso = series.clocks[day - 1];
        EXPECT_EQ(after.String(PopupDailyReward::LAST_TIME).substr(0, 10),
                  iso.substr(5, 2) + "/" + iso.substr(8, 2) + "/" + iso.substr(0, 4));

        // Later the same day the home comes up without the calendar, and nothing is paid.
        const ProgramRun again = PlayScript(kNoPopup, "--clock " + iso.substr(0, 10) + "T23:59:30");
        ASSERT_EQ(again.exitCode, 0) << again.output;
        const Dump unchanged = DumpProfile();
        EXPECT_EQ(unchanged.Int("pref_gold"), after.Int("pref_gold"));
        EXPECT_EQ(unchanged.Int(PopupDailyReward::DAY_COUNT), day);
        before = unchanged;
    }
    const ProgramRun eighth = PlayScript(kNoPopup, "--clock " + series.eighthDay);
    EXPECT_EQ(eighth.exitCode, 0) << eighth.output;
    EXPECT_EQ(DumpProfile().Int(PopupDailyReward::DAY_COUNT), PopupDailyReward::kDays);
}

INSTANTIATE_TEST_SUITE_P(
    AcrossTheTurnOfAMonth, DailyCalendarSeries,
    ::testing::Values(Series{"IntoTheNewYear",
                             {"2026-12-29T23:58:00", "2026-12-30T00:00:05", "2026-12-31T23:58:00",
                              "2027-01-01T00:00:05", "2027-01-02T12:00:00", "2027-01-03T08:30:00",
                              "2027-01-04T19:45:00"},
                             "2027-01-05T10:00:00"},
                      Series{"FromJanuaryIntoFebruary",
                             {"2027-01-29T09:00:00", "2027-01-30T21:10:00", "2027-01-31T23:58:00",
                              "2027-02-01T00:00:05", "2027-02-02T13:00:00", "2027-02-03T07:15:00",
                              "2027-02-04T22:00:00"},
                             "2027-02-05T10:00:00"}),
    [](const ::testing::TestParamInfo<Series>& info) { return info.param.name; });

// A day missed is not counted: the next claim, days later, is the next day of the calendar.
TEST_F(DailyProgram, AfterMissedDaysTheNextClaimIsTheNextDayOfTheCalendar) {
    Seed({{"pref_tutorial", kTutorialFinished},
          {PopupDailyReward::LAST_TIME, "01/02/2027 10:00:00"}},
         {{PopupDailyReward::DAY_COUNT, 2}});
    const Dump before = DumpProfile();
    const ProgramRun run = PlayScript(ClaimScript(3), "--clock 2027-01-09T10:00:00");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Dump after = DumpProfile();
    EXPECT_EQ(after.Int("pref_gold"), before.Int("pref_gold"));
    EXPECT_EQ(FragmentsGained(before, after, "Gun009"), PopupDailyReward::Packages()[2].Fragment);
    EXPECT_EQ(after.Int(PopupDailyReward::DAY_COUNT), 3);
}

// ---- the rating prompt --------------------------------------------------------------------

// A seed under which the bot wins its first three battles from a new profile.
constexpr int kWinningSeed = 7;

// Rates with `stars` once the prompt is up (it opens with five lit) and submits.
std::string RateScript(int stars) {
    std::string s =
        "wait-until PopupRate/Container/btnSubmit 2700\n"
        "wait 1.5\n"
        "expect-active ContainStars/Star_5/StarActive\n";
    s += fmt::format("tap PopupRate/Container/ContainStars/Star_{}\n", stars);
    for (int k = 1; k <= 5; ++k) {
        s += fmt::format("{} ContainStars/Star_{}/StarActive\n",
                         k <= stars ? "expect-active" : "expect-inactive", k);
    }
    return s +
           "tap PopupRate/Container/btnSubmit\n"
           "wait 0.3\n"
           "expect-inactive PopupRate\n"
           "expect-active CanvasHome\n"
           "quit\n";
}

class RatingPrompt : public DailyProgram {
  protected:
    // The tutorial done and every calendar day claimed, so nothing else asks for the home first.
    void SetUp() override {
        DailyProgram::SetUp();
        Seed({{"pref_tutorial", kTutorialFinished}}, {{PopupDailyReward::DAY_COUNT, 7}});
    }

    // Three battles by the bot, then the script takes the home it comes back to.
    ProgramRun WinThreeThenPlay(const std::string& script) {
        const ProgramRun run = PlayScript(
            script, fmt::format("--autoplay 3 --seed {} --clock 2027-03-01T10:00:00", kWinningSeed),
            3000);
        for (int battle = 1; battle <= 3; ++battle) {
            EXPECT_TRUE(std::regex_search(
                run.output, std::regex(fmt::format("battle {}: [^\\n]*victory", battle))))
                << run.output;
        }
        return run;
    }
};

TEST_F(RatingPrompt, FiveStarsAfterThreeVictoriesOpenTheStorePageAndAreRemembered) {
    const ProgramRun run = WinThreeThenPlay(RateScript(5));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Store page (recorded, no window): " +
                              platform::sdk::StoreLink::PageLink()),
              std::string::npos)
        << run.output;
    EXPECT_EQ(DumpProfile().Int("pref_is_rated"), 1);
}

TEST_F(RatingPrompt, TwoStarsOpenNoStorePageButAreRememberedAsWell) {
    const ProgramRun run = WinThreeThenPlay(RateScript(2));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("Store page"), std::string::npos) << run.output;
    EXPECT_EQ(DumpProfile().Int("pref_is_rated"), 1);
}

// The wins are counted for one run of the game: a fresh start after them asks for nothing.
TEST_F(RatingPrompt, VictoriesOfAnEarlierRunDoNotBringThePrompt) {
    const ProgramRun battles = RunProgram(
        QF_PROGRAM_PATH, fmt::format("--headless --data-dir {} --autoplay 3 --seed {} 2>&1",
                                     (dir_ / "data").string(), kWinningSeed));
    ASSERT_EQ(battles.exitCode, 0) << battles.output;
    ASSERT_NE(battles.output.find("battle 3:"), std::string::npos) << battles.output;
    const ProgramRun next = PlayScript(kNoPopup, "--clock 2027-03-01T10:00:00");
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_FALSE(DumpProfile().Has("pref_is_rated"));
}

}  // namespace
}  // namespace qf::test
