/*
 * Checks the synthesized game sounds by measuring them, since a test cannot listen. Each known
 * clip is made once and kept in a map the tests share, then reduced to a few numbers: MeasureClip
 * gives length, loudness and zero crossings, SpectrumOf gives the strongest frequency and the
 * centre of brightness. The tests hold those numbers against wide limits, so a recipe may change
 * as long as a laser still falls and a punch stays low. One test instead compares samples exactly
 * with the WAV files under QF_ASSET_DIR, so those files must be there before it runs.
 */
#include "content/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

#include "profile/definitions/AudioId.h"
#include "platform/audio/WavFile.h"
#include "support/HeadlessWorld.h"

namespace {

using QuorvaneFighter::Content::GameSoundNames;
using QuorvaneFighter::Content::SynthesizeGameSound;
using QuorvaneFighter::Scripts::Audios::AudioId;

// What MeasureClip finds in one clip, with levels in dB relative to a full scale of 32767. The
// -200 defaults survive only for an empty clip, and they fail the loudness checks below.
struct Measure {
    float seconds = 0;
    float peakDb = -200;
    float rmsDb = -200;
    // Zero crossings per second over the first and the last third: a rough pitch or brightness.
    float startCrossings = 0;
    float endCrossings = 0;
};

Measure MeasureClip(const platform::audio::AudioClip& clip) {
    const auto& s = clip.Samples();
    Measure m;
    m.seconds = clip.Length();
    if (s.empty()) return m;
    double peak = 0, energy = 0;
    for (std::int16_t v : s) {
        peak = std::max(peak, std::fabs(static_cast<double>(v)));
        energy += static_cast<double>(v) * v;
    }
    // The 1e-12 keeps log10 away from zero: a silent clip reads -240 dB instead of minus infinity.
    // A peak sample of 23197 gives 23197 / 32767 = 0.708, which is -3 dB.
    m.peakDb = static_cast<float>(20 * std::log10(peak / 32767 + 1e-12));
    m.rmsDb = static_cast<float>(
        20 * std::log10(std::sqrt(energy / static_cast<double>(s.size())) / 32767 + 1e-12));
    // Counts sign changes between neighbours in [a, b) and divides by the seconds they span. Zero
    // counts as positive, so digital silence adds none. The last division by 2 turns crossings
    // into cycles: a 440 Hz sine changes sign about 880 times a second and gives about 440.
    const auto crossings = [&](std::size_t a, std::size_t b) {
        int n = 0;
        for (std::size_t i = a + 1; i < b; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
        return static_cast<float>(n) /
               (static_cast<float>(b - a) / static_cast<float>(clip.Frequency())) / 2;
    };
    m.startCrossings = crossings(0, s.size() / 3);
    m.endCrossings = crossings(2 * s.size() / 3, s.size());
    return m;
}

// The strongest frequency and the spectral centroid (Hz) of a stretch of a clip, from the mean
// power of Hann-windowed frames.
struct Spectrum {
    float peakHz = 0;
    float centroidHz = 0;
};

// Computes a discrete Fourier transform of up to eight frames in [from, to), adds up their power
// per bin and reads both results from the sums. For a clip under 1024 samples both stay 0.
// Frequencies come in steps of the sample rate / 1024, about 43 Hz at 44100, so peakHz cannot show
// a smaller change.
Spectrum SpectrumOf(const platform::audio::AudioClip& clip, std::size_t from, std::size_t to) {
    constexpr std::size_t kFrame = 1024;
    constexpr std::size_t kMostFrames = 8;  // spread over the stretch: enough for a mean
    // Built on the first call and then kept: table[0] holds cosines, table[1] sines, and table[2]
    // the Hann window, which fades a frame at both ends so that cutting it there smears less power
    // into distant bins.
    static const auto table = [] {
        std::vector<double> cosines(kFrame), sines(kFrame), window(kFrame);
        for (std::size_t n = 0; n < kFrame; ++n) {
            cosines[n] = std::cos(2 * M_PI * n / kFrame);
            sines[n] = std::sin(2 * M_PI * n / kFrame);
            window[n] = 0.5 - 0.5 * std::cos(2 * M_PI * n / (kFrame - 1));
        }
        return std::array<std::vector<double>, 3>{cosines, sines, window};
    }();
    const auto& s = clip.Samples();
    if (s.size() < kFrame) return {};
    to = std::min(to, s.size());
    // A stretch shorter than a frame is read through the frame that covers it.
    if (to < from + kFrame) {
        // With 3000 samples and a stretch from 2500 to 3000, from moves back to 1976 and to stays
        // 3000, so the frame does not read past the end.
        from = std::min(from, s.size() - kFrame);
        to = from + kFrame;
    }
    // The hop rounds down, so the last frame ends at or before to. For a stretch of 10240 samples:
    // 8 frames, hop 9216 / 7 = 1316, last start 9212, end 10236. A single frame gets hop 0, which
    // avoids dividing by zero.
    const std::size_t frames = std::min(kMostFrames, (to - from) / kFrame);
    const std::size_t hop = frames > 1 ? (to - from - kFrame) / (frames - 1) : 0;
    std::vector<double> power(kFrame / 2, 0.0);
    for (std::size_t f = 0; f < frames; ++f) {
        const std::size_t start = from + f * hop;
        // Bin 0 is the constant offset, not a pitch, so the loops over bins start at 1. They stop
        // at 511 because for real samples the bins above 512 only mirror those below.
        for (std::size_t k = 1; k < kFrame / 2; ++k) {
            double re = 0, im = 0;
            for (std::size_t n = 0; n < kFrame; ++n) {
                const double v = s[start + n] * table[2][n];
                // Both tables repeat after 1024 steps, so the index wraps: k = 3 and n = 400 give
                // 1200, which reads entry 176.
                re += v * table[0][(k * n) % kFrame];
                im -= v * table[1][(k * n) % kFrame];
            }
            // Squared magnitudes carry no phase, so frames cannot cancel each other. The sum is
            // not divided by the frame count, as the peak and the centroid depend only on ratios
            // between bins.
            power[k] += re * re + im * im;
        }
    }
    Spectrum out;
    double weighted = 0, total = 0, best = 0;
    const double binHz = static_cast<double>(clip.Frequency()) / kFrame;
    for (std::size_t k = 1; k < kFrame / 2; ++k) {
        weighted += static_cast<double>(k) * binHz * power[k];
        total += power[k];
        if (power[k] > best) {
            best = power[k];
            out.peakHz = static_cast<float>(static_cast<double>(k) * binHz);
        }
    }
    out.centroidHz = total > 0 ? static_cast<float>(weighted / total) : 0;
    return out;
}

// Synthesized once for the whole suite: the music takes a moment.
const std::map<std::string, std::shared_ptr<platform::audio::AudioClip>>& Clips() {
    static const auto clips = [] {
        std::map<std::string, std::shared_ptr<platform::audio::AudioClip>> out;
        // A null result is stored too, so a name without a clip shows up as a null pointer and not
        // as a missing key.
        for (const auto& name : GameSoundNames()) out[name] = SynthesizeGameSound(name);
        return out;
    }();
    return clips;
}

// Lists the names of an enum's members in declaration order, leaving out those with a negative
// value.
template <typename E>
std::vector<std::string> NamesOf() {
    std::vector<std::string> out;
    for (const auto& m : platform::EnumTraits<E>::members) {
        if (platform::EnumUnderlying(m.value) >= 0) out.emplace_back(m.name);
    }
    return out;
}

TEST(GameSounds, EveryIdentifierButNoneHasAnAudibleClipOfPlausibleLength) {
    std::vector<std::string> effects = NamesOf<AudioId::MainCharacter>();
    for (const auto& n : NamesOf<AudioId::UI>()) effects.push_back(n);
    const std::vector<std::string> names = GameSoundNames();
    // The 4 covers the names outside MainCharacter and UI, so adding a sound beyond those two
    // enums means raising it.
    EXPECT_EQ(names.size(), effects.size() + 4);
    EXPECT_EQ(std::count(names.begin(), names.end(), "none"), 0);

    for (const auto& name : effects) {
        // Checked before at(), which would throw on a missing name.
        ASSERT_TRUE(Clips().count(name)) << name;
        const auto& clip = Clips().at(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_EQ(clip->Name(), name);
        const Measure m = MeasureClip(*clip);
        EXPECT_GE(m.seconds, 0.05f) << name;
        EXPECT_LE(m.seconds, 2.5f) << name;
        EXPECT_NEAR(m.peakDb, -3.0f, 0.3f) << name;
        EXPECT_GT(m.rmsDb, -30.0f) << name << " is nearly silent";
    }
    for (const auto& name : NamesOf<AudioId::Music>()) {
        const auto& clip = Clips().at(name);
        ASSERT_NE(clip, nullptr) << name;
        const Measure m = MeasureClip(*clip);
        EXPECT_GE(m.seconds, 30.0f) << name;
        EXPECT_LE(m.seconds, 90.0f) << name;
        // Music peaks 9 dB below the effects, at about a third of their amplitude.
        EXPECT_NEAR(m.peakDb, -12.0f, 0.3f) << name;
        EXPECT_GT(m.rmsDb, -32.0f) << name << " is nearly silent";
        EXPECT_TRUE(QuorvaneFighter::Content::IsMusic(name));
    }
    EXPECT_FALSE(QuorvaneFighter::Content::IsMusic("punch"));
}

TEST(GameSounds, EffectsHaveTheShapeTheirNamesPromise) {
    enum class Shape { Falls, Rises, Low, Bright };
    struct Case {
        const char* name;
        Shape shape;
    };
    const Case cases[] = {
        {"shot_laser", Shape::Falls},     {"mc_fall_down", Shape::Falls},
        {"close_popup", Shape::Falls},    {"open_popup", Shape::Rises},
        {"rocket_launch", Shape::Rises},  {"punch", Shape::Low},
        {"shot_cannon", Shape::Low},      {"dodge", Shape::Bright},
        {"cash_register", Shape::Bright}, {"item_upgrade", Shape::Bright},
    };
    for (const Case& c : cases) {
        const Measure m = MeasureClip(*Clips().at(c.name));
        switch (c.shape) {
            case Shape::Falls:
                // The factor asks for a clear sweep: a start of 1000 needs an end below about 714.
                EXPECT_GT(m.startCrossings, 1.4f * m.endCrossings) << c.name;
                break;
            case Shape::Rises:
                EXPECT_LT(1.4f * m.startCrossings, m.endCrossings) << c.name;
                break;
            case Shape::Low:
                // The two figures are added, so the limit means an average below 400 cycles a
                // second; for Bright it is an average above 1500.
                EXPECT_LT(m.startCrossings + m.endCrossings, 800.0f) << c.name;
                break;
            case Shape::Bright:
                EXPECT_GT(m.startCrossings + m.endCrossings, 3000.0f) << c.name;
                break;
        }
    }
}

// What the names promise, in pitch (the strongest frequency of the first sixth, where a run or a
// sweep starts, against the last third), brightness and length. The numbers leave room around what
// the recipes make today.
TEST(GameSounds, EffectsHaveThePitchAndLengthTheirNamesPromise) {
    enum class Pitch { Falls, Rises, Holds, Low, Voice, Bright };
    struct Case {
        const char* name;
        Pitch pitch;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"shot_laser", Pitch::Falls, 0.1f, 0.5f},   {"victory", Pitch::Rises, 1.0f, 2.5f},
        {"defeat", Pitch::Falls, 1.0f, 2.5f},       {"upgrade", Pitch::Rises, 0.3f, 1.5f},
        {"level_up", Pitch::Rises, 0.5f, 2.0f},     {"open_popup", Pitch::Rises, 0.05f, 0.3f},
        {"close_popup", Pitch::Falls, 0.05f, 0.3f}, {"shield", Pitch::Holds, 0.5f, 1.5f},
        {"punch", Pitch::Low, 0.1f, 0.5f},          {"shot_cannon", Pitch::Low, 0.5f, 1.5f},
        {"player_hurt", Pitch::Voice, 0.2f, 0.5f},  {"change_weapon", Pitch::Bright, 0.03f, 0.15f},
    };
    for (const Case& c : cases) {
        const auto& clip = *Clips().at(c.name);
        const std::size_t n = clip.Samples().size();
        // A sixth shorter than 1024 samples is widened to one frame. In a clip of 4410 samples the
        // sixth is 735, so head reads 0 to 1024, while tail reads one frame from 2940.
        const Spectrum head = SpectrumOf(clip, 0, n / 6);
        const Spectrum tail = SpectrumOf(clip, 2 * n / 3, n);
        const Spectrum all = SpectrumOf(clip, 0, n);
        EXPECT_GE(clip.Length(), c.minSeconds) << c.name;
        EXPECT_LE(clip.Length(), c.maxSeconds) << c.name;
        switch (c.pitch) {
            case Pitch::Falls:
                EXPECT_GT(head.peakHz, 1.1f * tail.peakHz) << c.name;
                break;
            case Pitch::Rises:
                EXPECT_LT(1.1f * head.peakHz, tail.peakHz) << c.name;
                break;
            case Pitch::Holds:  // a struck ring keeps its note as it dies away
                EXPECT_NEAR(head.peakHz, tail.peakHz, 25.0f) << c.name;
                EXPECT_GT(all.peakHz, 300.0f) << c.name;
                break;
            case Pitch::Low:
                EXPECT_LT(all.peakHz, 200.0f) << c.name;
                break;
            case Pitch::Voice:  // formants of a voice, well above its own low buzz
                EXPECT_GT(all.peakHz, 300.0f) << c.name;
                EXPECT_LT(all.peakHz, 1500.0f) << c.name;
                break;
            case Pitch::Bright:
                EXPECT_GT(all.centroidHz, 2000.0f) << c.name;
                break;
        }
    }
}

// Compares frequency and decoded samples, not the raw file, so any random noise in a recipe has to
// come out the same on each run.
TEST(GameSounds, TheBuildWroteTheSameBytesTheSynthMakesNow) {
    const std::filesystem::path folder = std::filesystem::path(QF_ASSET_DIR) / "audio";
    for (const auto& [name, clip] : Clips()) {
        const auto file = folder / (name + ".wav");
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        auto written = platform::audio::LoadWavFile(file);
        ASSERT_NE(written, nullptr) << name;
        EXPECT_EQ(written->Frequency(), clip->Frequency()) << name;
        EXPECT_TRUE(written->Samples() == clip->Samples())
            << name << " differs from one synthesis to the next";
    }
}

// Names match exactly: a capital letter or a file extension is enough to miss.
TEST(GameSounds, UnknownNamesHaveNoClip) {
    for (const char* name : {"none", "", "Punch", "punch.wav"})
        EXPECT_EQ(SynthesizeGameSound(name), nullptr) << name;
}

}  // namespace
