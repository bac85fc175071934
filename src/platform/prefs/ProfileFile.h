#pragma once
// The SQLite file under the profile: opening with the settings that keep it whole across a
// crash, checking it, reading every row and writing a batch in one transaction.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PrefValue.h"

struct sqlite3;

namespace platform::prefs {

inline constexpr const char* kProfileFileName = "profile.sqlite3";

// Why an open failed. Only `Corrupt` means the bytes themselves are bad; the others leave a
// profile that may be perfectly healthy.
enum class OpenFailure {
    None,
    Corrupt,   // not a database, malformed, or the integrity check failed
    Locked,    // another process holds a lock longer than the open waits
    ReadOnly,  // the file or its folder cannot be written
    Other,     // cannot be opened at all (no permission to read, I/O error, ...)
};

// A row the store cannot read as one of its three types, with its value as text so that it
// can be kept aside. `why` says what was wrong with it.
struct OddRow {
    std::string key;
    std::string text;
    std::string why;
};

class ProfileFile {
  public:
    ProfileFile() = default;
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    // Opens the file (creating it unless `readOnly`), checks its integrity and makes sure the
    // table exists. On failure `error` says why, `Failure()` what kind of failure it was, and
    // the file is closed again. A read-only open creates no file next to the profile.
    bool Open(const std::filesystem::path& file, bool readOnly, std::string& error);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    bool IsReadOnly() const { return readOnly_; }
    OpenFailure Failure() const { return failure_; }

    // How long a statement waits for another process's lock before it gives up. Opening waits
    // a short while; frame commits must not stall the frame.
    void SetLockWait(int milliseconds);

    // Every row. Rows the store cannot read go to `odd` instead of `out`.
    bool ReadAll(std::map<std::string, PrefValue>& out, std::vector<OddRow>& odd,
                 std::string& error) const;
    // Writes (a value) or deletes (nothing) each key, all or none. `busy` tells a lock held by
    // someone else apart from a real failure.
    bool Write(const std::map<std::string, std::optional<PrefValue>>& batch, std::string& error,
               bool* busy = nullptr);

  private:
    bool OpenConnection(const std::filesystem::path& file, bool readOnly, std::string& error);
    bool OpenCopy(const std::filesystem::path& file, std::string& error);
    bool Check(std::string& error);
    bool Exec(const char* sql, std::string& error) const;
    OpenFailure Classify() const;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    OpenFailure failure_ = OpenFailure::None;
    std::filesystem::path copyDir_;  // a private copy being read, removed on Close
};

}  // namespace platform::prefs
