#include "platform/prefs/PreferenceStore.h"

#include "platform/clock/DateTime.h"
#include "platform/core/Log.h"

namespace platform::prefs {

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
    path_ = dataDir / kProfileFileName;
    std::string error;
    if (TryOpen(error)) return true;
    MoveAside(error);
    values_.clear();
    if (TryOpen(error)) return true;
    Debug::LogError("Profile '" + path_.string() + "' cannot be created (" + error +
                    "); progress of this run is kept in memory only");
    return false;
}

bool PreferenceStore::TryOpen(std::string& error) {
    std::string skipped;
    if (!file_.Open(path_, false, error)) return false;
    if (!file_.ReadAll(values_, skipped, error)) {
        file_.Close();
        return false;
    }
    if (!skipped.empty())
        Debug::LogWarning("Profile rows of an unknown form were left as they are: " + skipped);
    return true;
}

void PreferenceStore::MoveAside(const std::string& why) {
    // Nothing of a player's profile is deleted: the damaged file (and its journal) keeps its
    // bytes under a new name next to the new profile.
    const std::string stamp = [] {
        const clock::DateTime now = clock::DateTime::Now();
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
    Save();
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
    if (!file_.IsOpen()) return false;
    std::string error;
    if (!file_.Write(pending_, error)) {
        if (!failing_)
            Debug::LogError("Profile changes could not be written (" + error + "); retrying");
        failing_ = true;
        return false;
    }
    failing_ = false;
    pending_.clear();
    return true;
}

}  // namespace platform::prefs
