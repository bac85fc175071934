#pragma once
// Counting-number text: a label that runs from one value to another, after a wait, in a straight
// line. The plain form returns the animation so the caller may replace its completion; the two
// coloured forms also show the sign and the remaining distance in a colour.
// The counting-text operations of the common extensions, kept in their own file.
#include <string>

#include "framework/tweens/BaseAnimation.h"
#include "platform/ui/Text.h"

namespace BaseFeatures {

// Shows `startValue` at once, waits `seenTime` × `duration` seconds, then counts to
// `targetValue` over `duration`, each frame the value truncated toward zero; ends on
// `targetValue`. Kills the text object's animations first.
AnimationPtr Progression(platform::ui::Text& textUGUI, int startValue, int targetValue,
                         float seenTime, float duration);

// "12 + <color=lime>38</color>" while counting; `targetValue` alone at the end.
void Progression(platform::ui::Text& textUGUI, int startValue, int targetValue,
                 const std::string& differenceColor, float seenTime, float duration);
void Progression(platform::ui::Text& textUGUI, float startValue, float targetValue,
                 const std::string& differenceColor, float seenTime, float duration);

// A float as the game writes "{0}": the shortest text that reads back as the same float.
std::string FloatText(float value);

}  // namespace BaseFeatures
