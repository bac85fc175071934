/*
 * Registers the game's sounds and mixer in the asset catalogue, then loads them back by address,
 * by label and through the preload tables keyed by the audio identifiers. Loads are asynchronous:
 * a test makes its request, steps the world one frame and only then reads the result. The
 * catalogue is shared by the whole process, so every test starts by emptying it and pointing it at
 * the test's asset folder, and ends by undoing both.
 */
#include "content/audio/AudioAssets.h"

#include <gtest/gtest.h>

#include "content/audio/GameSounds.h"
#include "profile/definitions/AudioId.h"
#include "framework/audio/AudioManager.h"
#include "framework/collections/BasePreload.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::assets::AssetCatalogue;
using platform::audio::AudioClip;
using QuorvaneFighter::Scripts::Audios::AudioId;

class AudioAssetsTest : public testing::Test {
  protected:
    // The null device comes first so that no sound hardware is needed. The root is set before
    // registering, so the sounds are registered against the test's folder.
    void SetUp() override {
        platform::audio::AudioSystem::Instance().UseNullDevice();
        catalogue.Clear();
        catalogue.SetRoot(QF_ASSET_DIR);
        QuorvaneFighter::Content::RegisterAudioAssets();
    }
    void TearDown() override {
        catalogue.Clear();
        // Later tests in the same process use the same catalogue and would otherwise inherit this
        // root.
        catalogue.SetRoot(AssetCatalogue::DefaultRoot());
    }
    qf::test::HeadlessWorld world;
    AssetCatalogue& catalogue = AssetCatalogue::Instance();
};

TEST_F(AudioAssetsTest, EverySoundIsAddressedByItsNameAndLoadsAsAClip) {
    const auto labelled = catalogue.AddressesWithLabel(QuorvaneFighter::Content::kAudioClipType);
    // Checked in one direction only: every known sound must carry the label, but other labelled
    // clips are allowed.
    for (const auto& name : QuorvaneFighter::Content::GameSoundNames()) {
        EXPECT_NE(std::find(labelled.begin(), labelled.end(), name), labelled.end()) << name;
    }
    std::shared_ptr<AudioClip> punch;
    // The callback writes to a local by reference, so the frame that delivers it has to be stepped
    // before the function returns.
    catalogue.LoadAssetAsync<AudioClip>(
        "punch", [&](std::shared_ptr<AudioClip> c) { punch = std::move(c); });
    world.StepFrames(1);
    ASSERT_NE(punch, nullptr);
    EXPECT_EQ(punch->Address(), "punch");
    EXPECT_GT(punch->Length(), 0.1f);
}

TEST_F(AudioAssetsTest, PreloadTablesOfTheIdentifiersFillCompletely) {
    // Constructing a table is what requests its clips, so both must exist before the frame is
    // stepped.
    BaseFeatures::BasePreload<AudioId::UI, AudioClip> ui;
    BaseFeatures::BasePreload<AudioId::MainCharacter, AudioClip> fighter;
    world.StepFrames(1);
    EXPECT_EQ(ui.Count(), 9u);
    EXPECT_EQ(fighter.Count(), 8u);  // none has no clip
    // Asserted, not just expected, because the next line dereferences the clip.
    ASSERT_NE(ui.Get(AudioId::UI::open_popup), nullptr);
    EXPECT_EQ(ui.Get(AudioId::UI::open_popup)->Name(), "open_popup");
    EXPECT_FALSE(world.Logged("does not exist"));
}

TEST_F(AudioAssetsTest, TheMixerHasMusicAndSfxUnderMasterWithTheThreeLevels) {
    using BaseFeatures::AudioManager;
    std::shared_ptr<platform::audio::AudioMixer> mixer;
    catalogue.LoadAssetAsync<platform::audio::AudioMixer>(AudioManager::MIXER_ADDRESS,
                                                          [&](auto m) { mixer = std::move(m); });
    world.StepFrames(1);
    ASSERT_NE(mixer, nullptr);
    const auto music = mixer->FindMatchingGroups(AudioManager::MUSIC);
    const auto sfx = mixer->FindMatchingGroups(AudioManager::SFX);
    // Exactly one match each, which also makes the index 0 used from here on valid.
    ASSERT_EQ(music.size(), 1u);
    ASSERT_EQ(sfx.size(), 1u);
    EXPECT_EQ(music[0]->Path(), "Master/Music");
    EXPECT_EQ(sfx[0]->Path(), "Master/SFX");
    for (const char* p :
         {AudioManager::MASTER_VOL, AudioManager::MUSIC_VOL, AudioManager::SFX_VOL}) {
        // Starts at 1 so that reading 0 proves GetFloat wrote the value.
        float db = 1.0f;
        EXPECT_TRUE(mixer->GetFloat(p, db)) << p;
        EXPECT_FLOAT_EQ(db, 0.0f) << p;
    }
    // Music off leaves effects alone; master off silences both.
    mixer->SetFloat(AudioManager::MUSIC_VOL, -80.0f);
    // Gain is linear, so 0 dB is 1. By the usual formula -80 dB would be 0.0001, which this
    // comparison would refuse: the bottom level has to count as full silence.
    EXPECT_FLOAT_EQ(music[0]->EffectiveGain(), 0.0f);
    EXPECT_FLOAT_EQ(sfx[0]->EffectiveGain(), 1.0f);
    // Music goes back to 0 dB first, so that its silence below can come only from the master
    // level.
    mixer->SetFloat(AudioManager::MUSIC_VOL, 0.0f);
    mixer->SetFloat(AudioManager::MASTER_VOL, -80.0f);
    EXPECT_FLOAT_EQ(music[0]->EffectiveGain(), 0.0f);
    EXPECT_FLOAT_EQ(sfx[0]->EffectiveGain(), 0.0f);
}

}  // namespace
