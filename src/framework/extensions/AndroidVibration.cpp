/*
 * Drives the device vibrator by calling Android's Java classes through the bridge. Initialise must
 * run first: it reads the SDK level, fetches the vibrator service and caches what the later calls
 * need in static fields. Until it has found a vibrator, the create and cancel calls return early.
 * After that, one-shots and waveforms take one of two routes: a VibrationEffect object passed to
 * Vibrate on newer systems, or the older direct overloads of the Java vibrate method.
 */
#include "framework/extensions/AndroidVibration.h"

#include <fmt/format.h>

#include "platform/core/Log.h"

namespace BaseFeatures {

using platform::sdk::JavaBridge;
using platform::sdk::JavaValue;

void AndroidVibration::Initialise() {
    platform::sdk::IJavaBridge* java = JavaBridge();
    if (!java) return;
    const int sdkInt = java->GetStaticInt(java->FindClass("android.os.Build$VERSION"), "SDK_INT");
    // True from level 26 upward: 26 > 25 selects the effect classes, while 25 > 25 is false and
    // keeps the older calls.
    s_UseModernAPI = sdkInt > k_ModernAPIVersion - 1;
    const platform::sdk::JavaRef activity = java->GetStaticObject(
        java->FindClass(platform::sdk::kPlayerActivityClass), "currentActivity");
    s_Vibrator =
        java->CallObject(activity, "getSystemService", {JavaValue{std::string("vibrator")}});
    // The reference is tested first, so a missing service gives false without a Java call on an
    // empty object.
    s_HasVibrator = s_Vibrator && java->CallBool(s_Vibrator, "hasVibrator");
    // VibrationEffect and hasAmplitudeControl exist only from API level 26, so looking them up
    // must stay inside this branch. On older systems the amplitude flag keeps its initial false.
    if (s_UseModernAPI) {
        s_VibrationEffectClass = java->FindClass("android.os.VibrationEffect");
        s_DefaultAmplitude = java->GetStaticInt(s_VibrationEffectClass, "DEFAULT_AMPLITUDE");
        s_HasAmplitudeControl = s_Vibrator && java->CallBool(s_Vibrator, "hasAmplitudeControl");
    }
    auto flag = [](bool b) { return b ? "True" : "False"; };
    platform::Debug::Log(
        fmt::format("Android Vibration support: Use modern API:{0}, Supports vibration:{1}, "
                    "Supports Amplitude Control:{2}",
                    flag(s_UseModernAPI), flag(s_HasVibrator), flag(s_HasAmplitudeControl)));
}

void AndroidVibration::Vibrate(const platform::sdk::JavaRef& effect) {
    // Has no checks of its own: callers must already have tested the bridge and s_Vibrator, and
    // must be on the modern route, since effect is a VibrationEffect.
    JavaBridge()->CallVoid(s_Vibrator, "vibrate", {JavaValue{effect}});
}

void AndroidVibration::CreateOneShot(std::int64_t milliseconds, int amplitude) {
    // A length of zero ends here and never reaches Java.
    if (!s_Vibrator || !JavaBridge() || milliseconds == 0) return;
    // -1 is this method's default argument and is replaced by the platform value read in
    // Initialise. The amplitude matters only on the modern route; the older call below passes the
    // length alone.
    if (amplitude == -1) amplitude = s_DefaultAmplitude;
    if (s_UseModernAPI) {
        Vibrate(JavaBridge()->CallStaticObject(
            s_VibrationEffectClass, "createOneShot",
            {JavaValue{milliseconds}, JavaValue{static_cast<std::int32_t>(amplitude)}}));
    } else {
        JavaBridge()->CallVoid(s_Vibrator, "vibrate", {JavaValue{milliseconds}});
    }
}

// In Android's convention the timings alternate between off and on, starting with off, and repeat
// is the index to loop from, or -1 to play once. With {0, 100, 50, 100} it buzzes at once for 100
// ms, rests for 50 and buzzes for 100 again.
void AndroidVibration::CreateWaveform(const std::vector<std::int64_t>& timings, int repeat) {
    if (!s_Vibrator || !JavaBridge()) return;
    if (s_UseModernAPI) {
        Vibrate(JavaBridge()->CallStaticObject(
            s_VibrationEffectClass, "createWaveform",
            {JavaValue{timings}, JavaValue{static_cast<std::int32_t>(repeat)}}));
    } else {
        JavaBridge()->CallVoid(s_Vibrator, "vibrate",
                               {JavaValue{timings}, JavaValue{static_cast<std::int32_t>(repeat)}});
    }
}

void AndroidVibration::CreateWaveform(const std::vector<std::int64_t>& timings,
                                      const std::vector<int>& amplitudes, int repeat) {
    if (!s_Vibrator || !JavaBridge()) return;
    // The older vibrate call takes no amplitudes, so they are dropped and the on/off pattern plays
    // through the two-argument overload.
    if (!s_UseModernAPI) {
        CreateWaveform(timings, repeat);
        return;
    }
    // Java expects an int array here, so the values are copied into a vector of exactly 32-bit
    // elements. Android requires one amplitude for each timing.
    std::vector<std::int32_t> amps(amplitudes.begin(), amplitudes.end());
    Vibrate(JavaBridge()->CallStaticObject(
        s_VibrationEffectClass, "createWaveform",
        {JavaValue{timings}, JavaValue{amps}, JavaValue{static_cast<std::int32_t>(repeat)}}));
}

void AndroidVibration::Cancel() {
    if (!s_Vibrator || !JavaBridge()) return;
    JavaBridge()->CallVoid(s_Vibrator, "cancel", {});
}

void AndroidVibration::Reset() {
    // With the reference gone, the early returns in the create and cancel methods apply again
    // until the next Initialise.
    s_Vibrator.reset();
    s_VibrationEffectClass.reset();
    s_DefaultAmplitude = 0;
    s_UseModernAPI = false;
    s_HasAmplitudeControl = false;
    s_HasVibrator = false;
}

}  // namespace BaseFeatures
