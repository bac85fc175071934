#include "profile/StoredText.h"

#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/definitions/PreferenceKeys.h"

namespace QuorvaneFighter::Scripts {

void KeepUnreadable(const std::string& key, const std::string& text, const std::string& why) {
    using platform::prefs::Prefs;
    std::string aside = key + Definition::kUnreadableSuffix;
    for (int n = 2; Prefs::HasKey(aside); ++n)
        aside = key + Definition::kUnreadableSuffix + "." + std::to_string(n);
    Prefs::SetString(aside, text);
    platform::Debug::LogError("Stored '" + key + "' cannot be read (" + why + "); kept as '" +
                              aside + "' and the first-start value is used");
}

}  // namespace QuorvaneFighter::Scripts
