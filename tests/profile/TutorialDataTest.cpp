/*
 * Checks that passed tutorial checkpoints are kept as a list of numbers in one preference string,
 * in passing order and without repeats. Constructing a TutorialData with nothing stored writes an
 * empty list; otherwise it takes up what is there. Save updates the string, which the tests read
 * back directly.
 */
#include "profile/TutorialData.h"

#include <gtest/gtest.h>

#include "profile/ProfileFixture.h"
#include "profile/definitions/PreferenceKeys.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Tutorial::TutorialData;
using Checkpoint = TutorialData::TutorialCheckpoint;
using platform::prefs::Prefs;
constexpr const char* kKey = QuorvaneFighter::Scripts::Definition::PreferenceKeys::TUTORIAL;

using TutorialDataTest = ProfileFixture;

TEST_F(TutorialDataTest, StoresCheckpointsInPassingOrderOnce) {
    TutorialData data;
    EXPECT_EQ(Prefs::GetString(kKey), "[]");
    const Checkpoint order[] = {Checkpoint::FIRST_PLAY,   Checkpoint::DODGE,
                                Checkpoint::DEFEND,       Checkpoint::ATTACK,
                                Checkpoint::UNLOCK_CRATE, Checkpoint::RECEIVE_CRATE,
                                Checkpoint::OPEN_LOOT_BOX};
    data.Save(Checkpoint::DODGE);
    data.Save(Checkpoint::DODGE);
    EXPECT_EQ(Prefs::GetString(kKey), "[1]");
    EXPECT_FALSE(data.IsPassGameplay());
    // DODGE is already stored, so its turn adds nothing and 1 stays in front of 0 in the final
    // list.
    for (Checkpoint c : order) {
        EXPECT_FALSE(data.IsCompleted());
        data.Save(c);
    }
    EXPECT_EQ(Prefs::GetString(kKey), "[1,0,2,3,4,5,6]");
    EXPECT_TRUE(data.IsCompleted());
    EXPECT_TRUE(data.IsPassGameplay());
    EXPECT_EQ(store().PendingCount(), 0u);
}

TEST_F(TutorialDataTest, GameplayStepsArePassedOnlyWithAllFour) {
    // Must be stored before the object is constructed. The numbers are DODGE, DEFEND and ATTACK;
    // only FIRST_PLAY is lacking.
    Prefs::SetString(kKey, "[1,2,3]");
    TutorialData data;
    EXPECT_TRUE(data.IsPassGuideGameplay());
    EXPECT_FALSE(data.IsPassGameplay());
    data.Save(Checkpoint::FIRST_PLAY);
    EXPECT_TRUE(data.IsPassGameplay());
    EXPECT_TRUE(data.IsPass(Checkpoint::ATTACK));
    EXPECT_FALSE(data.IsPass(Checkpoint::OPEN_LOOT_BOX));
}

}  // namespace
}  // namespace qf::test
