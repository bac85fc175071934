/*
 * Turns WAV bytes into 16-bit clips and clips back into WAV bytes. Both readers first run
 * ReadLayout, which walks the chunks, has ReadFormat check the header and yields a Layout;
 * DecodeSamples then relies on those checks and makes none of its own. DecodeWav converts the
 * samples at once, while LoadWavFile hands the clip a closure that owns the file bytes and
 * converts later. Writing goes the other way: EncodeWav builds the whole image in memory and
 * WriteWavFile puts it on disk.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/core/Log.h"

namespace platform::audio {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMinRate = 1000;
constexpr int kMaxRate = 384000;

// Assembled byte by byte, so the result depends neither on the host's byte order nor on the
// alignment of p.
std::uint16_t ReadU16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
std::uint32_t ReadU32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The fields can be relied on only after ReadFormat has returned true; tag is then PCM or float,
// never the extensible marker.
struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::size_t blockAlign = 0;
};

// Reads one sample at p, which must have bits / 8 readable bytes. Wider integers keep only their
// top 16 bits: the 24-bit bytes 56 34 12 (hex) give 0x1234.
std::int16_t ToInt16(const std::uint8_t* p, const Format& f) {
    if (f.tag == kFormatFloat) {
        float v;
        // Copied rather than cast, because p may not be aligned for a float.
        std::memcpy(&v, p, sizeof v);
        // A NaN would pass through clamp unchanged and has no integer value, so it becomes
        // silence, as does an infinity.
        if (!std::isfinite(v)) v = 0.0f;
        // Clamping comes before scaling to keep the result in range: 1.0 gives 32767, -1.0 gives
        // -32767, and 1.5 is treated as 1.0.
        return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    }
    switch (f.bits) {
        case 8:
            // 8-bit WAV samples are unsigned with silence at 128, so 0 maps to -32768, 128 to 0
            // and 255 to 32512.
            return static_cast<std::int16_t>((static_cast<int>(p[0]) - 128) * 256);
        case 16:
            return static_cast<std::int16_t>(ReadU16(p));
        case 24:
            return static_cast<std::int16_t>(ReadU16(p + 1));
        default:
            return static_cast<std::int16_t>(ReadU16(p + 2));
    }
}

// The caller must have made sure that size bytes are readable at p. On failure f may be partly
// filled and error says why.
bool ReadFormat(const std::uint8_t* p, std::uint32_t size, Format& f, std::string& error) {
    if (size < 16) {
        error = "the format chunk is too short";
        return false;
    }
    f.tag = ReadU16(p);
    f.channels = ReadU16(p + 2);
    // A rate above the int range turns negative here and is then refused by the minimum check
    // below.
    f.rate = static_cast<int>(ReadU32(p + 4));
    f.blockAlign = ReadU16(p + 12);
    f.bits = ReadU16(p + 14);
    if (f.tag == kFormatExtensible) {
        if (size < 40) {
            error = "the extensible format chunk is too short";
            return false;
        }
        f.tag = ReadU16(p + 24);  // first two bytes of the sub-format GUID
    }
    if (f.tag != kFormatPcm && f.tag != kFormatFloat) {
        error = "format " + std::to_string(f.tag) + " is not PCM or float";
        return false;
    }
    if (f.tag == kFormatFloat ? f.bits != 32
                              : (f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32)) {
        error = std::to_string(f.bits) + "-bit samples are not supported";
        return false;
    }
    if (f.channels != 1 && f.channels != 2) {
        error = std::to_string(f.channels) + " channels (only mono and stereo)";
        return false;
    }
    if (f.rate < kMinRate || f.rate > kMaxRate) {
        error = "sample rate " + std::to_string(f.rate) + " is out of range";
        return false;
    }
    // With channels and bits already limited, this also guarantees a block size of at least 1,
    // which ReadLayout divides by. Stereo at 16 bits must give 2 * 16 / 8 = 4.
    if (f.blockAlign != static_cast<std::size_t>(f.channels * f.bits / 8)) {
        error = "the block size does not match channels and bits";
        return false;
    }
    return true;
}

// Where the samples are and how they are written, after the header has been checked.
struct Layout {
    Format format;
    std::size_t dataOffset = 0;
    std::size_t frames = 0;
};

// Fills layout with offsets rather than pointers, so it stays valid when the bytes are moved to
// another owner.
bool ReadLayout(std::span<const std::uint8_t> bytes, Layout& layout, std::string& error) {
    error.clear();
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    bool haveData = false;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    // Each turn needs a full 8-byte chunk header, which also keeps the subtraction for available
    // from going below zero.
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::uint32_t size = ReadU32(chunk + 4);
        const std::size_t available = bytes.size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size > available) {
                error = "the format chunk is cut off";
                return false;
            }
            if (!ReadFormat(chunk + 8, size, layout.format, error)) return false;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A cut-off file still plays what it has; writers that stream leave the size open.
            layout.dataOffset = pos + 8;
            // Limits the declared size to the bytes present, so later reads stay inside the
            // buffer.
            dataSize = std::min<std::size_t>(size, available);
            haveData = true;
            break;
        }
        // An unknown chunk that claims more than is left ends the walk; the checks below then
        // decide what is missing.
        if (size > available) break;
        // An odd chunk of 5 bytes moves pos by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1u);  // chunks are padded to even sizes
    }
    // The walk stops at the first data chunk, so a format chunk placed after it does not count.
    if (!haveFormat) {
        error = "no format chunk before the samples";
        return false;
    }
    if (!haveData) {
        error = "no data chunk";
        return false;
    }
    // Whole frames only: 10 bytes at a block size of 4 give 2 frames, and the last 2 bytes are
    // ignored. An empty data chunk gives 0 frames and is still accepted.
    layout.frames = dataSize / layout.format.blockAlign;
    return true;
}

// The data pointer must be the start of the samples, not of the file. Output keeps the file's
// interleaving, so stereo stays left, right, left, right.
std::vector<std::int16_t> DecodeSamples(const std::uint8_t* data, const Layout& layout) {
    const Format& format = layout.format;
    std::vector<std::int16_t> samples(layout.frames * static_cast<std::size_t>(format.channels));
    if (format.tag == kFormatPcm && format.bits == 16) {
        // The shipped form: little-endian, as the samples are held.
        for (std::size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<std::int16_t>(ReadU16(data + 2 * i));
        return samples;
    }
    const std::size_t bytesPerSample = static_cast<std::size_t>(format.bits / 8);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = ToInt16(data + i * bytesPerSample, format);
    return samples;
}

// Opening at the end makes tellg report the size, so the buffer is allocated once. An empty file
// yields an empty vector, which ReadLayout then rejects.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

}  // namespace

std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, const std::string& name,
                                     std::string& error) {
    Layout layout;
    if (!ReadLayout(bytes, layout, error)) return nullptr;
    return std::make_shared<AudioClip>(name, layout.format.rate, layout.format.channels,
                                       DecodeSamples(bytes.data() + layout.dataOffset, layout));
}

std::shared_ptr<AudioClip> LoadWavFile(const std::filesystem::path& file) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(file);
    if (!bytes) {
        Debug::LogError("Sound file '" + file.string() + "' cannot be read");
        return nullptr;
    }
    std::string error;
    Layout layout;
    if (!ReadLayout(*bytes, layout, error)) {
        Debug::LogError("Sound file '" + file.string() + "' is not usable: " + error);
        return nullptr;
    }
    // Checked now, decoded when first played: the whole catalogue's sounds load in one frame of
    // the loading scene, and a silent run never plays them.
    auto decode = [bytes = std::move(*bytes), layout] {
        // The closure holds the moved file bytes, so nothing is read from disk again. The layout's
        // offset is applied to that buffer.
        return DecodeSamples(bytes.data() + layout.dataOffset, layout);
    };
    // The frame count is passed separately because the samples do not exist yet.
    return std::make_shared<AudioClip>(file.stem().string(), layout.format.rate,
                                       layout.format.channels, layout.frames, std::move(decode));
}

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip) {
    const auto& samples = clip.Samples();
    // Two bytes per sample, counted over all channels because samples are interleaved.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const auto channels = static_cast<std::uint16_t>(clip.Channels());
    const auto rate = static_cast<std::uint32_t>(clip.Frequency());
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 is 36, plus the
    // samples.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, kFormatPcm);
    PutU16(out, channels);
    PutU32(out, rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    PutU32(out, rate * channels * 2u);
    PutU16(out, static_cast<std::uint16_t>(channels * 2u));
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WriteWavFile(const std::filesystem::path& file, const AudioClip& clip) {
    const std::vector<std::uint8_t> bytes = EncodeWav(clip);
    std::filesystem::path temporary = file;
    // Appended to the full name, so sound.wav becomes sound.wav.part in the same directory and the
    // rename stays within it.
    temporary += ".part";
    {
        // This stream lives in its own block so that it is flushed and closed before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            Debug::LogError("Sound file '" + temporary.string() + "' cannot be written");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // Logged before the removal, which reuses ec and would overwrite the reason.
        Debug::LogError("Sound file '" + file.string() + "' cannot be replaced: " + ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace platform::audio
