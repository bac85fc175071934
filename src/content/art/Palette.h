/*
 * Supplies the art code with its colours as compile-time 0xRRGGBB integers without alpha. Hex
 * turns one into a Color and Shade then derives lighter and darker tones from it, so changing a
 * value here shifts the gradients built on it too.
 */
#pragma once
// The house colours: a deep navy base, saturated accents, one dominant colour per item class.
namespace QuorvaneFighter::Content::Palette {

inline constexpr unsigned kBase = 0x141833;
inline constexpr unsigned kPanel = 0x232a55;
inline constexpr unsigned kOutline = 0x0b0e22;
inline constexpr unsigned kGold = 0xffc83d;
inline constexpr unsigned kGem = 0x39d5ff;
inline constexpr unsigned kFragment = 0xa77bff;
inline constexpr unsigned kDanger = 0xff4d5e;
inline constexpr unsigned kSuccess = 0x7cfc00;
inline constexpr unsigned kText = 0xffffff;
// Also serves as a drawing tone: the lower end of the spin needle's gradient and the dot inside a
// coming stage.
inline constexpr unsigned kTextSoft = 0xc9cdf2;

inline constexpr unsigned kButtonGreen = 0x4fc93a;
inline constexpr unsigned kButtonBlue = 0x3f7dff;
inline constexpr unsigned kButtonCyan = 0x22c4e8;
inline constexpr unsigned kButtonRed = 0xf0414f;
inline constexpr unsigned kButtonGrey = 0x7a7f9e;

inline constexpr unsigned kSteel = 0x7fa8d8;
inline constexpr unsigned kGunOrange = 0xff9a3d;
inline constexpr unsigned kArmourGreen = 0x5fae6a;
inline constexpr unsigned kShoeBrown = 0x9a6a42;
inline constexpr unsigned kShieldPurple = 0x9a6ae0;
inline constexpr unsigned kSkin = 0xf2b48a;

}  // namespace QuorvaneFighter::Content::Palette
