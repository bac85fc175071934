#pragma once
// The SQLite file under the profile: opening with the settings that keep it whole across a
// crash, checking it, reading every row and writing a batch in one transaction.
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/prefs/PrefValue.h"

struct sqlite3;

namespace platform::prefs {

inline constexpr const char* kProfileFileName = "profile.sqlite3";

class ProfileFile {
  public:
    ProfileFile() = default;
    ~ProfileFile();
    ProfileFile(const ProfileFile&) = delete;
    ProfileFile& operator=(const ProfileFile&) = delete;

    // Opens the file (creating it unless `readOnly`), checks its integrity and makes sure the
    // table exists. On failure `error` says why and the file is closed again.
    bool Open(const std::filesystem::path& file, bool readOnly, std::string& error);
    void Close();
    bool IsOpen() const { return db_ != nullptr; }

    // Every row; rows of an unknown type are skipped and named in `skipped`.
    bool ReadAll(std::map<std::string, PrefValue>& out, std::string& skipped,
                 std::string& error) const;
    // Writes (a value) or deletes (nothing) each key, all or none.
    bool Write(const std::map<std::string, std::optional<PrefValue>>& batch, std::string& error);

  private:
    bool Exec(const char* sql, std::string& error) const;
    sqlite3* db_ = nullptr;
};

}  // namespace platform::prefs
