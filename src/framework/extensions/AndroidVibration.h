#pragma once
// The phone's vibrator through the Java bridge. Without a bridge (every desktop build) every call
// does nothing and logs nothing.
#include <cstdint>
#include <vector>

#include "platform/sdk/JavaBridge.h"

namespace BaseFeatures {

class AndroidVibration {
  public:
    static constexpr int k_ModernAPIVersion = 26;

    static void Initialise();
    static void CreateOneShot(std::int64_t milliseconds, int amplitude = -1);
    static void CreateWaveform(const std::vector<std::int64_t>& timings, int repeat);
    static void CreateWaveform(const std::vector<std::int64_t>& timings,
                               const std::vector<int>& amplitudes, int repeat);
    static void Cancel();

    static bool HasVibrator() { return s_HasVibrator; }
    static bool HasAmplitudeControl() { return s_HasAmplitudeControl; }
    // Back to the state before Initialise (tests).
    static void Reset();

  private:
    static void Vibrate(const platform::sdk::JavaRef& effect);

    static inline platform::sdk::JavaRef s_Vibrator;
    static inline platform::sdk::JavaRef s_VibrationEffectClass;
    static inline int s_DefaultAmplitude = 0;
    static inline bool s_UseModernAPI = false;
    static inline bool s_HasAmplitudeControl = false;
    static inline bool s_HasVibrator = false;
};

}  // namespace BaseFeatures
