#include "profile/AdminKey.h"

#ifndef QF_ADMIN_CODE
#define QF_ADMIN_CODE "0000"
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
