// The battle HUD's weapon icons: a switch puts each hand's icon into its attack and cooldown
// images, and a copy of the widget switches its own images.
#include "screens/elements/WeaponIconSwitchable.h"

#include <gtest/gtest.h>

#include "platform/ui/UiFactory.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using QuorvaneFighter::Scripts::Models::UI::WeaponIconPair;
using QuorvaneFighter::Scripts::UI::Switchable::WeaponIconSwitchable;

// Makes a new sprite at each call, so the tests compare names and not pointers.
platform::render::SpritePtr NamedSprite(const char* name) {
    return std::make_shared<platform::render::Sprite>(name);
}

// A widget with its four images as children of one root. Because the images lie under the root,
// copying the root copies them too, which the copy test relies on.
struct Rig {
    explicit Rig(platform::Transform* parent) {
        root = platform::ui::NewUiObject("WeaponIcons", parent);
        // The order of this list is the order of the children: left weapon, left cooldown, right
        // weapon, right cooldown. The copy test finds the left weapon image as child 0.
        for (auto* image : {&weaponLeft, &cooldownLeft, &weaponRight, &cooldownRight})
            *image = platform::ui::NewUiObject("Image", &root->transform())
                         ->AddComponent<platform::ui::Image>();
        icons = root->AddComponent<WeaponIconSwitchable>();
        icons->WeaponIconLeft = weaponLeft;
        icons->CooldownIconLeft = cooldownLeft;
        icons->WeaponIconRight = weaponRight;
        icons->CooldownIconRight = cooldownRight;
        // Each pair is left hand, then right hand, and its position is the number given to Switch:
        // 0 is two guns, 1 a gun on the left only, 2 a gun on the right only, 3 two fists.
        icons->AllOptions = {{NamedSprite("gun"), NamedSprite("gun")},
                             {NamedSprite("gun"), NamedSprite("fist")},
                             {NamedSprite("fist"), NamedSprite("gun")},
                             {NamedSprite("fist"), NamedSprite("fist")}};
    }
    platform::GameObject* root = nullptr;
    platform::ui::Image *weaponLeft = nullptr, *cooldownLeft = nullptr, *weaponRight = nullptr,
                        *cooldownRight = nullptr;
    WeaponIconSwitchable* icons = nullptr;
};

TEST(WeaponIconSwitchable, OnlyTheRightGunPutsTheFistLeftAndTheGunRightInBothImages) {
    HeadlessWorld world;
    Rig rig(nullptr);
    // Option 2 is {fist, gun}, and both images of a hand must take that hand's sprite.
    rig.icons->Switch(2);
    EXPECT_EQ(rig.weaponLeft->sprite()->Name(), "fist");
    EXPECT_EQ(rig.cooldownLeft->sprite()->Name(), "fist");
    EXPECT_EQ(rig.weaponRight->sprite()->Name(), "gun");
    EXPECT_EQ(rig.cooldownRight->sprite()->Name(), "gun");
}

TEST(WeaponIconSwitchable, ACopySwitchesItsOwnImages) {
    HeadlessWorld world;
    Rig rig(nullptr);
    platform::GameObject* copy = platform::GameObject::Instantiate(*rig.root);
    copy->GetComponent<WeaponIconSwitchable>()->Switch(1);
    // The rig gives its images no sprite, so a null here proves that the copy's switch did not
    // reach back into the original.
    EXPECT_EQ(rig.weaponLeft->sprite(), nullptr) << "the original is untouched";
    auto* copiedLeft = copy->transform().GetChild(0)->GetComponent<platform::ui::Image>();
    // Option 1 has the gun on the left.
    EXPECT_EQ(copiedLeft->sprite()->Name(), "gun");
}

}  // namespace
}  // namespace qf::test
