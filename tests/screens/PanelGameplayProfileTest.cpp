// The battle panel and its popups against a real profile: the portrait follows the enemy
// counter, a win moves the counters once, a defeat counts the battle.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "profile/DataManager.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::DataManager;

class PanelGameplayProfileTest : public HudProfileFixture {};

TEST_F(PanelGameplayProfileTest, ThePortraitIsTheCurrentEnemys) {
    // Set before ShowHud because the panel picks the portrait when it opens. The enemy index is
    // used directly as the position in IconEnemies, so 3 is the fourth entry.
    Profile().SetIndexEnemy(3);
    ShowHud();
    ASSERT_NE(panel->ImgIconEnemy->sprite(), nullptr);
    EXPECT_EQ(panel->ImgIconEnemy->sprite(), panel->IconEnemies[3]);
}

TEST_F(PanelGameplayProfileTest, AnEnemyWithoutAPortraitKeepsTheSceneOneAndSaysSo) {
    Profile().SetIndexEnemy(2);
    // Leaves entries 0 and 1, which makes enemy 2 the first one past the end of the list.
    panel->IconEnemies.resize(2);
    const auto before = panel->ImgIconEnemy->sprite();
    ShowHud();
    EXPECT_EQ(panel->ImgIconEnemy->sprite(), before);
    EXPECT_TRUE(world.Logged("no portrait for enemy 2"));
}

TEST_F(PanelGameplayProfileTest, AWinAdvancesTheEnemyAndStageAndCountsItOnce) {
    // The expected values are relative to these, so the test does not depend on where a fresh
    // profile starts.
    const int enemy = Profile().IndexEnemy();
    const int stage = Profile().IndexStage();
    ShowHud();
    panel->PopupVictory().Active();
    // The second call stands for a popup activated again: the counters must still be up by 1, not
    // 2.
    panel->PopupVictory().Active();
    EXPECT_EQ(Profile().IndexEnemy(), enemy + 1);
    EXPECT_EQ(Profile().IndexStage(), stage + 1);
    EXPECT_EQ(DataManager::Cache().CountVictory, 1);
    EXPECT_EQ(DataManager::Cache().SeasonBattle, 1);
}

TEST_F(PanelGameplayProfileTest, ADefeatCountsTheBattleButNoVictory) {
    const int enemy = Profile().IndexEnemy();
    ShowHud();
    panel->PopupGameOver().Active();
    EXPECT_EQ(DataManager::Cache().SeasonBattle, 1);
    EXPECT_EQ(DataManager::Cache().CountVictory, 0);
    // A defeat leaves the enemy index alone, so the same opponent comes up again.
    EXPECT_EQ(Profile().IndexEnemy(), enemy);
}

}  // namespace
}  // namespace qf::test
