/*
 * Declares three separate groups of sound identifiers and, for each, an EnumTraits table pairing
 * the values with their spelled names. The tables are written by hand, so a new sound needs an
 * enumerator, a table entry and a larger array size together.
 */
#pragma once
// The game's sound identifiers; each member names one clip asset by its exact name.
#include <array>

#include "platform/core/EnumTraits.h"

namespace QuorvaneFighter::Scripts::Audios {

// The groups are scoped enumerations, so their numbers may overlap: 0 is main_menu, player_hurt or
// victory depending on the type, and a bare number does not identify a sound.
struct AudioId {
    enum class Music : int { main_menu = 0, main_menu_2 = 1, music_gameplay_1 = 2, music_gameplay_2 = 3 };
    // Numbering starts at -1 here, so `none` stays apart from the clips, which begin at 0.
    enum class MainCharacter : int {
        none = -1,
        player_hurt = 0,
        punch = 1,
        shot_laser = 2,
        shot_cannon = 3,
        rocket_launch = 4,
        dodge = 5,
        shield = 6,
        mc_fall_down = 7,
    };
    enum class UI : int {
        victory = 0,
        defeat = 1,
        upgrade = 2,
        cash_register = 3,
        open_popup = 4,
        close_popup = 5,
        item_upgrade = 6,
        level_up = 7,
        change_weapon = 8,
    };
};

}  // namespace QuorvaneFighter::Scripts::Audios

namespace platform {

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Audios::AudioId::Music> {
    using E = QuorvaneFighter::Scripts::Audios::AudioId::Music;
    // The size is stated explicitly: an extra entry fails to compile, but a forgotten one leaves a
    // blank element at the end.
    static constexpr std::array<EnumMember<E>, 4> members{{
        {E::main_menu, "main_menu"},
        {E::main_menu_2, "main_menu_2"},
        {E::music_gameplay_1, "music_gameplay_1"},
        {E::music_gameplay_2, "music_gameplay_2"},
    }};
};

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Audios::AudioId::MainCharacter> {
    using E = QuorvaneFighter::Scripts::Audios::AudioId::MainCharacter;
    // Because `none` comes first, a value's position is one higher than its number: player_hurt is
    // 0 but sits at index 1. Search by value instead of indexing.
    static constexpr std::array<EnumMember<E>, 9> members{{
        {E::none, "none"},
        {E::player_hurt, "player_hurt"},
        {E::punch, "punch"},
        {E::shot_laser, "shot_laser"},
        {E::shot_cannon, "shot_cannon"},
        {E::rocket_launch, "rocket_launch"},
        {E::dodge, "dodge"},
        {E::shield, "shield"},
        {E::mc_fall_down, "mc_fall_down"},
    }};
};

template <>
struct EnumTraits<QuorvaneFighter::Scripts::Audios::AudioId::UI> {
    using E = QuorvaneFighter::Scripts::Audios::AudioId::UI;
    // Here position and number agree, from victory at 0 to change_weapon at 8; inserting a sound
    // in the middle would shift the pairs after it.
    static constexpr std::array<EnumMember<E>, 9> members{{
        {E::victory, "victory"},
        {E::defeat, "defeat"},
        {E::upgrade, "upgrade"},
        {E::cash_register, "cash_register"},
        {E::open_popup, "open_popup"},
        {E::close_popup, "close_popup"},
        {E::item_upgrade, "item_upgrade"},
        {E::level_up, "level_up"},
        {E::change_weapon, "change_weapon"},
    }};
};

}  // namespace platform
