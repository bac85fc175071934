// The whole start-up, headless: the loading scene starts the services in order, covers the
// screen, loads "Main", and uncovers it once the profile store has its item table.
#include "shell/Loading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "content/art/ArtAssets.h"
#include "framework/audio/AudioManager.h"
#include "framework/extensions/AndroidVibration.h"
#include "framework/tweens/AnimationBehaviour.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "profile/DataManager.h"
#include "scenes/LoadingScene.h"
#include "services/AdsManager.h"
#include "services/AttributionTracking.h"
#include "services/CloudServicesController.h"
#include "shell/TransitionScene.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::DataManager;
using QuorvaneFighter::Scripts::TransitionScene;

struct LoadingTest : ::testing::Test {
    HeadlessWorld world;
    int mainBuilt = 0;
    bool profileReadyWhenMainBuilt = false;

    void SetUp() override {
        // Chosen before any scene is loaded, so the audio manager that the loading scene starts
        // finds the null device already in use.
        platform::audio::AudioSystem::Instance().UseNullDevice();
        auto& catalogue = platform::assets::AssetCatalogue::Instance();
        // The catalogue is shared by the whole process. It is emptied before the root and the art
        // are set, so entries from an earlier test cannot mix with these.
        catalogue.Clear();
        catalogue.SetRoot(QF_SOURCE_ASSET_DIR);
        QuorvaneFighter::Content::RegisterArt();
        QuorvaneFighter::Scenes::RegisterLoadingScene(world.Engine(), {world.DataDir()});
        world.Engine().RegisterScene("Main", [this] {
            ++mainBuilt;
            profileReadyWhenMainBuilt = DataManager::Singleton() != nullptr;
            platform::GameObject::Create("HomeScreen");
        });
    }

    // The fixture is new for each test, but the singletons and static hooks reset here belong to
    // the process and would carry over into the next test. The world is still alive during these
    // calls, because members are destroyed only after TearDown.
    void TearDown() override {
        DataManager::DestroySingleton();
        DataManager::SetEnemyCount({});
        DataManager::OnLoaded().Clear();
        QuorvaneFighter::Shell::StopServices();
        QuorvaneFighter::Scripts::API::CloudServices::CloudServicesController::Reset();
        // Current() gives access to the stored pointer itself, so assigning to it clears the
        // registered service.
        QuorvaneFighter::Scripts::API::CloudServices::ICloudServices::Current() = nullptr;
        BaseFeatures::API::AttributionTracking::SetSink(nullptr);
        BaseFeatures::AndroidVibration::Reset();
        platform::assets::AssetCatalogue::Instance().Clear();
        platform::assets::AssetCatalogue::Instance().SetRoot(
            platform::assets::AssetCatalogue::DefaultRoot());
    }

    // Returns once the load operation is done, or records a failure when the limit of 5 is
    // reached. The function returns void because ASSERT_TRUE needs that.
    void LoadTheLoadingScene() {
        platform::AsyncOperationPtr op =
            world.Engine().LoadSceneAsync(QuorvaneFighter::Scenes::kLoadingScene);
        ASSERT_TRUE(world.StepUntil([&] { return op->IsDone(); }, 5));
    }

    // Goes by the blocker's active flag and not by its alpha, so a half-faded screen still counts
    // as covered. Without a transition or a blocker the answer is false.
    bool Covered() const {
        TransitionScene* t = TransitionScene::Instance();
        return t && t->Blocker() && t->Blocker()->gameObject().ActiveSelf();
    }

    // Counts root objects that carry a T; children are not searched. Objects already marked for
    // destruction are skipped, so a duplicate that is on its way out does not count.
    template <typename T>
    int Count() {
        int n = 0;
        // Both scenes are searched because the services outlive the scene that made them, while a
        // fresh duplicate could sit in either.
        for (const platform::Scene* scene :
             {&world.Engine().SurvivorScene(), &world.Engine().ActiveScene()})
            for (const auto& root : scene->RootObjects())
                if (!root->IsDestroyPending() && root->GetComponent<T>()) ++n;
        return n;
    }
};

TEST_F(LoadingTest, BuildingTheSceneStartsEveryServiceAndFixesTheDisplay) {
    LoadTheLoadingScene();
    ASSERT_NE(DataManager::Singleton(), nullptr);
    EXPECT_NE(BaseFeatures::AudioManager::Instance(), nullptr);
    EXPECT_NE(BaseFeatures::AnimationBehaviour::Singleton(), nullptr);
    EXPECT_NE(TransitionScene::Instance(), nullptr);
    EXPECT_NE(QuorvaneFighter::Scripts::API::Ads::AdsManager::Instance(), nullptr);
    using platform::render::Screen;
    EXPECT_EQ(Screen::RequestedWidth(), 1080);
    // The height follows from the width: 1080 × 16 / 9 = 1920.
    EXPECT_EQ(Screen::RequestedHeight(), 1920) << "1080 over a 9:16 screen";
    EXPECT_TRUE(Screen::FullScreen());
    EXPECT_EQ(Screen::RefreshRate(), 60);
    EXPECT_EQ(Screen::SleepTimeout(), platform::render::SleepTimeout::NeverSleep);
    EXPECT_EQ(platform::render::Application::TargetFrameRate(), 60);
    // The checks above need no frame after the load. The fetch gets a second of stepped time
    // before its log line is looked for.
    world.StepSeconds(1.0f);
    EXPECT_TRUE(world.Logged("Fetch completed successfully!")) << "the remote config was fetched";
}

TEST_F(LoadingTest, TheScreenStaysCoveredFromTheFirstFrameUntilMainRunsWithTheProfileReady) {
    LoadTheLoadingScene();
    world.StepFrames(1);  // the first frame: the transition starts
    EXPECT_TRUE(Covered());
    ASSERT_TRUE(world.StepUntil([&] { return mainBuilt == 1; }, 60));
    EXPECT_TRUE(profileReadyWhenMainBuilt);
    // Main has just been built and the blocker must still be up, so the player never sees the
    // scene change itself.
    EXPECT_TRUE(Covered());
    ASSERT_TRUE(world.StepUntil([&] { return !Covered(); }, 60));
    EXPECT_EQ(DataManager::Singleton()->DataWeapons.size(), 25u);
    EXPECT_EQ(mainBuilt, 1);
    // The loading scene is gone; the services and the transition are not.
    EXPECT_EQ(world.Engine().ActiveScene().Name(), "Main");
    EXPECT_NE(BaseFeatures::AudioManager::Instance(), nullptr);
    EXPECT_NE(TransitionScene::Instance(), nullptr);
}

TEST_F(LoadingTest, TheWholeStartUpTakesTheTwoFadesAndAFewFrames) {
    LoadTheLoadingScene();
    int frames = 0;
    world.StepFrames(1);
    // The cap of 300 ends the loop if the screen never uncovers; the upper bound below then fails
    // instead of the test hanging.
    while (Covered() && frames < 300) {
        world.StepFrames(1);
        ++frames;
    }
    // Thirty frames in, the load's frame, thirty frames out, and the frame that ends the fade.
    EXPECT_GE(frames, 60);
    // The sum is 30 + 1 + 30 + 1 = 62 frames, and the bounds leave two frames on either side.
    EXPECT_LE(frames, 64);
}

TEST_F(LoadingTest, TheTitleArtPaintedAheadIsThePictureTheSceneWouldPaint) {
    // Takes the title from the first root that has an "imgTitle" child and returns a copy of its
    // pixels. The copy matters because the scene is loaded again before the pictures are compared.
    const auto titlePixels = [this] {
        platform::Transform* title = nullptr;
        for (const auto& root : world.Engine().ActiveScene().RootObjects())
            if (!title) title = root->transform().Find("imgTitle");
        const auto* image = title ? title->GetComponent<platform::ui::Image>() : nullptr;
        // ASSERT_TRUE cannot be used in a lambda that returns a value. The failure is recorded
        // here, and the next check returns an empty list before anything null is dereferenced.
        EXPECT_TRUE(image && image->sprite() && image->sprite()->texture) << "no title art";
        std::vector<std::uint32_t> pixels;
        if (!image || !image->sprite() || !image->sprite()->texture) return pixels;
        const platform::render::Texture& art = *image->sprite()->texture;
        pixels.assign(art.Pixels(), art.Pixels() + art.Width() * art.Height());
        return pixels;
    };
    LoadTheLoadingScene();
    const std::vector<std::uint32_t> inPlace = titlePixels();
    // Has to come between the two loads: the first build painted its own art, the second takes the
    // picture prepared here.
    QuorvaneFighter::Scenes::PaintLoadingArtAhead();
    LoadTheLoadingScene();
    const std::vector<std::uint32_t> ahead = titlePixels();
    // Two empty lists would compare equal, so a missing title has to be ruled out first.
    ASSERT_FALSE(inPlace.empty());
    // Compared inside EXPECT_TRUE so that a difference prints this one sentence and no pixel
    // values.
    EXPECT_TRUE(ahead == inPlace) << "the art painted ahead differs from the one painted in place";
    // Taken once: the next build paints its own again.
    LoadTheLoadingScene();
    EXPECT_TRUE(titlePixels() == inPlace);
}

TEST_F(LoadingTest, LoadingTheSceneAgainLeavesOneTransitionAndStartsNothingTwice) {
    LoadTheLoadingScene();
    // The first start-up runs to its end, so the pointers saved below belong to settled services
    // and the reload meets a finished transition.
    ASSERT_TRUE(world.StepUntil([&] { return mainBuilt == 1 && !Covered(); }, 200));
    TransitionScene* transition = TransitionScene::Instance();
    const DataManager* store = DataManager::Singleton();
    const auto* ads = QuorvaneFighter::Scripts::API::Ads::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);

    LoadTheLoadingScene();
    // One frame gives the rebuilt scene's duplicates the chance to remove themselves before the
    // count.
    world.StepFrames(1);
    EXPECT_EQ(Count<TransitionScene>(), 1);
    // The same address, not just a count of one: the first transition stayed and was not replaced
    // by a newer one.
    EXPECT_EQ(TransitionScene::Instance(), transition);
    EXPECT_EQ(DataManager::Singleton(), store);
    EXPECT_EQ(Count<BaseFeatures::AudioManager>(), 1);
    EXPECT_EQ(Count<QuorvaneFighter::Scripts::API::Ads::AdsManager>(), 1);
    EXPECT_EQ(QuorvaneFighter::Scripts::API::Ads::AdsManager::Instance(), ads);
    // The profile is long ready: the second trip into Main uncovers the screen by itself.
    EXPECT_TRUE(world.StepUntil([&] { return mainBuilt == 2 && !Covered(); }, 200));
}

}  // namespace
}  // namespace qf::test
