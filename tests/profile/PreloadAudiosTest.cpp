/*
 * Checks that creating PreloadAudios fills its clip tables a few frames later, from three
 * generated clips instead of real assets. A name without a clip must stay null and be logged.
 */
#include "profile/PreloadAudios.h"

#include <gtest/gtest.h>

#include "platform/assets/AssetCatalogue.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Audios::AudioId;
using QuorvaneFighter::Scripts::Audios::PreloadAudios;

TEST(PreloadAudios, LoadsEveryClipByMemberNameAndLogsTheMissingOnes) {
    HeadlessWorld world;
    auto& catalogue = platform::assets::AssetCatalogue::Instance();
    catalogue.Clear();
    for (const char* name : {"victory", "punch", "main_menu"}) {
        // `name` is captured by value because the generator may run after this loop has ended; the
        // pointer it copies leads to a string literal, which lives on.
        catalogue.AddGenerated(name, [name] {
            return std::make_shared<platform::audio::AudioClip>(name, 22050, 1,
                                                                std::vector<std::int16_t>(10, 0));
        });
    }
    PreloadAudios audios;
    EXPECT_EQ(audios.UIs.Count(), 0u) << "clips arrive on a later frame";
    world.StepFrames(2);
    ASSERT_NE(audios.UIs.Get(AudioId::UI::victory), nullptr);
    EXPECT_EQ(audios.UIs.Get(AudioId::UI::victory)->Name(), "victory");
    EXPECT_EQ(audios.MainCharacters.Get(AudioId::MainCharacter::punch)->Name(), "punch");
    EXPECT_EQ(audios.Musics.Get(AudioId::Music::main_menu)->Name(), "main_menu");
    EXPECT_EQ(audios.UIs.Get(AudioId::UI::defeat), nullptr);
    EXPECT_TRUE(world.Logged("defeat"));
    EXPECT_FALSE(world.Logged("'none'")) << "negative members are not loaded";
    // The catalogue is one shared instance, so clips left in it would be visible to later tests.
    catalogue.Clear();
}

}  // namespace
}  // namespace qf::test
