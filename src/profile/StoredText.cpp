/*
 * Saves unreadable text under another key before logging, because the log message names the key
 * that KeepAside returns; the caller then writes the replacement value itself.
 */
#include "profile/StoredText.h"

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace QuorvaneFighter::Scripts {

void KeepUnreadable(const std::string& key, const std::string& text, const std::string& why) {
    const std::string aside = platform::prefs::PreferenceStore::Current().KeepAside(key, text);
    platform::Debug::LogError("Stored '" + key + "' cannot be read (" + why + "); kept as '" +
                              aside + "' and the first-start value is used");
}

}  // namespace QuorvaneFighter::Scripts
