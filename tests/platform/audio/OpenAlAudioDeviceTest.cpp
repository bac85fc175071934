/*
 * Plays a short tone through a real OpenAL device whose driver writes to a file, then loads that
 * file and checks that it holds sound. A config file and two environment variables choose the
 * driver and the output path, and both must be in place before the device opens. The device is
 * then handed to the shared AudioSystem, which the source plays through while frames are stepped.
 * The shutdown has to come before the file is read, and the null device is put back at the end
 * because the AudioSystem instance outlives the test.
 */
#include "platform/audio/OpenAlAudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ToneClip.h"
#include "platform/audio/WavFile.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::audio::AudioSystem;

// OpenAL Soft's file-writing output stands in for a sound card, so the real path runs on
// machines without one. It mixes in real time, so the test waits on the wall clock.
TEST(OpenAlAudioDevice, AClipPlayedThroughTheFileOutputIsWrittenAndAudible) {
    qf::test::HeadlessWorld world;
    const auto out = world.DataDir() / "mixed.wav";
    const auto conf = world.DataDir() / "alsoft.conf";
    std::ofstream(conf) << "[general]\ndrivers=wave\n[wave]\nfile=" << out.string() << "\n";
    setenv("ALSOFT_CONF", conf.c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);

    std::string error;
    auto device = platform::audio::OpenAlAudioDevice::Open(error);
    ASSERT_NE(device, nullptr) << error;
    AudioSystem::Instance().UseDevice(std::move(device));

    auto* source =
        platform::GameObject::Create("Speaker")->AddComponent<platform::audio::AudioSource>();
    source->SetClip(qf::test::ToneClip(0.3f, 22050, 1, 440.0f));
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    const auto start = std::chrono::steady_clock::now();
    float midway = 0.0f;
    // The five-second limit turns a clip that never ends into a failed check instead of a hang.
    while (source->IsPlaying() &&
           std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        world.StepFrames(1);
        // The position is sampled only while the clip still plays, so the value kept is one from
        // the middle of playback.
        if (source->IsPlaying()) midway = std::max(midway, source->Time());
    }
    EXPECT_FALSE(source->IsPlaying()) << "the one-shot never ended";
    EXPECT_GT(midway, 0.05f);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    AudioSystem::Instance().Shutdown();  // closing the device completes the file
    unsetenv("ALSOFT_DRIVERS");
    unsetenv("ALSOFT_CONF");

    auto mixed = platform::audio::LoadWavFile(out);
    ASSERT_NE(mixed, nullptr);
    int peak = 0;
    double energy = 0.0;
    for (std::int16_t s : mixed->Samples()) {
        // Widening to int first keeps the absolute value of -32768 representable.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
        energy += static_cast<double>(s) * s;
    }
    EXPECT_GT(mixed->Length(), 0.25f);
    EXPECT_GT(peak, 4000) << "the written output is silent";
    // A mean square of 1.0e5 is an RMS of about 316, far below the tone's own level, so only near
    // silence fails.
    EXPECT_GT(energy / static_cast<double>(mixed->Samples().size()), 1.0e5);
    AudioSystem::Instance().UseNullDevice();
}

}  // namespace
