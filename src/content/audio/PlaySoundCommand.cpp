/*
 * Plays one named clip from the command line by driving the engine itself, frame by frame. It
 * registers the assets, checks the name against the catalogue, loads the clip and makes sure an
 * AudioManager exists before playing. The same step helper first gives the mixer time to arrive
 * and then runs until the sound's callback reports the end or the frame limit is reached.
 */
#include "content/audio/PlaySoundCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

#include "content/audio/AudioAssets.h"
#include "framework/audio/AudioManager.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"

namespace QuorvaneFighter::Content {

namespace {

constexpr double kStep = 1.0 / 60.0;
// Past the clip's own length, what the device may take to drain before we give up.
constexpr double kGraceSeconds = 5.0;

std::string KnownNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "(none: the audio folder is empty or missing)" : out;
}

}  // namespace

int PlaySoundCommand(const std::string& name) {
    // Declared first so that an engine made here is destroyed after the other locals, on every
    // return path.
    std::unique_ptr<platform::Engine> ownEngine;
    if (!platform::Engine::HasCurrent()) ownEngine = std::make_unique<platform::Engine>();
    platform::Engine& engine = platform::Engine::Current();
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    RegisterAudioAssets();

    const auto known = catalogue.AddressesWithLabel(kAudioClipType);
    if (std::find(known.begin(), known.end(), name) == known.end()) {
        std::fprintf(stderr, "quorvane-fighter: there is no sound named '%s'. Known sounds: %s\n",
                     name.c_str(), KnownNames(known).c_str());
        return 2;
    }
    auto clip = std::dynamic_pointer_cast<platform::audio::AudioClip>(catalogue.LoadNow(name));
    // Null when loading failed or when the asset is not an AudioClip.
    if (!clip) {
        std::fprintf(stderr,
                     "quorvane-fighter: the sound '%s' cannot be read (see the log above)\n",
                     name.c_str());
        return 1;
    }

    if (!BaseFeatures::AudioManager::Instance()) BaseFeatures::AudioManager::Initialize();
    auto& device = platform::audio::AudioSystem::Instance().Device();
    const bool realTime = !device.IsNull();
    auto next = std::chrono::steady_clock::now();
    const auto step = [&] {
        if (realTime) {
            // Advances from the previous deadline, not from the current time, so a late frame is
            // caught up and the pace doesn't drift.
            next += std::chrono::microseconds(static_cast<long>(kStep * 1e6));
            std::this_thread::sleep_until(next);
        }
        engine.Step(kStep);
    };
    // The mixer arrives on a later frame; the sound should go through it like in the game.
    for (int i = 0; i < 10 && !BaseFeatures::AudioManager::InstanceMixer(); ++i) step();

    bool ended = false;
    BaseFeatures::Audio* audio = BaseFeatures::AudioManager::Instance()->PlaySound(clip, 1.0f);
    if (!audio) return 1;
    // Captures ended by reference; the loop below checks it before each frame.
    audio->SetTimeOutCallback([&ended] { ended = true; });
    // Counted in frames, not wall time: a 2 s clip gets 7 s, about 420 frames.
    const int limit = static_cast<int>((clip->Length() + kGraceSeconds) / kStep);
    for (int i = 0; i < limit && !ended; ++i) step();
    if (!ended) {
        std::fprintf(stderr, "quorvane-fighter: the sound '%s' did not end\n", name.c_str());
        return 1;
    }
    std::printf("played %s (%.2f s) on %s\n", name.c_str(), clip->Length(), device.Name().c_str());
    return 0;
}

}  // namespace QuorvaneFighter::Content
