/*
 * Checks reading and writing of WAV data, both in memory and through files. Most decoder tests
 * describe a file in a Layout, let Build turn it into bytes, and compare the decoded samples or
 * the error text. The encoder is tested separately by decoding its output again. The tests that
 * touch the disk create a HeadlessWorld for its data directory, and one of them also reads its
 * log. The last test follows a loaded clip through silent playback to see when decoding happens.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/ToneClip.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::audio::DecodeWav;
using Bytes = std::vector<std::uint8_t>;

// Low byte first, as WAV requires: 0x1234 is stored as 34 12. Bits above the sixteenth are
// dropped.
void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
// Copies exactly four characters without the terminator, so the text must have at least four;
// \"fmt \" needs its trailing space.
void Tag(Bytes& b, const char* t) {
    b.insert(b.end(), t, t + 4);
}

// The tests fill this by position, as in {1, 2, 8000, 16, samples}, so the order of the fields is
// part of its use. In format, 1 means integer PCM and 3 means float.
struct Layout {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    Bytes samples;
    bool extensible = false;
    bool junkBeforeData = false;
};

// A WAV built byte by byte, so the reader is checked against the format rather than our writer.
Bytes Build(const Layout& l) {
    Bytes b;
    Tag(b, "RIFF");
    // Holds the place of the RIFF size, which is filled in once the total length is known.
    Put32(b, 0);
    Tag(b, "WAVE");
    Tag(b, "fmt ");
    // The extensible form adds 24 bytes to the plain 16: a 2-byte extension size and the 22 bytes
    // it counts.
    Put32(b, l.extensible ? 40 : 16);
    // The extensible tag hides the real format, which then follows in the sub-format field.
    Put16(b, l.extensible ? 0xFFFE : l.format);
    Put16(b, l.channels);
    Put32(b, l.rate);
    // Bytes per second: 8000 Hz in 16-bit stereo gives 32000.
    Put32(b, l.rate * l.channels * l.bits / 8);
    Put16(b, static_cast<std::uint16_t>(l.channels * l.bits / 8));
    Put16(b, l.bits);
    if (l.extensible) {
        Put16(b, 22);
        Put16(b, l.bits);
        Put32(b, 0);
        // The first two bytes of the 16-byte sub-format carry the real format code; the other 14
        // are left zero.
        Put16(b, l.format);
        for (int i = 0; i < 14; ++i) b.push_back(0);
    }
    if (l.junkBeforeData) {
        Tag(b, "LIST");
        // The chunk states 3 bytes but occupies 4, so a reader that skips only the stated size
        // lands one byte short of the data tag.
        Put32(b, 3);  // odd: padded to 4
        b.insert(b.end(), {'a', 'b', 'c', 0});
    }
    Tag(b, "data");
    Put32(b, static_cast<std::uint32_t>(l.samples.size()));
    b.insert(b.end(), l.samples.begin(), l.samples.end());
    // The RIFF size leaves out the tag and the size field themselves, which are 8 bytes.
    const auto riff = static_cast<std::uint32_t>(b.size() - 8);
    std::memcpy(b.data() + 4, &riff, 4);
    return b;
}

Bytes FloatBytes(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        std::uint32_t u;
        // Copies the bit pattern of the float; a cast would convert its value instead.
        std::memcpy(&u, &v, 4);
        Put32(b, u);
    }
    return b;
}

TEST(WavFile, WrittenClipsReadBackUnchanged) {
    for (int channels : {1, 2}) {
        auto clip = qf::test::ToneClip(0.25f, 22050, channels);
        std::string error;
        auto back = DecodeWav(platform::audio::EncodeWav(*clip), "x", error);
        ASSERT_NE(back, nullptr) << error;
        EXPECT_EQ(back->Frequency(), 22050);
        EXPECT_EQ(back->Channels(), channels);
        EXPECT_EQ(back->Samples(), clip->Samples());
        // 0.25 s at 22050 Hz is cut to 5512 frames, about 0.02 ms short, which the tolerance
        // allows.
        EXPECT_NEAR(back->Length(), 0.25f, 1e-4f);
    }
}

// GCC 12 warns falsely (-Wmaybe-uninitialized) about the table's vectors in an optimised build.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
TEST(WavFile, SampleFormatsBecomeSixteenBit) {
    struct Case {
        const char* what;
        Layout layout;
        std::vector<std::int16_t> expected;
    };
    // Worked values: 8-bit samples are centred on 128 and scaled by 256, so 255 gives 127 * 256 =
    // 32512. The 24-bit bytes 99 34 12 are 0x123499, whose top sixteen bits are 0x1234. Floats are
    // clamped to the range -1 to 1 and scaled by 32767, so 0.5 gives 16383.5, rounded to 16384,
    // and -2 gives -32767.
    const std::vector<Case> cases = {
        {"8-bit unsigned", {1, 1, 8000, 8, {0, 128, 255}}, {-32768, 0, 32512}},
        {"16-bit", {1, 1, 8000, 16, {0x01, 0x80, 0xFF, 0x7F}}, {-32767, 32767}},
        {"24-bit keeps the top bits", {1, 1, 8000, 24, {0x99, 0x34, 0x12}}, {0x1234}},
        {"32-bit int", {1, 1, 8000, 32, {0, 0, 0x00, 0xC0}}, {-16384}},
        {"float clamps", {3, 1, 8000, 32, FloatBytes({0.5f, -2.0f, 1.0f})}, {16384, -32767, 32767}},
        {"extensible float", {3, 1, 8000, 32, FloatBytes({-0.5f}), true}, {-16384}},
        {"odd chunk before data", {1, 2, 8000, 16, {1, 0, 2, 0}, false, true}, {1, 2}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto clip = DecodeWav(Build(c.layout), "c", error);
        ASSERT_NE(clip, nullptr) << c.what << ": " << error;
        EXPECT_EQ(clip->Samples(), c.expected) << c.what;
    }
}
#pragma GCC diagnostic pop

TEST(WavFile, CutOffDataKeepsTheWholeFramesThatArrived) {
    Layout l{1, 2, 8000, 16, {1, 0, 2, 0, 3, 0, 4, 0}};
    Bytes b = Build(l);
    // The data header still promises 8 bytes but 5 remain: one whole 4-byte stereo frame and a
    // stray byte, which must not become a sample.
    b.resize(b.size() - 3);  // half of the second frame is gone
    std::string error;
    auto clip = DecodeWav(b, "cut", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{1, 2}));
}

TEST(WavFile, UnplayableFilesAreRefusedWithAReason) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* reason;
    };
    Bytes noData = Build({});
    // 36 bytes are the 12-byte RIFF header and the 24-byte format chunk, so the file ends just
    // before its data tag.
    noData.resize(36);
    // A valid RIFF header followed directly by an empty data chunk, with no format chunk before
    // it.
    Bytes noFormat = {'R', 'I', 'F', 'F', 4,   0,   0, 0, 'W', 'A',
                      'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0,   0};
    const std::vector<Case> cases = {
        {"empty", {}, "RIFF"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "RIFF"},
        {"compressed", Build({2, 1, 8000, 16, {0, 0}}), "not PCM"},
        {"surround", Build({1, 6, 8000, 16, Bytes(12, 0)}), "channels"},
        {"12-bit", Build({1, 1, 8000, 12, {0, 0}}), "12-bit"},
        {"silly rate", Build({1, 1, 7, 16, {0, 0}}), "sample rate"},
        {"no data", noData, "no data"},
        {"no format", noFormat, "no format"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(DecodeWav(c.bytes, "bad", error), nullptr) << c.what;
        // The reason only has to occur somewhere in the message, so the rest of the wording may
        // change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

TEST(WavFile, ABrokenFileIsLoggedByNameAndGivesNothing) {
    qf::test::HeadlessWorld world;
    const auto path = world.DataDir() / "broken.wav";
    std::ofstream(path) << "not a sound";
    EXPECT_EQ(platform::audio::LoadWavFile(path), nullptr);
    EXPECT_TRUE(world.Logged("broken.wav"));
    // A missing file takes the same way out as a broken one: a null clip and a log entry with the
    // name.
    EXPECT_EQ(platform::audio::LoadWavFile(world.DataDir() / "absent.wav"), nullptr);
    EXPECT_TRUE(world.Logged("absent.wav"));
}

TEST(WavFile, WritingReplacesTheFileWhole) {
    qf::test::HeadlessWorld world;
    const auto path = world.DataDir() / "tone.wav";
    // Old content that would show up as a failed load if the write did not replace it.
    std::ofstream(path) << "old";
    ASSERT_TRUE(platform::audio::WriteWavFile(path, *qf::test::ToneClip(0.1f)));
    auto clip = platform::audio::LoadWavFile(path);
    ASSERT_NE(clip, nullptr);
    // The clip is named after the file without its extension.
    EXPECT_EQ(clip->Name(), "tone");
    EXPECT_FALSE(std::filesystem::exists(world.DataDir() / "tone.wav.part"));
}

// The file is checked when it loads; its samples are decoded only when a device needs them, and
// the silent device never does.
TEST(WavFile, ALoadedFileIsDecodedOnlyWhenItsSamplesAreFirstNeeded) {
    qf::test::HeadlessWorld world;
    const auto path = world.DataDir() / "stereo.wav";
    const auto original = qf::test::ToneClip(0.25f, 11025, 2);
    ASSERT_TRUE(platform::audio::WriteWavFile(path, *original));
    auto clip = platform::audio::LoadWavFile(path);
    ASSERT_NE(clip, nullptr);
    // Rate, channels and length are read below while the clip is still undecoded, so they must be
    // known without the samples.
    EXPECT_FALSE(clip->Decoded());
    EXPECT_EQ(clip->Frequency(), 11025);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->SampleFrames(), original->SampleFrames());
    EXPECT_FLOAT_EQ(clip->Length(), original->Length());

    platform::audio::NullAudioDevice silent;
    const platform::audio::VoiceId voice = silent.CreateVoice();
    silent.SetClip(voice, clip);
    silent.Play(voice, 0.0f);
    // Only 0.1 s of the 0.25 s clip passes, so the voice must still be playing.
    silent.Advance(0.1f);
    EXPECT_TRUE(silent.IsPlaying(voice));
    EXPECT_FALSE(clip->Decoded());

    // This call to Samples() is what triggers the decoding.
    EXPECT_EQ(clip->Samples(), original->Samples());
    EXPECT_TRUE(clip->Decoded());
    // Decoded once: a second look gives the same samples.
    EXPECT_EQ(&clip->Samples(), &clip->Samples());
}

}  // namespace
