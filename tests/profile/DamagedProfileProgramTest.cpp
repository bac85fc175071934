// The real program started on a copy of a real profile that a player's bad luck (or the sqlite3
// tool) has changed: each case ends with the player's data intact or kept aside, a message that
// says what happened, and no crash.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/prefs/RawProfile.h"
#include "profile/KillHarness.h"

namespace qf::test {
namespace {

namespace fs = std::filesystem;
using killrun::Dump;
using killrun::ProgramResult;

// The closing brace of the outer object is left off here, so each check that compares against this
// text appends "}" itself.
const std::string kDefaultInventory =
    R"({"None":{"Id":-1,"Rank":0,"Level":1,"Ticket":0,"IsUnlocked":true})";

// Builds the form in which a dump holds a row: the type name in quotes, a space, then the value as
// JSON. Int(250) gives "int" 250 with the quotes kept.
std::string Int(long long v) {
    return "\"int\" " + std::to_string(v);
}
// Goes through the JSON library so that quotes inside stored text are escaped as they are in the
// dump; the inventory text is full of them.
std::string Text(const std::string& s) {
    return "\"string\" " + nlohmann::json(s).dump();
}
// The brackets balance, so with a matching head and tail the result is well-formed JSON and only
// its depth is wrong.
std::string Deep(const std::string& head, const std::string& tail) {
    return head + std::string(70000, '[') + std::string(70000, ']') + tail;
}

// The fallback cannot equal anything Int or Text returns, since both begin with a quote. A missing
// key therefore fails the comparison with a readable word.
std::string Value(const Dump& dump, const std::string& key) {
    auto it = dump.values.find(key);
    return it == dump.values.end() ? "(absent)" : it->second;
}

// A run as a player who may not write the folder: root writes anywhere, so it runs as nobody.
ProgramResult RunAsReader(const std::vector<std::string>& args) {
    if (::geteuid() != 0) return killrun::Run(QF_PROGRAM_PATH, args);
    // setpriv takes its own options first, then the program, then the program's arguments, so args
    // must be appended last. It refuses --regid without a choice about supplementary groups, and
    // clearing them also drops root's.
    std::vector<std::string> all = {"--reuid=65534", "--regid=65534", "--clear-groups",
                                    QF_PROGRAM_PATH};
    all.insert(all.end(), args.begin(), args.end());
    return killrun::Run("/usr/bin/setpriv", all);
}

struct Scene {
    fs::path dir;
    fs::path file;
};

// The table fills these members by position, so a new member in the middle shifts every row. The
// test calls damage and check without testing them, so a row that leaves either empty ends in
// std::bad_function_call.
struct DamageCase {
    const char* name;
    std::function<void(const Scene&)> damage;
    // Picks the branch of the test body: who runs the program, and what is held or forbidden while
    // it runs.
    enum { Normal, ReadOnlyFolder, HeldByAnotherProcess } situation = Normal;
    int exitCode = 0;
    const char* message = "";  // what the player is told
    std::function<void(const Scene&, const Dump& after)> check;
};
// gtest finds this by argument lookup when it prints a parameter; otherwise it would print the raw
// bytes of the struct.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

// The RawProfile is a temporary that ends with the statement, so it does not outlive the change
// and overlap the program run that follows.
void Put(const Scene& s, const std::string& sql) {
    RawProfile(s.file).Run(sql);
}

// Every case gets its own folder and its own freshly made profile, so damage done by one case
// cannot reach another.
class DamagedProfile : public ::testing::TestWithParam<DamageCase> {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X's in place, which is why the pattern is a modifiable string
        // and holds the real path afterwards.
        std::string pattern = (fs::temp_directory_path() / "qf-damaged-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        // Set only once the folder exists. If mkdtemp fails, TearDown still runs, finds an empty
        // path and removes nothing.
        scene_.dir = pattern;
        scene_.file = scene_.dir / "profile.sqlite3";
        // A real profile: the program's first start, then some progress.
        ASSERT_EQ(Start().exitCode, 0);
        // The second column is the type code: 0 dumps as int and 2 as string. These three rows are
        // the progress that later checks look for, above all the 250 gold.
        Put(scene_,
            "INSERT OR REPLACE INTO prefs VALUES ('pref_gold', 0, 250), "
            "('pref_index_stage', 0, 3), ('pref_weapon_right', 2, 'Sword001')");
    }
    // Entries can be deleted only from a folder that is writable, so the mode is put back before
    // the removal.
    void TearDown() override {
        ::chmod(scene_.dir.c_str(), 0755);
        // With an error code, a failed removal does not throw out of TearDown.
        std::error_code ec;
        fs::remove_all(scene_.dir, ec);
    }
    // Serves both for the first start in SetUp and for the start on the damaged profile, so the
    // two differ only in what is on disk.
    ProgramResult Start() {
        return killrun::Run(QF_PROGRAM_PATH, {"--headless", "--no-sound", "--quit-after", "0.2",
                                              "--data-dir", scene_.dir.string()});
    }
    Scene scene_;
};

TEST_P(DamagedProfile, EndsWithTheDataKeptAndAMessage) {
    const DamageCase& c = GetParam();
    c.damage(scene_);
    // Both snapshots are taken after the damage and before the program runs, so a difference later
    // is the program's doing.
    const std::string bytes = FileBytes(scene_.file);
    const std::set<std::string> files = FileNames(scene_.dir);

    ProgramResult run;
    Dump after;
    // When root runs the test, user 65534 is not the owner: 0755 lets it read and enter but not
    // write, while mkdtemp's own 0700 would shut it out. Any other user owns the folder and must
    // lose the write bit, hence 0555.
    if (c.situation == DamageCase::ReadOnlyFolder) {
        ::chmod(scene_.file.c_str(), 0444);
        ::chmod(scene_.dir.c_str(), ::geteuid() == 0 ? 0755 : 0555);
        run = RunAsReader(
            {"--headless", "--no-sound", "--quit-after", "0.2", "--data-dir", scene_.dir.string()});
        const ProgramResult dump =
            RunAsReader({"--dump-profile", "--data-dir", scene_.dir.string()});
        EXPECT_EQ(dump.exitCode, 0) << dump.err;
        EXPECT_NE(dump.out.find("\"key\":\"pref_gold\",\"type\":\"int\",\"value\":250"),
                  std::string::npos)
            << "the dump reads a read-only folder: " << dump.out << dump.err;
        // Compared after both the game run and the dump run, so neither may have written, and
        // before the folder becomes writable again.
        EXPECT_EQ(FileBytes(scene_.file), bytes) << "never written";
        EXPECT_EQ(FileNames(scene_.dir), files) << "nothing made beside it";
        ::chmod(scene_.dir.c_str(), 0755);
        after = killrun::DumpProfile(QF_PROGRAM_PATH, scene_.dir);
    } else if (c.situation == DamageCase::HeldByAnotherProcess) {
        {
            // The lock has to last for the whole of Start and end before the dump, which needs the
            // profile itself. The inner block sets both limits.
            RawProfile holder(scene_.file);
            holder.HoldExclusively();
            run = Start();
        }
        EXPECT_EQ(FileBytes(scene_.file), bytes) << "left as it is";
        after = killrun::DumpProfile(QF_PROGRAM_PATH, scene_.dir);
    } else {
        run = Start();
        after = killrun::DumpProfile(QF_PROGRAM_PATH, scene_.dir);
    }
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    // The message may come on either stream. The failure text is cut to 2000 characters so that a
    // long error output cannot flood the report.
    EXPECT_NE((run.out + run.err).find(c.message), std::string::npos)
        << "expected the player to read \"" << c.message << "\" in:\n"
        << run.err.substr(0, 2000);
    // Fatal, unlike the checks above, because c.check reads the dump's values and would only add
    // misleading failures without them.
    ASSERT_TRUE(after.ok) << after.error;
    c.check(scene_, after);
}

// Each text is about 140,000 characters. None contains a single quote, so the cases can paste it
// straight into an SQL literal.
const std::string kDeepInventory = Deep(R"({"None":{"Id":-1,"Rank":)", "}}");
const std::string kDeepCrates = Deep(R"([{"Type":1,"DueTime":)", "}]");
const std::string kDeepTutorial = Deep("[0,", "]");

// Shared by the three deep cases: the full text must be under the ".unreadable" key, the key
// itself must hold something short, and unrelated progress must survive. The longest default, four
// empty crates, dumps to about 260 characters, well under 400.
void KeptDeep(const Dump& after, const std::string& key, const std::string& deep) {
    EXPECT_EQ(Value(after, key + ".unreadable"), Text(deep));
    EXPECT_LT(Value(after, key).size(), 400u) << "the first-start value took the key";
    EXPECT_EQ(Value(after, "pref_gold"), Int(250));
}

// The last argument turns each row's name into the test's name, so names must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Program, DamagedProfile,
    ::testing::Values(
        DamageCase{"InventoryNestedSeventyThousandDeep",
                   [](const Scene& s) {
                       Put(s, "UPDATE prefs SET value = '" + kDeepInventory +
                                  "' WHERE key = 'pref_save_inventory'");
                   },
                   DamageCase::Normal, 0, "nested deeper than 64 levels",
                   [](const Scene&, const Dump& after) {
                       KeptDeep(after, "pref_save_inventory", kDeepInventory);
                       EXPECT_EQ(Value(after, "pref_save_inventory"),
                                 Text(kDefaultInventory + "}"));
                   }},
        DamageCase{"CrateListNestedSeventyThousandDeep",
                   [](const Scene& s) {
                       Put(s, "UPDATE prefs SET value = '" + kDeepCrates +
                                  "' WHERE key = 'pref_data_crates'");
                   },
                   DamageCase::Normal, 0, "nested deeper than 64 levels",
                   [](const Scene&, const Dump& after) {
                       KeptDeep(after, "pref_data_crates", kDeepCrates);
                   }},
        DamageCase{"TutorialNestedSeventyThousandDeep",
                   [](const Scene& s) {
                       Put(s, "UPDATE prefs SET value = '" + kDeepTutorial +
                                  "' WHERE key = 'pref_tutorial'");
                   },
                   DamageCase::Normal, 0, "nested deeper than 64 levels",
                   [](const Scene&, const Dump& after) {
                       KeptDeep(after, "pref_tutorial", kDeepTutorial);
                       EXPECT_EQ(Value(after, "pref_tutorial"), Text("[]"));
                   }},
        DamageCase{"GoldPastTheIntRange",
                   [](const Scene& s) {
                       // SQLite integers have 64 bits, so the row holds this number although it is
                       // far above 2147483647, the largest int.
                       Put(s, "UPDATE prefs SET value = 99999999999 WHERE key = 'pref_gold'");
                   },
                   DamageCase::Normal, 0, "outside the int range: 99999999999",
                   [](const Scene&, const Dump& after) {
                       // The number is kept aside as text, which holds it in full where an int row
                       // could not.
                       EXPECT_EQ(Value(after, "pref_gold.unreadable"), Text("99999999999"));
                       EXPECT_EQ(Value(after, "pref_index_stage"), Int(3));
                   }},
        DamageCase{"GemsStoredAsTextUnderTheIntType",
                   [](const Scene& s) {
                       // The type code says int while the value is text, so the row contradicts
                       // itself. Replacing works whether or not the first start wrote a gem row.
                       Put(s, "INSERT OR REPLACE INTO prefs VALUES ('pref_gem', 0, 'lots')");
                   },
                   DamageCase::Normal, 0, "Profile value 'pref_gem' cannot be read",
                   [](const Scene&, const Dump& after) {
                       EXPECT_EQ(Value(after, "pref_gem.unreadable"), Text("lots"));
                       EXPECT_EQ(Value(after, "pref_gold"), Int(250));
                   }},
        DamageCase{"InventoryRowOfAnUnknownType",
                   [](const Scene& s) {
                       // Only the type code is spoiled; the text stays the default. That is why
                       // both keys are expected to hold the same text: one is the copy, the other
                       // the new first-start value.
                       Put(s, "UPDATE prefs SET type = 9 WHERE key = 'pref_save_inventory'");
                   },
                   DamageCase::Normal, 0, "Profile value 'pref_save_inventory' cannot be read",
                   [](const Scene&, const Dump& after) {
                       EXPECT_EQ(Value(after, "pref_save_inventory.unreadable"),
                                 Text(kDefaultInventory + "}"));
                       EXPECT_EQ(Value(after, "pref_save_inventory"),
                                 Text(kDefaultInventory + "}"));
                   }},
        DamageCase{
            "NotADatabase",
            [](const Scene& s) {
                // The stream is a temporary, so the bytes are flushed and the file closed before
                // the program starts. They lack the header that opens every SQLite file.
                std::ofstream(s.file, std::ios::binary | std::ios::trunc)
                    << "the disk gave back these bytes instead";
            },
            DamageCase::Normal, 0, "and a new profile starts",
            [](const Scene& s, const Dump& after) {
                int aside = 0;
                for (const std::string& name : FileNames(s.dir)) {
                    // rfind with position 0 can match only at the start, so this is a prefix test.
                    // The rest of the name is left open.
                    if (name.rfind("profile.sqlite3.broken-", 0) != 0) continue;
                    ++aside;
                    EXPECT_EQ(FileBytes(s.dir / name), "the disk gave back these bytes instead");
                }
                // Exactly one: the start sets the file aside once, and the dump after it must not
                // do so again.
                EXPECT_EQ(aside, 1);
                EXPECT_EQ(Value(after, "pref_save_inventory"), Text(kDefaultInventory + "}"));
            }},
        DamageCase{"HeldByAnotherProcess", [](const Scene&) {}, DamageCase::HeldByAnotherProcess, 1,
                   "another copy of the game is using the profile",
                   [](const Scene& s, const Dump& after) {
                       EXPECT_EQ(Value(after, "pref_gold"), Int(250));
                       // A locked profile must not be taken for a damaged one and moved away.
                       for (const std::string& name : FileNames(s.dir))
                           EXPECT_EQ(name.find("broken"), std::string::npos) << name;
                   }},
        DamageCase{"ReadOnlyFolder", [](const Scene&) {}, DamageCase::ReadOnlyFolder, 0,
                   "progress will not be saved",
                   [](const Scene&, const Dump& after) {
                       EXPECT_EQ(Value(after, "pref_gold"), Int(250));
                       EXPECT_EQ(Value(after, "pref_weapon_right"), Text("Sword001"));
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qf::test
