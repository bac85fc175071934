#pragma once
// The persistent key-value store of the player's profile: int, float and string values by key.
// Reads come from memory; changes collect until the end of the frame (or `Save()`) and then go
// to `profile.sqlite3` in one transaction, so a crash loses at most the current frame and never
// leaves a half-written profile.
#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/prefs/PrefValue.h"
#include "platform/prefs/ProfileFile.h"

namespace platform::prefs {

class PreferenceStore {
  public:
    PreferenceStore() = default;
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // Opens or creates the profile in `dataDir`. A file that cannot be opened or is damaged is
    // moved aside under a timestamped name and a new profile starts; false only when no file
    // can be used at all (the store then keeps values in memory for this run).
    bool Open(const std::filesystem::path& dataDir);
    // Commits what is pending and closes the file.
    void Close();
    bool IsOpen() const { return file_.IsOpen(); }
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

    // Commits every pending change now; false (logged) when the file refused the write, in which
    // case the changes stay pending for the next commit.
    bool Save();
    std::size_t PendingCount() const { return pending_.size(); }
    const std::map<std::string, PrefValue>& Values() const { return values_; }

    // The store the game uses. Before `Open` it only keeps values in memory.
    static PreferenceStore& Current();

  private:
    void Set(const std::string& key, PrefValue value);
    bool TryOpen(std::string& error);
    void MoveAside(const std::string& why);

    std::filesystem::path path_;
    ProfileFile file_;
    std::map<std::string, PrefValue> values_;
    std::map<std::string, std::optional<PrefValue>> pending_;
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
