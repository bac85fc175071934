#pragma once
// WAV reading and writing. Reading takes PCM (8, 16, 24 or 32 bit) and 32-bit float, mono or
// stereo, and converts to 16 bit; writing always gives 16-bit PCM, the form the game ships.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform::audio {

// nullptr with `error` set when the bytes are not a WAV we can play.
std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> bytes, const std::string& name,
                                     std::string& error);
// Logs what was wrong (with the file name) and gives nullptr on failure.
std::shared_ptr<AudioClip> LoadWavFile(const std::filesystem::path& file);

std::vector<std::uint8_t> EncodeWav(const AudioClip& clip);
// Written to a temporary name and renamed, so a reader never sees half a file.
bool WriteWavFile(const std::filesystem::path& file, const AudioClip& clip);

}  // namespace platform::audio
