// The player: the controls' state rule, rapid fire and the magazine, cooldowns, hits, death and
// the revive.
#include <gtest/gtest.h>

#include "combat/support/ArenaTest.h"
#include "framework/tweens/AnimationExtensions.h"
#include "platform/input/Input.h"

namespace qf::test {
namespace {

// Drives the player through the same calls the controls make and reads the results from the
// arena's bars, icons and screens. Fight equips the hands, starts the battle and stops the enemy,
// so damage comes from the tests' own GetHit calls. Animation events move the player between
// states, which is why many tests step the world until a state or pose is reached. An icon's
// RaycastTarget tells whether its control can be pressed: it is off while a cooldown runs.
class PlayerTest : public ArenaTest {
  protected:
    void Fight(ItemIdentifier left = ItemIdentifier::None,
               ItemIdentifier right = ItemIdentifier::None) {
        arena->Equip(left, right);
        arena->StartBattle();
        // Keep the enemy's own attacks out of the way of what a test does.
        arena->enemy->StopAll();
    }
    TestArena::PlayerController& Player() { return *arena->player; }
    float Health() const { return arena->playerBar.value; }
};

TEST_F(PlayerTest, WhileDodgingHitsAreIgnoredUntilHalfASecondAfterTheRollback) {
    Fight();
    // The rig's dodge reports OnDodged at 0.05 s and winds down (RollbackNone) at 0.3 s.
    Player().OnDodgeLeft();
    EXPECT_EQ(Player().State(), StatePlayer::NONE) << "the press itself changes nothing";
    // The state changes with the animation event and not with the press, so the test waits for it,
    // for at most 30 frames.
    ASSERT_TRUE(world.StepUntil([&] { return Player().State() == StatePlayer::DODGE; }, 30));
    Player().GetHit(30);
    EXPECT_EQ(Health(), TestArena::kPlayerHealth);
    EXPECT_EQ(arena->hud.flashes, 0);

    // About 0.65 s after the press. The rollback at 0.3 s plus half a second ends the protection
    // at about 0.8 s, so hits are still ignored here and count again after the next 0.3 s.
    world.StepSeconds(0.6f);  // past the rollback event, within its half second
    EXPECT_EQ(Player().State(), StatePlayer::DODGE);
    Player().GetHit(30);
    EXPECT_EQ(Health(), TestArena::kPlayerHealth);

    world.StepSeconds(0.3f);
    EXPECT_EQ(Player().State(), StatePlayer::NONE);
    Player().GetHit(30);
    EXPECT_EQ(Health(), TestArena::kPlayerHealth - 30);
}

TEST_F(PlayerTest, GuardBlocksTheNextHitAndStartsItsCooldownOutsideTheWindow) {
    Fight();
    Player().OnDefense();
    EXPECT_EQ(Player().State(), StatePlayer::DEFENSE);
    EXPECT_FALSE(arena->icDefense->RaycastTarget()) << "the guard's cooldown runs";
    Player().GetHit(30);
    EXPECT_EQ(Health(), TestArena::kPlayerHealth);
    EXPECT_FLOAT_EQ(Player().CooldownDefend(), 6.0f) << "no shield: the default guard cooldown";
}

TEST_F(PlayerTest, AShieldSetsTheGuardCooldownAndWornItemsAddHealth) {
    for (auto id : {ItemIdentifier::Armor_Body_001, ItemIdentifier::Armor_Shoe_001,
                    ItemIdentifier::Shield001}) {
        // Each item is unlocked before it is put on, as the player must own what is worn.
        arena->Profile().UnlockItem(id);
    }
    arena->Profile().SetArmor(ItemIdentifier::Armor_Body_001);
    arena->Profile().SetShoe(ItemIdentifier::Armor_Shoe_001);
    arena->Profile().SetShield(ItemIdentifier::Shield001);
    Fight();
    EXPECT_FLOAT_EQ(Player().CooldownDefend(), 3.0f);
    // Three worn items add 20 each, the shield included, so the maximum rises by 60.
    EXPECT_FLOAT_EQ(arena->playerBar.max, TestArena::kPlayerHealth + 3 * 20);
    EXPECT_FLOAT_EQ(arena->playerBar.value, arena->playerBar.max);
    // The trailing bar must start full too, or it would show a loss before the first hit.
    EXPECT_FLOAT_EQ(arena->playerBar.sub, arena->playerBar.max);
}

TEST_F(PlayerTest, DamageTakingHealthExactlyToZeroKills) {
    Fight();
    // Exactly the full health, so a death test of "below zero" would leave the player alive at 0.
    Player().GetHit(static_cast<int>(TestArena::kPlayerHealth));
    EXPECT_EQ(Player().State(), StatePlayer::DEAD);
    EXPECT_TRUE(arena->match->IsBattleOver());
}

TEST_F(PlayerTest, AHitThatLeavesHealthGlitchesForASecondEvenWhenARollbackCancelsCalls) {
    Fight();
    Player().GetHit(10);
    EXPECT_EQ(Player().State(), StatePlayer::NONE);
    EXPECT_TRUE(arena->glitch->Enabled());
    Player().RollbackNone();  // cancels the player's scheduled calls
    // Half-way through the glitch's second; the next step reaches 1.1 s, when it must be over.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(arena->glitch->Enabled());
    world.StepSeconds(0.6f);
    EXPECT_FALSE(arena->glitch->Enabled()) << "the switch-off was not cancelled with them";
    EXPECT_EQ(arena->hud.flashes, 1);
}

TEST_F(PlayerTest, DeathIsFinalUntilARevive) {
    Fight();
    Player().RollbackNone();  // a rollback pending when the killing blow lands
    Player().GetHit(200);
    ASSERT_EQ(Player().State(), StatePlayer::DEAD);
    // Each of these calls would normally change the state or start an action. A late animation
    // event or a held button must not bring a dead player back.
    Player().AttackCompleted();
    Player().OnDodged();
    Player().RollbackNone();
    Player().OnHoldHandLeft();
    Player().OnDefense();
    world.StepSeconds(1.0f);
    EXPECT_EQ(Player().State(), StatePlayer::DEAD);

    // The body's death animation ends with OnDead; its popup opens once.
    EXPECT_EQ(arena->screens.gameOver, 1);
    // The animation has already reported the death during the second above, so this repeated call
    // must not open a second popup.
    Player().OnDead();
    EXPECT_EQ(arena->screens.gameOver, 1);

    Player().Revive();
    EXPECT_EQ(Player().State(), StatePlayer::NONE);
    EXPECT_FALSE(arena->match->IsBattleOver());
    // Half of the maximum, not of the health before the blow.
    EXPECT_FLOAT_EQ(Health(), 0.5f * arena->playerBar.max);
    EXPECT_FLOAT_EQ(arena->playerBar.sub, Health()) << "the trailing bar starts at the new value";
}

TEST_F(PlayerTest, ATapOnABurstGunReleasedBeforeTheHeldPoseFiresNothing) {
    Fight(ItemIdentifier::None, ItemIdentifier::Gun005);
    Player().OnHoldHandRight();
    // Released in the same frame as the press, before rapid fire can begin.
    Player().OnReleaseHandRight();
    world.StepSeconds(1.0f);  // the strike event arrives with no weapon left to fire
    auto* gun = arena->hands->GetWeapon(HandSide::RIGHT);
    // The magazine is still full, so the tap cost no shots.
    EXPECT_EQ(gun->CountCombo(), 5);
    EXPECT_EQ(QuorvaneFighter::Scripts::Gameplay::Projectiles::BaseProjectile::InFlight(), 0u);
    EXPECT_TRUE(arena->icAttackRight->RaycastTarget()) << "no cooldown for a burst gun yet";
}

TEST_F(PlayerTest, ABurstCutShortKeepsItsShotsForTheNextPress) {
    Fight(ItemIdentifier::None, ItemIdentifier::Gun005);
    auto* gun = arena->hands->GetWeapon(HandSide::RIGHT);
    Player().OnHoldHandRight();
    ASSERT_TRUE(world.StepUntil([&] { return Player().IsRapidFiring(); }, 60));
    // One shot goes off as rapid fire starts and one 0.1 s later; the third would come at 0.2 s.
    // That takes the count from 5 to 3.
    world.StepSeconds(0.15f);  // two shots at 0.1 s apart
    Player().OnReleaseHandRight();
    EXPECT_EQ(gun->CountCombo(), 3);
    EXPECT_TRUE(arena->icAttackRight->RaycastTarget())
        << "the cooldown waits for the empty magazine";

    world.StepSeconds(1.0f);
    Player().OnHoldHandRight();
    EXPECT_EQ(arena->hud.amounts.back(), 3) << "the next press continues from the count";
    ASSERT_TRUE(
        world.StepUntil([&] { return !Player().IsRapidFiring() && gun->CountCombo() < 0; }, 120));
    EXPECT_FALSE(arena->icAttackRight->RaycastTarget()) << "the empty magazine starts the cooldown";
    EXPECT_EQ(Player().CurrentHand(), HandSide::NONE);
}

TEST_F(PlayerTest, AGuardPressedWhileAnAttackIsHeldLeavesNoMachineFrozen) {
    Fight();
    auto* hands = arena->hands->GetComponent<platform::anim::Animator>();
    auto* body = arena->playerObject->GetComponent<platform::anim::Animator>();
    Player().OnHoldHandLeft();
    // A held attack is an animator stopped at speed 0. The guard has to set both the hands and the
    // body running again, or they would stay stuck in the pose.
    ASSERT_TRUE(world.StepUntil([&] { return hands->Speed() == 0.0f; }, 60)) << "held pose";
    Player().OnDefense();
    EXPECT_EQ(hands->Speed(), 1.0f);
    EXPECT_EQ(body->Speed(), 1.0f);
    // The late release belongs to an attack the guard has already ended and must not stop the
    // animator again.
    Player().OnReleaseHandLeft();
    EXPECT_EQ(hands->Speed(), 1.0f);
}

TEST_F(PlayerTest, ANewCooldownOnAControlReplacesTheRunningOne) {
    Fight();
    Player().OnDodgeLeft();
    world.StepSeconds(5.0f);
    Player().OnDodgeLeft();  // pressed again through a scripted call: the cooldown starts over
    // 6.5 s after the first press. The checks below show a cooldown is over within 6.1 s, so the
    // first one would have switched the control on by now had it not been replaced.
    world.StepSeconds(1.5f);
    EXPECT_FALSE(arena->icDodgeLeft->RaycastTarget())
        << "the first routine must not switch the control back on early";
    // The icon refills from 0 to 1, and a low value shows that it counts from the second press.
    EXPECT_LT(arena->icDodgeLeft->fillAmount(), 0.3f);
    world.StepSeconds(4.6f);
    EXPECT_TRUE(arena->icDodgeLeft->RaycastTarget());
    EXPECT_FLOAT_EQ(arena->icDodgeLeft->fillAmount(), 1.0f);
}

TEST_F(PlayerTest, ReleasingAHandStartsTheCooldownOfThatHandsWeapon) {
    // A burst gun in the left hand, a fist in the right: the right release of a fist strike
    // costs the fist's cooldown even though the left weapon fires bursts.
    Fight(ItemIdentifier::Gun005, ItemIdentifier::None);
    // The left hand is pressed last, so a cooldown picked by the latest press would look at the
    // burst gun and leave the right icon on.
    Player().OnHoldHandRight();
    Player().OnHoldHandLeft();
    Player().OnReleaseHandRight();
    EXPECT_FALSE(arena->icAttackRight->RaycastTarget());
    EXPECT_TRUE(arena->icAttackLeft->RaycastTarget());
}

TEST_F(PlayerTest, TwoFingersFreezeAimingUntilOneIsLifted) {
    Fight();
    using platform::input::Input;
    Player().OnHoldHandLeft();
    Input::PointerDown(1, {100, 100});
    Input::PointerDown(2, {300, 100});
    // Pointer changes are taken in by a frame, so each one is followed by a step before the angle
    // is read.
    world.StepFrames(1);
    const glm::vec3 before = Player().CurrentAngle();
    Input::PointerMove(1, {200, 200});
    world.StepFrames(1);
    EXPECT_EQ(Player().CurrentAngle(), before);
    // The finger that stays down is the one that moves next, and the angle is compared with the
    // value from before the freeze.
    Input::PointerUp(2, {300, 100});
    world.StepFrames(1);
    Input::PointerMove(1, {300, 300});
    world.StepFrames(1);
    EXPECT_NE(Player().CurrentAngle(), before) << "one finger aims again";
    // Lifts the last finger and steps once, so that no pointer is still down when the test ends.
    Input::PointerUp(1, {300, 300});
    world.StepFrames(1);
}

TEST_F(PlayerTest, AStrikeReturnsTheViewToTheCentre) {
    Fight();
    // A pitch of 350 is the same as -10, so the view must turn back to the centre from both sides
    // of zero.
    arena->playerObject->transform().SetEulerAngles({350.0f, 20.0f, 0.0f});
    Player().OnHoldHandRight();
    Player().OnReleaseHandRight();
    world.StepSeconds(3.0f);
    const glm::vec3 e = arena->playerObject->transform().EulerAngles();
    // Angles run from 0 to 360, so 359.995 is as close to the centre as 0.005; the smaller of the
    // two distances is compared.
    EXPECT_NEAR(std::min(e.x, 360.0f - e.x), 0.0f, 0.01f);
    EXPECT_NEAR(std::min(e.y, 360.0f - e.y), 0.0f, 0.01f);
    EXPECT_EQ(Player().State(), StatePlayer::NONE);
}

TEST_F(PlayerTest, APressDuringATutorialPauseResumesAndClosesItsLesson) {
    Fight();
    // The intro has already closed a hint, which would upset the count of three below.
    arena->guide.closed.clear();
    const std::vector<
        std::pair<void (TestArena::PlayerController::*)(), TestArena::TutorialCheckpoint>>
        presses{
            {&TestArena::PlayerController::OnHoldHandLeft, TestArena::TutorialCheckpoint::ATTACK},
            {&TestArena::PlayerController::OnDefense, TestArena::TutorialCheckpoint::DEFEND},
            {&TestArena::PlayerController::OnDodgeRight, TestArena::TutorialCheckpoint::DODGE}};
    for (const auto& [press, lesson] : presses) {
        // A tutorial pause is a time scale of 0. It is set again in each round because the press
        // before has put it back to 1.
        platform::Time::SetTimeScale(0.0f);
        (Player().*press)();
        EXPECT_EQ(platform::Time::TimeScale(), 1.0f);
        ASSERT_FALSE(arena->guide.closed.empty());
        EXPECT_EQ(arena->guide.closed.back(), lesson);
    }
    // Time is running again after the last press, so this dodge finds no paused lesson and the
    // count stays at three.
    Player().OnDodgeLeft();
    EXPECT_EQ(arena->guide.closed.size(), 3u) << "no pause, nothing to close";
}

}  // namespace
}  // namespace qf::test
