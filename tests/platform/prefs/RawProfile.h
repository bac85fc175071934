#pragma once
// Plain SQL on a profile file from outside the store, the way a player with the sqlite3 tool
// (or another process) would change or hold it.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace qf::test {

class RawProfile {
  public:
    explicit RawProfile(const std::filesystem::path& file) {
        const int rc = sqlite3_open_v2(file.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        EXPECT_EQ(rc, SQLITE_OK) << file;
    }
    ~RawProfile() { sqlite3_close_v2(db_); }
    RawProfile(const RawProfile&) = delete;
    RawProfile& operator=(const RawProfile&) = delete;

    // Runs `sql`; false (with the reason in `error`) when SQLite refused it.
    bool Exec(const std::string& sql, std::string* error = nullptr) {
        char* msg = nullptr;
        const bool ok = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &msg) == SQLITE_OK;
        if (!ok && error) *error = msg ? msg : "";
        sqlite3_free(msg);
        return ok;
    }
    void Run(const std::string& sql) {
        std::string error;
        EXPECT_TRUE(Exec(sql, &error)) << sql << ": " << error;
    }
    // Holds the whole file until destroyed, as a second copy of the game or the sqlite3 tool
    // with an exclusive transaction does.
    void HoldExclusively() {
        Run("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT 1 FROM prefs;");
    }
    // Holds the write lock (readers go on) until `Release`.
    void HoldWriteLock() { Run("BEGIN IMMEDIATE"); }
    void Release() { Run("ROLLBACK"); }

  private:
    sqlite3* db_ = nullptr;
};

// The bytes of a file, to show that something was left exactly as it was.
inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The names in a folder, to show that nothing was made or removed beside the profile.
inline std::set<std::string> FileNames(const std::filesystem::path& dir) {
    std::set<std::string> names;
    for (const auto& f : std::filesystem::directory_iterator(dir))
        names.insert(f.path().filename().string());
    return names;
}

}  // namespace qf::test
