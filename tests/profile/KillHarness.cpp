/*
 * Starts a program on a prepared data folder, kills it after a random delay and compares the
 * profile left behind with two reference dumps. RunKills first records each kind's profile before
 * a run and after a whole one; its job threads then repeat prepare, fork, sleep, kill and check,
 * sharing the report and two counters under one mutex. Dumps come from the program's own
 * --dump-profile, so values are compared as JSON text. The driver builders at the end make the
 * starting profiles, and their work folder must stay in place until RunKills returns, because
 * `prepare` copies from it.
 */
#include "profile/KillHarness.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <mutex>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/ProfileFile.h"

namespace qf::killrun {
namespace {

namespace fs = std::filesystem;

// The pointers returned lead into `programText` and `args`, so both must outlive the execv call;
// that is why the caller supplies the string. The closing null is how execv finds the end of the
// list.
std::vector<char*> Argv(const fs::path& program, const std::vector<std::string>& args,
                        std::string& programText) {
    programText = program.string();
    std::vector<char*> argv{programText.data()};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// `args` is a copy, so the driver's own list stays as it was for the next run.
std::vector<std::string> WithDataDir(std::vector<std::string> args, const fs::path& dir) {
    args.push_back("--data-dir");
    args.push_back(dir.string());
    return args;
}

// Errors from the removal are dropped, but create_directories has no error code here and throws
// when the folder cannot be made.
void ClearFolder(const fs::path& dir) {
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir);
}

// A row as the sqlite3 tool would put it there, bound so that any text goes in unchanged.
void PutRow(sqlite3* db, const std::string& key, int type, const std::string* text,
            std::int64_t number = 0) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
                       -1, &s, nullptr);
    sqlite3_bind_text(s, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, type);
    // The type column and the stored value are chosen independently. ProfileBootDriver uses this
    // to make a row that contradicts itself: type 0, otherwise given with numbers, holding the
    // text "lots".
    if (text) {
        sqlite3_bind_text(s, 3, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_int64(s, 3, number);
    }
    sqlite3_step(s);
    sqlite3_finalize(s);
}

// Absence counts as a value: a key missing from the dump equals an empty optional, and differs
// from any text.
bool SameValue(const std::map<std::string, std::string>& dump, const std::string& key,
               const std::optional<std::string>& value) {
    auto it = dump.find(key);
    return it == dump.end() ? !value.has_value() : value && it->second == *value;
}

std::optional<std::string> ValueOf(const Dump& d, const std::string& key) {
    auto it = d.values.find(key);
    if (it == d.values.end()) return std::nullopt;
    return it->second;
}

// An absent value is never accepted, even for a toggled key: a switch may be found at either
// setting but must not vanish.
bool TakesOnValue(const KillDriver& driver, const std::string& key,
                  const std::optional<std::string>& value) {
    const auto toggled = driver.toggledKeys.find(key);
    return value && toggled != driver.toggledKeys.end() && toggled->second.contains(*value);
}

// Keeps problem messages readable: the nested inventory alone is over 140,000 characters long, of
// which 60 are shown.
std::string Short(const std::optional<std::string>& v) {
    if (!v) return "(absent)";
    return v->size() > 60 ? v->substr(0, 60) + "..." : *v;
}

}  // namespace

ProgramResult Run(const fs::path& program, const std::vector<std::string>& args) {
    int out[2], err[2];
    // The default result has exit code -1, which DumpProfile and RunKills treat as a failed run.
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    std::string programText;
    // Built before the fork because RunKills calls this from several threads. Another thread may
    // hold the heap's lock at the fork, and the child would inherit it locked with nobody to
    // release it, so the child must not allocate.
    std::vector<char*> argv = Argv(program, args, programText);
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the parent's exit handlers and buffered
        // output, which the child holds copies of, and 127 reaches the caller as an ordinary
        // nonzero exit code.
        _exit(127);
    }
    // The parent must give up its write ends, or the reads below would never see the end of the
    // output and the loop would not finish.
    close(out[1]);
    close(err[1]);
    ProgramResult result;
    // Both pipes are watched together. Reading one to its end first could deadlock once the
    // program filled the other and blocked on it.
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[65536];
    while (open > 0) {
        if (poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP can come without POLLIN when the writer has gone; the read then returns 0,
            // which closes that pipe below. poll skips an entry whose descriptor is -1, so a
            // finished pipe stays out of later rounds.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            const ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

Dump DumpProfile(const fs::path& program, const fs::path& dataDir) {
    Dump dump;
    std::error_code ec;
    // No file is a valid outcome, with an empty map: a kill may come before the program makes one.
    // Every key then compares as absent.
    if (!fs::exists(dataDir / platform::prefs::kProfileFileName, ec)) {
        dump.ok = true;
        dump.noProfile = true;
        return dump;
    }
    const ProgramResult run = Run(program, {"--dump-profile", "--data-dir", dataDir.string()});
    if (run.exitCode != 0) {
        dump.error = "--dump-profile exited with " + std::to_string(run.exitCode) + ": " + run.err;
        return dump;
    }
    std::istringstream lines(run.out);
    std::string line;
    while (std::getline(lines, line)) {
        // With exceptions turned off, bad JSON comes back as a discarded value, so a broken line
        // becomes an error text instead of a throw. The ordered type keeps object members in the
        // order they were printed.
        const auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.contains("key")) {
            dump.error =
                "--dump-profile printed a line that is not a record: " + line.substr(0, 80);
            return dump;
        }
        dump.values[parsed["key"].get<std::string>()] =
            DumpedValue(parsed["type"].get<std::string>(), parsed["value"].dump());
    }
    dump.ok = true;
    return dump;
}

// The type is part of the compared text, quotes included: type int with value 1 becomes "int" 1. A
// key that kept its value but changed its type therefore counts as different.
std::string DumpedValue(const std::string& type, const std::string& jsonValue) {
    return nlohmann::json(type).dump() + " " + jsonValue;
}

std::string IntegrityProblem(const fs::path& dataDir) {
    const fs::path file = dataDir / platform::prefs::kProfileFileName;
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    // `profile` is local, so it is gone before RunKills goes on to start the program on the same
    // file.
    platform::prefs::ProfileFile profile;
    std::string error;
    if (!profile.Open(file, true, error)) return "the profile does not open: " + error;
    return {};
}

KillReport RunKills(const fs::path& program, const KillDriver& driver, const KillOptions& options) {
    KillReport report;
    // The process id keeps two harnesses running at once out of each other's folders.
    const fs::path work = fs::temp_directory_path() / ("qf-kills-" + std::to_string(getpid()));
    const fs::path dir = work / "profile";

    // Each kind's profile before a run and after a whole one.
    std::vector<Dump> before(static_cast<std::size_t>(driver.kinds));
    std::vector<Dump> whole(static_cast<std::size_t>(driver.kinds));
    // Each kind gets one reference run in the same folder: dump, run to the end, dump again.
    // Without both dumps a killed profile has nothing to be measured against, so a failure in any
    // kind ends the whole run before the first kill.
    for (int kind = 0; kind < driver.kinds; ++kind) {
        ClearFolder(dir);
        driver.prepare(dir, kind);
        Dump& was = before[static_cast<std::size_t>(kind)];
        Dump& will = whole[static_cast<std::size_t>(kind)];
        was = DumpProfile(program, dir);
        const ProgramResult run = Run(program, WithDataDir(driver.wholeArgs, dir));
        will = DumpProfile(program, dir);
        if (!was.ok || !will.ok || run.exitCode != 0) {
            report.problems.push_back("kind " + std::to_string(kind) +
                                      " does not run whole: " + was.error + will.error + run.err);
        }
    }
    if (!report.problems.empty()) return report;

    // Each job kills in its own folder; the report is shared.
    std::mutex lock;
    int claimed = 0;  // kills under way or done
    // Kept apart from `claimed`, which goes down again when a run ends by itself. This one only
    // grows, so the kinds keep cycling: with 6 kinds, rounds 0 to 5 take kinds 0 to 5 and round 6
    // takes kind 0 again.
    int rounds = 0;
    auto job = [&](int index) {
        const fs::path jobDir = work / ("job-" + std::to_string(index));
        // Each job has its own generator, so no lock is needed for it and a job's sequence of
        // delays repeats for the same seed. With seed 2027, job 0 uses 2027 and job 1 uses 2028.
        std::mt19937 rng(options.seed + static_cast<std::uint32_t>(index));
        // Drawn in microseconds for a finer spread: a limit of 70 ms gives 0 to 70,000.
        std::uniform_int_distribution<int> delayUs(
            0, options.maxDelayMs.value_or(driver.maxDelayMs) * 1000);
        const std::vector<std::string> killedArgs = WithDataDir(driver.killedArgs, jobDir);
        for (;;) {
            int kind = 0;
            {
                std::lock_guard<std::mutex> hold(lock);
                // A kill is claimed before it starts, so parallel jobs cannot overshoot: with 999
                // of 1000 claimed, one job takes the last and the others return. The problem limit
                // stops new rounds only; those under way still report.
                if (claimed >= options.kills ||
                    static_cast<int>(report.problems.size()) >= options.maxProblems)
                    return;
                ++claimed;
                kind = rounds++ % driver.kinds;
            }
            ClearFolder(jobDir);
            driver.prepare(jobDir, kind);

            std::string programText;
            std::vector<char*> argv = Argv(program, killedArgs, programText);
            const pid_t child = fork();
            if (child == 0) {
                // A killed run never ends by itself: it must not outlive a stopped harness.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                const int devnull = open("/dev/null", O_WRONLY);
                dup2(devnull, 1);
                dup2(devnull, 2);
                execv(argv[0], argv.data());
                _exit(127);
            }
            // The delay runs from the fork, so it also covers loading the program; the shortest
            // ones may strike before its main code starts.
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
            kill(child, SIGKILL);
            int status = 0;
            waitpid(child, &status, 0);
            // The child stays a zombie until waitpid, so its process id cannot be reused and the
            // signal cannot hit a stranger. If it had already exited, the signal changed nothing
            // and the status shows a normal exit.
            if (!WIFSIGNALED(status)) {
                std::lock_guard<std::mutex> hold(lock);
                // The claim is handed back so that another round makes up for this one. The count
                // of such runs is capped, or a program that always finishes early would keep the
                // job looping forever.
                --claimed;
                if (++report.endedByThemselves > options.kills) {
                    report.problems.push_back("the program keeps ending before it is killed");
                    return;
                }
                continue;
            }

            std::vector<std::string> problems;
            const std::string problem = IntegrityProblem(jobDir);
            // A profile that fails the integrity check is not dumped. The default Dump has `ok`
            // false, which also keeps this kill out of the before, after and between counts.
            const Dump killed = problem.empty() ? DumpProfile(program, jobDir) : Dump{};
            bool asBefore = true, asAfter = true, amidToggling = false;
            if (!problem.empty()) {
                problems.push_back(problem);
            } else if (!killed.ok) {
                problems.push_back(killed.error);
            } else {
                // The keys of all three dumps are joined, so a key the kill lost and a key that
                // neither reference has are both checked.
                std::set<std::string> keys;
                const Dump& was = before[static_cast<std::size_t>(kind)];
                const Dump& will = whole[static_cast<std::size_t>(kind)];
                for (const Dump* d : {&was, &will, &killed})
                    for (const auto& [key, value] : d->values) keys.insert(key);
                for (const std::string& key : keys) {
                    // A key that the whole run leaves alone matches both sides and decides
                    // nothing. If a key was 250 before and 300 after, finding 250 clears `asAfter`
                    // for the whole profile; another key found at its new value clears `asBefore`,
                    // and the kill counts as between.
                    const bool b = SameValue(killed.values, key, ValueOf(was, key));
                    const bool a = SameValue(killed.values, key, ValueOf(will, key));
                    asBefore = asBefore && b;
                    asAfter = asAfter && a;
                    // If a switch is "int" 1 in both references and the kill finds "int" 0, it
                    // matches neither, but the toggled set contains it, so it is no problem.
                    if (!a && !b && TakesOnValue(driver, key, ValueOf(killed, key))) {
                        amidToggling = true;
                    } else if (!a && !b) {
                        problems.push_back("'" + key + "' holds " + Short(ValueOf(killed, key)) +
                                           ", neither " + Short(ValueOf(was, key)) + " nor " +
                                           Short(ValueOf(will, key)));
                    }
                }
            }

            // The lock is taken only now: the checks above used the job's own data and the
            // reference dumps, which no longer change once the jobs start.
            std::lock_guard<std::mutex> hold(lock);
            ++report.kills;
            const std::string where = "kill " + std::to_string(report.kills) + " (" + driver.name +
                                      ", kind " + std::to_string(kind) + "): ";
            for (const std::string& p : problems) report.problems.push_back(where + p);
            if (killed.ok) {
                // Counted on top of the three outcomes below. Such a kill has a key that matches
                // neither side, so it is also counted as between.
                if (amidToggling) ++report.amidToggling;
                // A kind whose whole run changes nothing counts as after.
                if (asAfter) {
                    ++report.asAfter;
                } else if (asBefore) {
                    ++report.asBefore;
                } else {
                    ++report.between;
                }
            }
            if (options.progress && report.kills % 1000 == 0)
                *options.progress << report.kills << " kills\n" << std::flush;
        }
    };
    std::vector<std::thread> jobs;
    for (int index = 0; index < std::max(1, options.jobs); ++index) jobs.emplace_back(job, index);
    // The jobs use this function's locals by reference, so all must finish before the folder is
    // removed and the report returned.
    for (std::thread& j : jobs) j.join();
    std::error_code ec;
    fs::remove_all(work, ec);
    return report;
}

KillDriver ProfileBootDriver(const fs::path& program, const fs::path& workDir) {
    // Kinds: 0 no profile yet; 1 a healthy profile with progress; 2 an inventory nested 70,000
    // deep; 3 gold past the int range and gems stored as text; 4 unreadable crates and tutorial;
    // 5 equipment naming no item (mended in memory, committed at the end of the first frame).
    constexpr int kKinds = 6;
    const fs::path first = workDir / "first";
    ClearFolder(first);
    // The program makes the first profile itself, so the table already exists and the edits below
    // only have to put rows into it.
    Run(program, {"--headless", "--no-sound", "--quit-after", "0.1", "--data-dir", first.string()});
    const fs::path firstFile = first / platform::prefs::kProfileFileName;
    for (int kind = 1; kind < kKinds; ++kind) {
        const fs::path dir = workDir / ("kind-" + std::to_string(kind));
        ClearFolder(dir);
        const fs::path file = dir / platform::prefs::kProfileFileName;
        fs::copy_file(firstFile, file);
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        // Shared by kinds 1 to 5. Rows written later replace these: kind 3 overwrites the gold of
        // 250 and kind 5 the sword.
        PutRow(db, "pref_gold", 0, nullptr, 250);
        PutRow(db, "pref_index_stage", 0, nullptr, 3);
        const std::string sword = "Sword001";
        PutRow(db, "pref_weapon_right", 2, &sword);
        if (kind == 2) {
            // The brackets balance, so the text is well-formed JSON and only its depth is unusual.
            const std::string deep = R"({"None":{"Id":-1,"Rank":)" + std::string(70000, '[') +
                                     std::string(70000, ']') + "}}";
            PutRow(db, "pref_save_inventory", 2, &deep);
        } else if (kind == 3) {
            const std::string lots = "lots";
            PutRow(db, "pref_gold", 0, nullptr, 99999999999);
            PutRow(db, "pref_gem", 0, &lots);
        } else if (kind == 4) {
            // Both texts are valid JSON of an unexpected shape: an object where a new profile has
            // an array of crates, and a list that mixes a number with a quoted one.
            const std::string crates = R"({"Type":1})", tutorial = R"([0,"1"])";
            PutRow(db, "pref_data_crates", 2, &crates);
            PutRow(db, "pref_tutorial", 2, &tutorial);
        } else if (kind == 5) {
            const std::string bogus = "Bogus", shield = "Shield 1";
            PutRow(db, "pref_weapon_right", 2, &bogus);
            PutRow(db, "pref_shield", 2, &shield);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    KillDriver driver;
    driver.name = "profile boot";
    driver.kinds = kKinds;
    // Headless runs with a time limit go as fast as they can: the limit must outlast any kill.
    driver.killedArgs = {"--headless", "--no-sound", "--quit-after", "86400"};
    driver.wholeArgs = {"--headless", "--no-sound", "--quit-after", "0.1"};
    // `workDir` is captured by value because the driver outlives this call. Kind 0 leaves the
    // folder empty; for the others copy_file throws if a profile is already there, so the folder
    // must be cleared first.
    driver.prepare = [workDir](const fs::path& dataDir, int kind) {
        if (kind == 0) return;
        fs::copy_file(
            workDir / ("kind-" + std::to_string(kind)) / platform::prefs::kProfileFileName,
            dataDir / platform::prefs::kProfileFileName);
    };
    return driver;
}

namespace {

// Opens the settings from the home and taps the two switches in turn, `taps` times in all. The
// gear is there before the home's fade has uncovered it, and a tap on the cover is lost.
void WriteTapScript(const fs::path& file, int taps, bool quit) {
    // Even taps go to the music and odd ones to the haptic switch: 1 tap changes the music alone,
    // and 40 give each switch 20, which brings both back to where they began. Without `quit` the
    // script does not end the program, as a run meant to be killed needs.
    std::ofstream out(file);
    out << "wait-until btnSetting\nwait 1.5\ntap btnSetting\nwait-until btnMusic\n";
    for (int tap = 0; tap < taps; ++tap)
        out << (tap % 2 == 0 ? "tap btnMusic\n" : "tap btnHaptic\n");
    if (quit) out << "quit\n";
}

}  // namespace

// The switches are tapped by a player back from the first battle and the first loot box, with no
// crate yet: neither the guide nor a popup stands over the home (a new player's guide would keep
// every tap but the battle button's).
void SeedReturningPlayer(const fs::path& dataDir) {
    fs::create_directories(dataDir);
    platform::prefs::PreferenceStore store;
    if (!store.Open(dataDir))
        throw std::runtime_error("cannot open a profile in " + dataDir.string());
    store.SetString("pref_tutorial", "[0,1,2,3,6]");
    store.Save();
    store.Close();
}

KillDriver SettingsTapDriver(const fs::path& program, const fs::path& workDir, int killedTaps,
                             int wholeTaps) {
    // Clears everything under `workDir`, so it has to come before the scripts and profiles are
    // written there.
    ClearFolder(workDir);
    const fs::path killedScript = workDir / "taps-killed.txt";
    const fs::path wholeScript = workDir / "taps-whole.txt";
    const fs::path musicOffScript = workDir / "music-off.txt";
    WriteTapScript(killedScript, killedTaps, false);
    WriteTapScript(wholeScript, wholeTaps, true);
    WriteTapScript(musicOffScript, 1, true);
    const fs::path returning = workDir / "returning";
    ClearFolder(returning);
    SeedReturningPlayer(returning);
    const fs::path musicOff = workDir / "music-off";
    ClearFolder(musicOff);
    // Seeded before the program runs on it, so that the single tap of the script reaches the music
    // switch.
    SeedReturningPlayer(musicOff);
    const ProgramResult made =
        Run(program, {"--headless", "--no-sound", "--script", musicOffScript.string(), "--data-dir",
                      musicOff.string()});
    if (made.exitCode != 0)
        throw std::runtime_error("the run that turns the music off failed: " + made.err);

    KillDriver driver;
    driver.name = "settings taps";
    driver.kinds = 2;
    driver.killedArgs = {"--headless", "--no-sound", "--script", killedScript.string()};
    driver.wholeArgs = {"--headless", "--no-sound", "--script", wholeScript.string()};
    // Kind 0 starts from the seeded returning player, and kind 1 from the same player after the
    // run that tapped the music switch once.
    driver.prepare = [returning, musicOff](const fs::path& dataDir, int kind) {
        fs::copy_file((kind == 0 ? returning : musicOff) / platform::prefs::kProfileFileName,
                      dataDir / platform::prefs::kProfileFileName);
    };
    // Built with DumpedValue so that the texts match those in a dump exactly, type included.
    const std::set<std::string> onOrOff{DumpedValue("int", "0"), DumpedValue("int", "1")};
    driver.toggledKeys = {{"pref_setting_music", onOrOff}, {"pref_setting_haptic", onOrOff}};
    // The home opens about 0.8 s after the start and the taps go on for some 2 s after that
    // (about half a millisecond a tap): roughly half the kills land before the taps.
    driver.maxDelayMs = 1600;
    return driver;
}

}  // namespace qf::killrun
