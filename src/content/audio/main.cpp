// Writes every game sound as a WAV file into the folder given, at build time. A file whose bytes
// are already right is left alone, so rebuilds do not touch the assets.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "content/audio/GameSounds.h"
#include "platform/audio/WavFile.h"

namespace {

bool SameBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
    return old == bytes;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "cannot make the folder '%s': %s\n", folder.c_str(),
                     ec.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const std::string& name : QuorvaneFighter::Content::GameSoundNames()) {
        const auto clip = QuorvaneFighter::Content::SynthesizeGameSound(name);
        const std::filesystem::path file = folder / (name + ".wav");
        if (!clip) {
            std::fprintf(stderr, "no recipe for the sound '%s'\n", name.c_str());
            ++failures;
            continue;
        }
        if (SameBytes(file, platform::audio::EncodeWav(*clip))) continue;
        if (!platform::audio::WriteWavFile(file, *clip)) ++failures;
    }
    return failures == 0 ? 0 : 1;
}
