#pragma once
// Set while the developer's animation preview runs: the intro then leaves the real enemy asleep
// and the player takes no damage.
namespace QuorvaneFighter::Scripts::Gameplay {

struct DebugAnimationFlag {
    static inline bool IsDebug = false;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay
