#pragma once
// The two kinds of pooled sound.
#include <array>

#include "platform/core/EnumTraits.h"

namespace BaseFeatures {

enum class AudioKey : int { MUSIC = 0, SOUND_FX = 1 };

}  // namespace BaseFeatures

namespace platform {
template <>
struct EnumTraits<BaseFeatures::AudioKey> {
    using E = BaseFeatures::AudioKey;
    static constexpr std::array<EnumMember<E>, 2> members{
        {{E::MUSIC, "MUSIC"}, {E::SOUND_FX, "SOUND_FX"}}};
};
}  // namespace platform
