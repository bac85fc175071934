/*
 * Holds a label string under one name, for a single spelling.
 */
#pragma once

namespace QuorvaneFighter::Scripts::Definition {

struct Tags {
    static constexpr const char* Label_Data_Weapon = "DataWeapon";
};

}  // namespace QuorvaneFighter::Scripts::Definition
