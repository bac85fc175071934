/*
 * Animates a number inside a text label. Each public form prepares three things: the first text, a
 * function that formats the current value, and the final text. Count then does the shared work of
 * stopping older animations, showing the first text and starting a delayed linear float animation.
 * The forms differ only in formatting, so changes to timing or to label lifetime belong in Count.
 */
#include "framework/extensions/Progression.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include <fmt/format.h>

#include "framework/tweens/AnimationExtensions.h"
#include "framework/tweens/PresetCurves.h"

namespace BaseFeatures {

namespace {

// The platform text uses an upper-case exponent mark ("1E-05").
std::string UpperExponent(std::string text) {
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

// The steps every form shares: kill, show the first text, count linearly after the wait. Every
// later write goes through a checked handle, so a label destroyed mid-count is left alone.
AnimationPtr Count(platform::ui::Text& text, float startValue, float targetValue, float seenTime,
                   float duration, std::string firstText, std::function<std::string(float)> line,
                   std::string lastText) {
    // Must come before the first text is set; otherwise a count still running on this label could
    // overwrite it.
    AnimationExtensions::DOKill(text);
    text.SetText(std::move(firstText));
    platform::ObjectRef<platform::ui::Text> target(&text);
    auto show = [target, line = std::move(line)](float value) {
        if (platform::ui::Text* t = target.Get()) t->SetText(line(value));
    };
    auto progression =
        AnimationExtensions::DOFloatProgression(text, startValue, targetValue, std::move(show));
    progression->SetDuration(duration)
        .SetDelay(seenTime)
        .SetCurve(PresetCurves::Linear())
        .OnComplete([target, lastText = std::move(lastText)] {
            // The closing text is written separately from the running line, so a coloured form
            // ends on the plain target without sign or difference.
            if (platform::ui::Text* t = target.Get()) t->SetText(lastText);
        });
    return progression->Play();
}

// Builds for example "12 + <color=lime>38</color>" from "12", "+", "lime" and 38.
std::string Coloured(const std::string& current, const char* sign, const std::string& color,
                     float distance) {
    return current + " " + sign + " <color=" + color + ">" + FloatText(distance) + "</color>";
}

}  // namespace

std::string FloatText(float value) {
    // Only the exponent mark can be affected in a finite number: 1e-05 becomes 1E-05.
    return UpperExponent(fmt::format("{}", value));
}

AnimationPtr Progression(platform::ui::Text& textUGUI, int startValue, int targetValue,
                         float seenTime, float duration) {
    // The cast drops the fraction toward zero: 12.9 shows 12 and -3.7 shows -3.
    auto line = [](float value) { return std::to_string(static_cast<int>(value)); };
    // The first and last texts are made from the ints themselves, because the animated floats
    // cannot hold every int above 2^24 exactly.
    return Count(textUGUI, static_cast<float>(startValue), static_cast<float>(targetValue),
                 seenTime, duration, std::to_string(startValue), line, std::to_string(targetValue));
}

void Progression(platform::ui::Text& textUGUI, int startValue, int targetValue,
                 const std::string& differenceColor, float seenTime, float duration) {
    // Chosen once from the two end values and kept for the whole count: 12 to 50 shows "+", 50 to
    // 12 shows "-". The distance is therefore always written without a sign of its own.
    const char* sign = startValue < targetValue ? "+" : "-";
    // Captures by value because the animation calls this after the function has returned, when the
    // caller's colour string may be gone. The sign points to a string literal, which stays valid.
    auto line = [=](int current) {
        // In 64 bits: the distance between two ints can exceed an int.
        const auto distance = static_cast<float>(
            std::llabs(static_cast<long long>(targetValue) - static_cast<long long>(current)));
        return Coloured(std::to_string(current), sign, differenceColor, distance);
    };
    // Truncates before the distance is taken, so the two numbers shown add up: at 12.7 on the way
    // to 50 the label reads 12 and 38, not 12 and 37.3.
    auto truncated = [line](float value) { return line(static_cast<int>(value)); };
    Count(textUGUI, static_cast<float>(startValue), static_cast<float>(targetValue), seenTime,
          duration, line(startValue), truncated, std::to_string(targetValue));
}

void Progression(platform::ui::Text& textUGUI, float startValue, float targetValue,
                 const std::string& differenceColor, float seenTime, float duration) {
    const char* sign = startValue < targetValue ? "+" : "-";
    // Keeps the fraction, unlike the int form: at 1.5 on the way to 4 it shows 1.5 and 2.5.
    auto line = [=](float current) {
        return Coloured(FloatText(current), sign, differenceColor,
                        std::fabs(targetValue - current));
    };
    Count(textUGUI, startValue, targetValue, seenTime, duration, line(startValue), line,
          FloatText(targetValue));
}

}  // namespace BaseFeatures
