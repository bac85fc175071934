#include "content/audio/GameSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "framework/audio/AudioId.h"
#include "platform/audio/WavFile.h"
#include "support/HeadlessWorld.h"

namespace {

using QuorvaneFighter::Content::GameSoundNames;
using QuorvaneFighter::Content::SynthesizeGameSound;
using QuorvaneFighter::Scripts::Audios::AudioId;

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
    m.peakDb = static_cast<float>(20 * std::log10(peak / 32767 + 1e-12));
    m.rmsDb = static_cast<float>(
        20 * std::log10(std::sqrt(energy / static_cast<double>(s.size())) / 32767 + 1e-12));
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

// Synthesized once for the whole suite: the music takes a moment.
const std::map<std::string, std::shared_ptr<platform::audio::AudioClip>>& Clips() {
    static const auto clips = [] {
        std::map<std::string, std::shared_ptr<platform::audio::AudioClip>> out;
        for (const auto& name : GameSoundNames()) out[name] = SynthesizeGameSound(name);
        return out;
    }();
    return clips;
}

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
    EXPECT_EQ(names.size(), effects.size() + 4);
    EXPECT_EQ(std::count(names.begin(), names.end(), "none"), 0);

    for (const auto& name : effects) {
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
                EXPECT_GT(m.startCrossings, 1.4f * m.endCrossings) << c.name;
                break;
            case Shape::Rises:
                EXPECT_LT(1.4f * m.startCrossings, m.endCrossings) << c.name;
                break;
            case Shape::Low:
                EXPECT_LT(m.startCrossings + m.endCrossings, 800.0f) << c.name;
                break;
            case Shape::Bright:
                EXPECT_GT(m.startCrossings + m.endCrossings, 3000.0f) << c.name;
                break;
        }
    }
}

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

TEST(GameSounds, UnknownNamesHaveNoClip) {
    for (const char* name : {"none", "", "Punch", "punch.wav"})
        EXPECT_EQ(SynthesizeGameSound(name), nullptr) << name;
}

}  // namespace
