#pragma once
// The stage track of the home screen: a dot per stage (passed or coming), the marker of the
// current stage and the pointers of the box and boss stages.
#include "platform/render/Sprite.h"

namespace QuorvaneFighter::Content {

inline constexpr const char* kStagePassedAddress = "Stage/Passed";
inline constexpr const char* kStageNextAddress = "Stage/Next";
inline constexpr const char* kStageCurrentAddress = "Stage/Current";
inline constexpr const char* kStageBoxAddress = "Stage/Box";
inline constexpr const char* kStageBossAddress = "Stage/Boss";

inline constexpr int kStageDotSize = 96;
inline constexpr int kStagePointerSize = 128;

platform::render::SpritePtr DrawStagePassed();
platform::render::SpritePtr DrawStageNext();
platform::render::SpritePtr DrawStageCurrent();
// Pointers: a pin whose tip, at the bottom centre, touches the stage dot.
platform::render::SpritePtr DrawStageBox();
platform::render::SpritePtr DrawStageBoss();

}  // namespace QuorvaneFighter::Content
