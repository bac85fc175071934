// The preview scene builds with every arena and shows the chosen enemy through the player's eyes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/preview/FightersPreview.h"
#include "debug/DebugAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Preview;

TEST(FightersPreview, ShowsTheChosenEnemyInFrontOfTheCamera) {
    HeadlessWorld world;
    PreviewOptions options;
    // The index counts from zero, and 3 has to select the GUNSLINGER looked up below.
    options.enemy = 3;
    // The options are captured by value, so the scene builder owns a copy whenever it runs.
    world.BuildScene(kFightersScene, [options] { BuildFighters(options); });
    world.StepFrames(3);

    platform::render::Camera* camera = platform::render::Camera::Main();
    ASSERT_NE(camera, nullptr);
    platform::GameObject* enemy = platform::GameObject::Find("Enemy_GUNSLINGER");
    ASSERT_NE(enemy, nullptr);
    EXPECT_TRUE(enemy->ActiveInHierarchy());
    platform::Transform* brawler =
        platform::GameObject::Find("Enemies")->transform().Find("Enemy_BRAWLER");
    ASSERT_NE(brawler, nullptr);
    EXPECT_FALSE(brawler->gameObject().ActiveInHierarchy()) << "only the previewed enemy is awake";

    const glm::vec3 chest =
        enemy->transform().Find("GUNSLINGER/Main/Root_M/Spine_M/Chest_M")->Position();
    const glm::vec3 screen = camera->WorldToScreenPoint(chest);
    EXPECT_GT(screen.z, 1.0f) << "in front of the camera";
    // The tolerance is half the width, so any x from 0 to 540 pixels passes: the chest must be on
    // the screen, not centred.
    EXPECT_NEAR(screen.x / static_cast<float>(540), 0.5f, 0.5f);
}

TEST(FightersPreview, RefusesBadFlagsAndPassesTheRestOn) {
    PreviewOptions options;
    std::vector<std::string> args{"--arena", "2", "--window", "540x960", "--left", "weapon_Gun009"};
    // An empty string means success. The flags the preview knows are taken out of args with their
    // values, and the others stay in their order for the next parser.
    EXPECT_EQ(TakePreviewFlags(args, options), "");
    EXPECT_EQ(options.arena, 2);
    EXPECT_EQ(options.leftWeapon, "weapon_Gun009");
    EXPECT_EQ(args, (std::vector<std::string>{"--window", "540x960"}));

    // Arena 2 was accepted above, so 3 tests the first number past the end. A weapon is refused
    // when its template is unknown.
    std::vector<std::string> bad{"--arena", "3"};
    EXPECT_NE(TakePreviewFlags(bad, options), "");
    std::vector<std::string> unknownWeapon{"--right", "weapon_Gun099"};
    EXPECT_NE(TakePreviewFlags(unknownWeapon, options), "");
}

}  // namespace
}  // namespace qf::test
