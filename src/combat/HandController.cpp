/*
 * Equips both hands and passes the hand animation's events on to the player. LoadWeapons takes the
 * two item ids from the profile, and LoadWeapon builds each weapon from a template or, failing
 * that, from a bare component, then fills in its side and numbers. During the fight ReceiveMessage
 * matches an event's name to a handler, and the handlers call the player listener if one is set.
 * wpLeft and wpRight hold the mounted weapons and are replaced together.
 */
#include "combat/HandController.h"

#include "combat/weapons/MachineGun.h"
#include "combat/weapons/MeleeWeapons.h"
#include "combat/weapons/RangedWeapon.h"
#include "framework/extensions/DebugExtensions.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"

namespace QuorvaneFighter::Scripts::Gameplay {

using Weapons::WeaponController;

// Without a profile both ids are None, yet each hand still ends up with a weapon, since LoadWeapon
// doesn't return null.
void HandController::LoadWeapons(Interfaces::IWeaponCallback* listener) {
    DataManager* profile = DataManager::Singleton();
    const ItemIdentifier left = profile ? profile->WeaponLeft() : ItemIdentifier::None;
    const ItemIdentifier right = profile ? profile->WeaponRight() : ItemIdentifier::None;
    // A battle that starts again after a revive keeps its weapons; only a new intro rebuilds.
    for (WeaponController* old : {wpLeft, wpRight}) {
        // Has to come before the assignments below, which overwrite the pointers to the old
        // weapons.
        if (old) platform::GameObject::Destroy(&old->gameObject());
    }
    wpLeft = LoadWeapon(HandSide::LEFT, left, listener);
    wpRight = LoadWeapon(HandSide::RIGHT, right, listener);
    const auto isGun = [](const WeaponController* w) {
        // Tests the component that was built, not the item's class, so the weapon a template
        // carries decides the icon.
        return dynamic_cast<const Weapons::RangedWeapon*>(w) != nullptr;
    };
    if (WeaponIconSwitch) WeaponIconSwitch(IconIndex(isGun(wpLeft), isGun(wpRight)));
    // Called last, when both pointers are set, so a handler can ask GetWeapon for either side.
    if (WeaponsMounted) WeaponsMounted();
}

// The icons behind WeaponIconSwitch must keep this order: both guns, left gun, right gun, no gun.
// A gun on the left with a sword on the right gives 1.
int HandController::IconIndex(bool leftIsGun, bool rightIsGun) {
    if (leftIsGun && rightIsGun) return 0;
    if (leftIsGun) return 1;
    if (rightIsGun) return 2;
    return 3;
}

WeaponController* HandController::LoadWeapon(HandSide side, ItemIdentifier id,
                                             Interfaces::IWeaponCallback* listener) {
    DataManager* profile = DataManager::Singleton();
    // A named local, because properties may refer to it until the end of the function.
    ScriptableObjs::WeaponProperties fallback;
    const ScriptableObjs::WeaponProperties& properties = profile ? profile->Weapon(id) : fallback;
    const Models::Data::ItemModel item = profile ? profile->Item(id) : Models::Data::ItemModel{};
    platform::Transform* mount = side == HandSide::LEFT ? GetContainerWeaponLeft(properties.Class)
                                                        : GetContainerWeaponRight(properties.Class);
    // Reached when the container isn't set or the class is unknown; the weapon then hangs on the
    // hand's own transform.
    if (!mount) mount = &transform();
    platform::GameObject* object = BuildWeaponObject(properties.WeaponTemplate, properties.Class,
                                                     properties.IsMultiShot, mount);
    auto* weapon = object->GetComponent<WeaponController>();
    // The setters below need a weapon, so a template without one gets fists.
    if (!weapon) {
        platform::Debug::LogError("Weapon template '" + properties.WeaponTemplate +
                                  "' has no weapon; the hand fights bare");
        weapon = object->AddComponent<Weapons::PunchController>();
    }
    weapon->SetSide(side);
    // The fire rate comes straight from the properties, while combo, damage and cooldown are
    // worked out by the player's item.
    weapon->SetFireRate(properties.FireRate);
    weapon->SetCombo(item.Combo(properties));
    weapon->SetDamage(item.Damage(properties));
    weapon->SetCooldown(item.Cooldown(properties));
    weapon->WeaponListener = listener;
    // Resets the offset after parenting, so the weapon sits exactly on its mount whatever position
    // the template had. The scale is left alone.
    object->transform().SetLocalPosition(glm::vec3(0.0f));
    // glm takes w first, so this is the identity rotation.
    object->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    return weapon;
}

// The first template with a matching name wins, and null entries are skipped. The template itself
// is only copied, so it stays available for the next load.
platform::GameObject* HandController::BuildWeaponObject(const std::string& templateName,
                                                        ItemClass itemClass, bool multiShot,
                                                        platform::Transform* mount) {
    for (platform::GameObject* t : WeaponTemplates) {
        if (t && t->Name() == templateName) {
            platform::GameObject* copy = platform::GameObject::Instantiate(*t, mount);
            // Switched on explicitly, in case the template is kept inactive.
            copy->SetActive(true);
            return copy;
        }
    }
    // Without its model the hand still fights with the item's numbers and class.
    platform::Debug::LogWarning("No weapon template named '" + templateName +
                                "'; the weapon is built without its model");
    platform::GameObject* object = platform::GameObject::Create(templateName, mount);
    switch (itemClass) {
        case ItemClass::SWORD:
            object->AddComponent<Weapons::SwordController>();
            break;
        case ItemClass::GUN:
            // multiShot matters for guns alone; the other classes ignore it.
            if (multiShot) {
                object->AddComponent<Weapons::MachineGun>();
            } else {
                object->AddComponent<Weapons::RangedWeapon>();
            }
            break;
        // Bare hands land here, as does a class without a case of its own.
        default:
            object->AddComponent<Weapons::PunchController>();
            break;
    }
    return object;
}

WeaponController* HandController::GetWeapon(HandSide side) const {
    switch (side) {
        case HandSide::LEFT:
            return wpLeft;
        case HandSide::RIGHT:
            return wpRight;
        default:
            return nullptr;
    }
}

namespace {
// The null result isn't fatal: LoadWeapon answers it by mounting on the hand itself.
platform::Transform* OutOfRange(Definition::Enums::ItemClass itemClass) {
    platform::Debug::Log(BaseFeatures::DebugExtensions::AddColor(
        std::string("Specified argument was out of the range of valid values. (Parameter "
                    "'itemClass', actual value ") +
            platform::EnumToString(itemClass) + ")",
        "red"));
    return nullptr;
}
}  // namespace

platform::Transform* HandController::GetContainerWeaponLeft(ItemClass itemClass) const {
    switch (itemClass) {
        case ItemClass::BARE_HAND:
            return ContainerBareHandLeft;
        case ItemClass::SWORD:
            return ContainerSwordLeft;
        case ItemClass::GUN:
            return ContainerGunLeft;
        default:
            return OutOfRange(itemClass);
    }
}

platform::Transform* HandController::GetContainerWeaponRight(ItemClass itemClass) const {
    switch (itemClass) {
        case ItemClass::BARE_HAND:
            return ContainerBareHandRight;
        case ItemClass::SWORD:
            return ContainerSwordRight;
        case ItemClass::GUN:
            return ContainerGunRight;
        default:
            return OutOfRange(itemClass);
    }
}

void HandController::OnHoldingHand() {
    if (_playerListener) _playerListener->HoldingHand();
}

void HandController::OnDodged() {
    if (_playerListener) _playerListener->OnDodged();
}

void HandController::MakeDamage() {
    if (!_playerListener) return;
    // One animation event reports both, the damage first and the end of the attack after it.
    _playerListener->MakeDamage();
    _playerListener->AttackCompleted();
}

void HandController::RollbackNone() {
    if (_playerListener) _playerListener->RollbackNone();
}

// Names must match exactly, including case. The result says whether the name is known, not whether
// anyone listened: a known name returns true even without a player listener. The number sent along
// is ignored.
bool HandController::ReceiveMessage(std::string_view method, float) {
    if (method == "OnHoldingHand") {
        OnHoldingHand();
    } else if (method == "OnDodged") {
        OnDodged();
    } else if (method == "MakeDamage") {
        MakeDamage();
    } else if (method == "RollbackNone") {
        RollbackNone();
    } else {
        return false;
    }
    return true;
}

}  // namespace QuorvaneFighter::Scripts::Gameplay
