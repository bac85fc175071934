/*
 * Pins the name hash to published FNV-1a values at compile time, then checks at run time that a
 * list of animation names hashes without collisions. The compile-time checks also require
 * StringToHash to stay usable in constant expressions. A change to the hash function breaks the
 * build here before a test runs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/anim/Hash.h"

namespace {

using platform::anim::StringToHash;

// FNV-1a of the UTF-8 bytes, so stored or logged hashes mean the same thing in every build.
static_assert(StringToHash("") == static_cast<int>(2166136261u));
// One round of the hash: the start value is xored with the byte 0x61, then multiplied by the
// 32-bit FNV prime, keeping the low 32 bits. The result is above the largest int, so the cast
// makes it negative; callers must expect negative hashes.
static_assert(StringToHash("a") == static_cast<int>(0xe40c292cu));
static_assert(StringToHash("foobar") == static_cast<int>(0xbf9cf968u));

// The names must be listed once each. The set keeps one entry per distinct hash, so a repeated
// name would make it smaller than the list and fail the test just as a real collision would. Names
// that differ only in case, such as "Idle" and "idle", count as different.
TEST(StringToHash, TellsTheGamesAnimationNamesApart) {
    const std::vector<std::string> names = {"Intro",
                                            "Attack_Right",
                                            "Attack_Left",
                                            "Fire_Right",
                                            "Fire_Left",
                                            "Defense",
                                            "DodgeLeft",
                                            "DodgeRight",
                                            "Hit",
                                            "Melee_Right",
                                            "Melee_Left",
                                            "Sword_Right",
                                            "Sword_Left",
                                            "Attack",
                                            "Fire",
                                            "Dead",
                                            "Idle",
                                            "AttackLeft",
                                            "AttackRight",
                                            "Skill",
                                            "Hit_Left",
                                            "Hit_Right",
                                            "Stun",
                                            "Die",
                                            "intro",
                                            "idle",
                                            "opening",
                                            "ShowRewardCrate",
                                            "ShowRewardLootBox",
                                            "RewardDone",
                                            "SettingFadeIn",
                                            "SettingFadeOut",
                                            "StickmanTerrified",
                                            "StickmanAngry",
                                            "StickmanGoofyRun",
                                            "StickmanFastRun",
                                            "StickmanRun",
                                            "StickmanSambaDance",
                                            "StickmanSillyDance1",
                                            "StickmanSillyDance2"};
    std::set<int> hashes;
    for (const auto& n : names) hashes.insert(StringToHash(n));
    EXPECT_EQ(hashes.size(), names.size());
    EXPECT_NE(StringToHash("intro"), StringToHash("Intro")) << "names are case-sensitive";
}

}  // namespace
