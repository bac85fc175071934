#pragma once
// Bools and enumerations over the preference store.
#include <string>

#include "platform/json/JsonText.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/StoredText.h"

namespace BaseFeatures::Utilities {

struct BasePrefs {
    static bool GetBool(const std::string& key, bool defaultValue) {
        return platform::prefs::Prefs::GetInt(key, defaultValue ? 1 : 0) == 1;
    }
    static void SetBool(const std::string& key, bool value) {
        platform::prefs::Prefs::SetInt(key, value ? 1 : 0);
    }

    // A member name (exact case) or a decimal number; a number that names no member gives the
    // default. Text that is neither is kept aside and replaced by the default.
    template <typename T>
    static T GetEnum(const std::string& key, T defaultValue) {
        const std::string text =
            platform::prefs::Prefs::GetString(key, platform::EnumToString(defaultValue));
        const std::optional<T> parsed = platform::json::ParseEnumText<T>(text);
        if (!parsed) {
            QuorvaneFighter::Scripts::KeepUnreadable(key, text, "not a member name or number");
            SetEnum(key, defaultValue);
            return defaultValue;
        }
        return platform::EnumIsDefined(*parsed) ? *parsed : defaultValue;
    }

    template <typename T>
    static void SetEnum(const std::string& key, T value) {
        platform::prefs::Prefs::SetString(key, platform::EnumToString(value));
    }
};

}  // namespace BaseFeatures::Utilities
