#pragma once
// The test panel's settings for this run; never stored.
#include <string>

namespace QuorvaneFighter::Scripts::Helpers {

struct AdminKey {
    static inline std::string Password;
    static inline float OpacityUI = 1.0f;
    // 0 is off; n >= 1 makes the stage read n - 1 and the enemy (n - 1) wrapped at ten.
    static inline int Level = 0;
    static inline int Gold = 0;
    static inline int Gem = 0;

    // The panel's four-digit access code, a setting of the build (QF_ADMIN_CODE).
    static std::string PresetPassword();
    // Back to the start-of-run values (tests).
    static void Reset();
};

}  // namespace QuorvaneFighter::Scripts::Helpers
