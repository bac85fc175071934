#include "platform/prefs/PreferenceStore.h"

#include <unistd.h>

#include <cstdio>

#include "platform/clock/DateTime.h"
#include "platform/core/Log.h"
#include "platform/json/JsonText.h"

namespace platform::prefs {
namespace {

// A frame's commit takes the lock only if it is free at once (give or take a moment), so a
// profile held by another process never stalls the frame loop; the changes wait in memory.
constexpr int kFrameLockWaitMs = 2;
// At exit nothing comes after: wait for the lock as long as a player would.
constexpr int kExitLockWaitMs = 10000;

bool Writable(const std::filesystem::path& path) {
    return ::access(path.c_str(), W_OK) == 0;
}

}  // namespace

PreferenceStore::~PreferenceStore() {
    Close();
}

PreferenceStore& PreferenceStore::Current() {
    static PreferenceStore store;
    return store;
}

bool PreferenceStore::Open(const std::filesystem::path& dataDir) {
    Close();
    values_.clear();
    pending_.clear();
    failing_ = false;
    access_ = StoreAccess::Memory;
    path_ = dataDir / kProfileFileName;
    std::error_code ec;
    const bool exists = std::filesystem::exists(path_, ec);
    // Checked up front because SQLite would otherwise fall back to reading by itself, or fail
    // for want of its lock files in a read-only folder.
    if (exists && (!Writable(path_) || !Writable(dataDir)))
        return OpenReadOnly(Writable(path_) ? "its folder is write-protected"
                                            : "the file is write-protected");

    std::string error;
    if (TryOpen(false, error)) return true;
    switch (file_.Failure()) {
        case OpenFailure::Locked:
            return LeaveLocked(error);
        case OpenFailure::Corrupt:
            MoveAside(error);
            values_.clear();
            if (TryOpen(false, error)) return true;
            break;
        case OpenFailure::ReadOnly:
        case OpenFailure::Other:
        case OpenFailure::None:
            if (exists) return OpenReadOnly(error);
            break;
    }
    Debug::LogError("Profile '" + path_.string() + "' cannot be created (" + error +
                    "); progress of this run is kept in memory only");
    return false;
}

bool PreferenceStore::TryOpen(bool readOnly, std::string& error) {
    odd_.clear();
    if (!file_.Open(path_, readOnly, error)) return false;
    if (!file_.ReadAll(values_, odd_, error)) {
        file_.Close();
        values_.clear();
        return false;
    }
    file_.SetLockWait(kFrameLockWaitMs);
    access_ = readOnly ? StoreAccess::ReadOnly : StoreAccess::Writable;
    if (!readOnly) KeepOddRows();
    return true;
}

bool PreferenceStore::OpenReadOnly(const std::string& whyNotWritable) {
    std::string error;
    if (TryOpen(true, error)) {
        Debug::LogWarning("Profile '" + path_.string() + "' cannot be written (" + whyNotWritable +
                          "); the game plays from it, but progress will not be saved");
        KeepOddRows();
        return true;
    }
    if (file_.Failure() == OpenFailure::Locked) return LeaveLocked(error);
    // Neither readable nor writable, or damaged where it cannot be moved aside: it stays as it
    // is for the player (or a backup) to rescue.
    Debug::LogError("Profile '" + path_.string() + "' cannot be read (" + error +
                    ") nor written (" + whyNotWritable +
                    "); it is left as it is and progress of this run is kept in memory only");
    return false;
}

bool PreferenceStore::LeaveLocked(const std::string& why) {
    access_ = StoreAccess::Locked;
    Debug::LogError("Profile '" + path_.string() + "' is in use by another copy of the game (" +
                    why + "); it is left as it is");
    return false;
}

void PreferenceStore::KeepOddRows() {
    for (const OddRow& row : odd_) {
        const std::string aside = KeepAside(row.key, row.text);
        Debug::LogWarning("Profile value '" + row.key + "' cannot be read (" + row.why + ": " +
                          json::Excerpt(row.text) + "); it is kept as '" + aside +
                          "' and the key reads as missing");
    }
    // Kept in the file before anything of the game can write over the key.
    if (!odd_.empty()) Save();
    odd_.clear();
}

std::string PreferenceStore::KeepAside(const std::string& key, const std::string& text) {
    const std::string base = key + kUnreadableSuffix;
    std::string aside = base;
    for (int n = 2; HasKey(aside); ++n) {
        const PrefValue& held = values_.at(aside);
        if (held.type == ValueType::String && held.s == text) return aside;
        aside = base + "." + std::to_string(n);
    }
    SetString(aside, text);
    return aside;
}

void PreferenceStore::MoveAside(const std::string& why) {
    // Nothing of a player's profile is deleted: the damaged file (and its journal) keeps its
    // bytes under a new name next to the new profile. UTC, so that the names sort in the order
    // the files were set aside whatever the time zone did in between.
    const std::string stamp = [] {
        const clock::DateTime now = clock::DateTime::UtcNow();
        char buf[32];
        std::snprintf(buf, sizeof buf, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(),
                      now.Day(), now.Hour(), now.Minute(), now.Second());
        return std::string(buf);
    }();
    std::error_code ec;
    std::filesystem::path aside = path_.string() + ".broken-" + stamp;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = path_.string() + ".broken-" + stamp + "-" + std::to_string(n);
    }
    bool moved = false;
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const std::filesystem::path from = path_.string() + suffix;
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, aside.string() + suffix, ec);
        moved = moved || (!ec && suffix[0] == '\0');
    }
    Debug::LogError("Profile '" + path_.string() + "' cannot be used (" + why + ")" +
                    (moved ? "; it was moved to '" + aside.string() + "' and a new profile starts"
                           : "; a new profile starts"));
}

void PreferenceStore::Close() {
    if (!file_.IsOpen()) return;
    if (access_ == StoreAccess::Writable && !pending_.empty()) {
        file_.SetLockWait(kExitLockWaitMs);
        if (!Save())
            Debug::LogError(std::to_string(pending_.size()) +
                            " profile changes could not be written before closing");
    }
    file_.Close();
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == ValueType::Int ? it->second.i : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == ValueType::Float ? it->second.f : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it != values_.end() && it->second.type == ValueType::String ? it->second.s
                                                                       : defaultValue;
}

void PreferenceStore::Set(const std::string& key, PrefValue value) {
    values_[key] = value;
    pending_[key] = std::move(value);
}

void PreferenceStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) == 0) return;
    pending_[key] = std::nullopt;
}

bool PreferenceStore::Save() {
    if (pending_.empty()) return true;
    if (access_ != StoreAccess::Writable || !file_.IsOpen()) return false;
    std::string error;
    bool busy = false;
    if (!file_.Write(pending_, error, &busy)) {
        if (!failing_) {
            if (busy) {
                Debug::LogWarning("Profile is locked by another process (" + error +
                                  "); changes are kept and written once it is free");
            } else {
                Debug::LogError("Profile changes could not be written (" + error + "); retrying");
            }
        }
        failing_ = true;
        return false;
    }
    if (failing_) Debug::Log("Profile changes written again");
    failing_ = false;
    pending_.clear();
    return true;
}

}  // namespace platform::prefs
