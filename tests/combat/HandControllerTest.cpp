// The hands rig: weapons built from the equipped items, the icon pair and the mount points.
#include <gtest/gtest.h>

#include "combat/support/ArenaTest.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Gameplay::HandController;
using QuorvaneFighter::Scripts::Gameplay::Weapons::MachineGun;
using QuorvaneFighter::Scripts::Gameplay::Weapons::PunchController;
using QuorvaneFighter::Scripts::Gameplay::Weapons::SwordController;
using ItemClass = QuorvaneFighter::Scripts::Definition::Enums::ItemClass;

// Checks how equipped items become weapons in the hands. Load equips a pair, builds the arena,
// wakes the rig and loads the weapons with the player as their listener, returning the icon index
// that was reported. The tests then look at the weapon classes, their mounts and values, and at
// animation events sent to the rig, which reach the player.
class HandsTest : public ArenaTest {
  protected:
    int Load(ItemIdentifier left, ItemIdentifier right) {
        arena->Equip(left, right);
        arena->Build();
        // Stays -1 if the rig never reports an icon, which matches no real index.
        int icon = -1;
        arena->hands->WeaponIconSwitch = [&icon](int index) { icon = index; };
        // The rig sleeps until a match starts, so it is woken here in place of the intro.
        arena->hands->gameObject().SetActive(true);
        arena->hands->LoadWeapons(arena->player);
        return icon;
    }
};

TEST_F(HandsTest, EachHandGetsTheWeaponOfItsItemUnderItsClassMount) {
    // A sword on the left and a gun on the right is the pair (false, true), hence icon 2.
    EXPECT_EQ(Load(ItemIdentifier::Sword001, ItemIdentifier::Gun005), 2);
    auto* left = arena->hands->GetWeapon(HandSide::LEFT);
    auto* right = arena->hands->GetWeapon(HandSide::RIGHT);
    ASSERT_TRUE(dynamic_cast<SwordController*>(left));
    ASSERT_TRUE(dynamic_cast<MachineGun*>(right));
    EXPECT_EQ(left->transform().Parent(), arena->hands->ContainerSwordLeft);
    EXPECT_EQ(right->transform().Parent(), arena->hands->ContainerGunRight);
    EXPECT_EQ(left->Side(), HandSide::LEFT);
    EXPECT_EQ(right->Combo(), 5);
    EXPECT_FLOAT_EQ(right->FireRate(), 0.1f);
    EXPECT_EQ(left->Damage(), 10);
    EXPECT_FLOAT_EQ(left->Cooldown(), 1.0f);
    // The listener passed to LoadWeapons is handed on to the weapon, so its events go to the
    // player.
    EXPECT_EQ(right->WeaponListener, arena->player);
    EXPECT_EQ(arena->hands->GetWeapon(HandSide::NONE), nullptr);
}

TEST_F(HandsTest, TheIconPairShowsWhichHandsHoldGuns) {
    // The index is 3, less 2 for a gun on the left and less 1 for a gun on the right.
    EXPECT_EQ(HandController::IconIndex(true, true), 0);
    EXPECT_EQ(HandController::IconIndex(true, false), 1);
    EXPECT_EQ(HandController::IconIndex(false, true), 2);
    EXPECT_EQ(HandController::IconIndex(false, false), 3);
    EXPECT_EQ(Load(ItemIdentifier::None, ItemIdentifier::None), 3);
    // An empty slot still yields a weapon: the fist.
    EXPECT_TRUE(dynamic_cast<PunchController*>(arena->hands->GetWeapon(HandSide::LEFT)));
}

TEST_F(HandsTest, AWornItemClassHasNoMountAndSaysSo) {
    arena->Build();
    EXPECT_EQ(arena->hands->GetContainerWeaponLeft(ItemClass::SHIELD), nullptr);
    EXPECT_EQ(arena->hands->GetContainerWeaponRight(ItemClass::ARMOR), nullptr);
    // One message from each of the two calls above.
    EXPECT_EQ(world.CountLogged("itemClass"), 2);
}

TEST_F(HandsTest, AMissingTemplateStillArmsTheHandByTheItemsClass) {
    arena->Equip(ItemIdentifier::Gun001, ItemIdentifier::None);
    arena->Build();
    // Must come after Build, which fills the list. With no template to copy, the hand falls back
    // to a weapon chosen by item class, and the missing name is logged.
    arena->hands->WeaponTemplates.clear();
    arena->hands->gameObject().SetActive(true);
    arena->hands->LoadWeapons(arena->player);
    EXPECT_TRUE(world.Logged("weapon_Gun001"));
    EXPECT_TRUE(dynamic_cast<QuorvaneFighter::Scripts::Gameplay::Weapons::RangedWeapon*>(
        arena->hands->GetWeapon(HandSide::LEFT)));
}

TEST_F(HandsTest, TheHandAnimationEventsReachThePlayer) {
    Load(ItemIdentifier::None, ItemIdentifier::None);
    // Starts an attack so that MakeDamage has one to complete; the state must go back to NONE and
    // the hand be released.
    arena->player->OnHoldHandRight();
    arena->hands->gameObject().SendMessage("MakeDamage");
    EXPECT_EQ(arena->player->State(), StatePlayer::NONE) << "the strike completes the attack";
    EXPECT_EQ(arena->player->CurrentHand(), HandSide::NONE);
    arena->hands->gameObject().SendMessage("OnDodged");
    EXPECT_EQ(arena->player->State(), StatePlayer::DODGE);
}

}  // namespace
}  // namespace qf::test
