/*
 * Gathers the profile's storage keys as compile-time strings, so that readers and writers of a
 * value share one spelling.
 */
#pragma once
// Every preference key the profile owns. Keys owned by other screens live with their owners.

namespace QuorvaneFighter::Scripts::Definition {

// The text is what identifies a stored value: after changing a string, what was saved under the
// old one is no longer found. The constant's own name can change freely. No two keys may share a
// text, or one value would overwrite the other.
struct PreferenceKeys {
    static constexpr const char* GOLD = "pref_gold";
    static constexpr const char* GEM = "pref_gem";
    static constexpr const char* INVENTORY = "pref_save_inventory";
    static constexpr const char* WEAPON_RIGHT = "pref_weapon_right";
    static constexpr const char* WEAPON_LEFT = "pref_weapon_left";
    static constexpr const char* ARMOR = "pref_armor";
    static constexpr const char* SHOE = "pref_shoe";
    static constexpr const char* SHIELD = "pref_shield";
    static constexpr const char* INDEX_ENEMY = "pref_index_enemy";
    static constexpr const char* INDEX_STAGE = "pref_index_stage";
    static constexpr const char* DATA_CRATES = "pref_data_crates";
    static constexpr const char* TUTORIAL = "pref_tutorial";
    static constexpr const char* SETTING_MUSIC = "pref_setting_music";
    static constexpr const char* SETTING_HAPTIC = "pref_setting_haptic";
    static constexpr const char* IS_RATED = "pref_is_rated";
};

}  // namespace QuorvaneFighter::Scripts::Definition
