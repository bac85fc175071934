#include "profile/AdminKey.h"

// The build says the code (QF_ADMIN_CODE); a build that does not must not get a guessable one.
#ifndef QF_ADMIN_CODE
#error "QF_ADMIN_CODE (the test panel's access code) is not defined for this build"
#endif

namespace QuorvaneFighter::Scripts::Helpers {

std::string AdminKey::PresetPassword() {
    return QF_ADMIN_CODE;
}

void AdminKey::Reset() {
    Password.clear();
    OpacityUI = 1.0f;
    Level = 0;
    Gold = 0;
    Gem = 0;
}

}  // namespace QuorvaneFighter::Scripts::Helpers
