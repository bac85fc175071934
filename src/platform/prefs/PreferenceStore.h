#pragma once
// The persistent key-value store of the player's profile: int, float and string values by key.
// Reads come from memory; changes collect until the end of the frame (or `Save()`) and then go
// to `profile.sqlite3` in one transaction, so a crash loses at most the current frame and never
// leaves a half-written profile.
//
// Opening tells apart what can happen to a healthy profile from damage: only a damaged file is
// moved aside. A profile another process holds is left alone (`Access()` is `Locked`), one that
// cannot be written is played from without ever writing (`ReadOnly`).
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/prefs/PrefValue.h"
#include "platform/prefs/ProfileFile.h"

namespace platform::prefs {

// A value of an unreadable form is kept under its key with this suffix (".2", ".3", ... for
// further ones), so the first-start value can take the key without losing the old one.
inline constexpr const char* kUnreadableSuffix = ".unreadable";

enum class StoreAccess {
    Memory,    // no file: values live for this run only
    Writable,  // the normal case
    ReadOnly,  // read from the file, never written to it
    Locked,    // another process holds the file; nothing was read or written
};

class PreferenceStore {
  public:
    PreferenceStore() = default;
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens or creates the profile in `dataDir`. A damaged file is moved aside under a
    // timestamped (UTC) name and a new profile starts. True when a file backs the store, also
    // a read-only one; false when it is locked or no file can be used at all (the store then
    // keeps values in memory for this run).
    bool Open(const std::filesystem::path& dataDir);
    // Commits what is pending, waiting a while for a lock held elsewhere, and closes the file.
    void Close();
    bool IsOpen() const { return file_.IsOpen(); }
    StoreAccess Access() const { return access_; }
    const std::filesystem::path& FilePath() const { return path_; }

    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, int value) { Set(key, PrefValue::Int(value)); }
    void SetFloat(const std::string& key, float value) { Set(key, PrefValue::Float(value)); }
    void SetString(const std::string& key, std::string value) {
        Set(key, PrefValue::String(std::move(value)));
    }
    bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
    void DeleteKey(const std::string& key);
    // Sets `text` under the first free "<key>.unreadable" key, or finds one that already holds
    // exactly this text; returns that key.
    std::string KeepAside(const std::string& key, const std::string& text);

    // Commits every pending change now, without waiting for a lock held elsewhere; false when
    // the file refused the write (logged once), in which case the changes stay pending for the
    // next commit. A read-only or memory store never writes and returns false.
    bool Save();
    std::size_t PendingCount() const { return pending_.size(); }
    const std::map<std::string, PrefValue>& Values() const { return values_; }

    // The store the game uses. Before `Open` it only keeps values in memory.
    static PreferenceStore& Current();

  private:
    void Set(const std::string& key, PrefValue value);
    bool TryOpen(bool readOnly, std::string& error);
    bool OpenReadOnly(const std::string& whyNotWritable);
    bool LeaveLocked(const std::string& why);
    void KeepOddRows();
    void MoveAside(const std::string& why);

    std::filesystem::path path_;
    ProfileFile file_;
    std::map<std::string, PrefValue> values_;
    std::map<std::string, std::optional<PrefValue>> pending_;
    std::vector<OddRow> odd_;  // rows of the last open still to be kept aside
    StoreAccess access_ = StoreAccess::Memory;
    bool failing_ = false;  // the last commit failed: log again only after one succeeds
};

// Static forms over the current store, as game code calls them.
struct Prefs {
    static int GetInt(const std::string& key, int defaultValue = 0) {
        return PreferenceStore::Current().GetInt(key, defaultValue);
    }
    static float GetFloat(const std::string& key, float defaultValue = 0.0f) {
        return PreferenceStore::Current().GetFloat(key, defaultValue);
    }
    static std::string GetString(const std::string& key, const std::string& defaultValue = "") {
        return PreferenceStore::Current().GetString(key, defaultValue);
    }
    static void SetInt(const std::string& key, int value) {
        PreferenceStore::Current().SetInt(key, value);
    }
    static void SetFloat(const std::string& key, float value) {
        PreferenceStore::Current().SetFloat(key, value);
    }
    static void SetString(const std::string& key, std::string value) {
        PreferenceStore::Current().SetString(key, std::move(value));
    }
    static bool HasKey(const std::string& key) { return PreferenceStore::Current().HasKey(key); }
    static void DeleteKey(const std::string& key) { PreferenceStore::Current().DeleteKey(key); }
    static void Save() { PreferenceStore::Current().Save(); }
};

}  // namespace platform::prefs
