#pragma once
// The hands rig: builds one weapon per hand from the equipped items under the mount point of the
// item's class, and forwards the hand animations' events to the player.
#include <string>
#include <string_view>
#include <vector>

#include "combat/CombatEnums.h"
#include "combat/IEventPlayer.h"
#include "combat/IWeaponCallback.h"
#include "combat/weapons/WeaponController.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "profile/definitions/ItemEnums.h"

namespace QuorvaneFighter::Scripts::Gameplay {

class HandController : public platform::Component {
  public:
    using HandSide = Definition::Enums::HandSide;
    using ItemClass = Definition::Enums::ItemClass;
    using ItemIdentifier = Definition::Enums::ItemIdentifier;

    platform::Transform* ContainerBareHandLeft = nullptr;
    platform::Transform* ContainerBareHandRight = nullptr;
    platform::Transform* ContainerGunLeft = nullptr;
    platform::Transform* ContainerGunRight = nullptr;
    platform::Transform* ContainerSwordLeft = nullptr;
    platform::Transform* ContainerSwordRight = nullptr;
    // The weapon templates of the scene, found by the name the item's properties give.
    std::vector<platform::GameObject*> WeaponTemplates;
    // The HUD's weapon icon pair: 0 both guns, 1 left gun only, 2 right gun only, 3 no gun.
    std::function<void(int)> WeaponIconSwitch;
    // Called once both hands hold their new weapons (the scene merges their parts for drawing).
    std::function<void()> WeaponsMounted;

    void LoadWeapons(Interfaces::IWeaponCallback* listener);
    Weapons::WeaponController* GetWeapon(HandSide side) const;
    platform::Transform* GetContainerWeaponLeft(ItemClass itemClass) const;
    platform::Transform* GetContainerWeaponRight(ItemClass itemClass) const;
    void SetListener(Interfaces::IEventPlayer* listener) { _playerListener = listener; }

    // Animation events.
    void OnHoldingHand();
    void OnDodged();
    void MakeDamage();
    void RollbackNone();
    bool ReceiveMessage(std::string_view method, float argument) override;

    // Which icon entry a pair of weapons shows.
    static int IconIndex(bool leftIsGun, bool rightIsGun);

  private:
    Weapons::WeaponController* LoadWeapon(HandSide side, ItemIdentifier id,
                                          Interfaces::IWeaponCallback* listener);
    platform::GameObject* BuildWeaponObject(const std::string& templateName, ItemClass itemClass,
                                            bool multiShot, platform::Transform* mount);

    Interfaces::IEventPlayer* _playerListener = nullptr;
    Weapons::WeaponController* wpLeft = nullptr;
    Weapons::WeaponController* wpRight = nullptr;
};

}  // namespace QuorvaneFighter::Scripts::Gameplay
