#pragma once
// What the inventory asks of the home screen: dress the home character and move its camera. The
// home's screen controller implements it and registers itself while it lives; without one (tests,
// a preview) the inventory only changes the profile.
#include "profile/definitions/ItemEnums.h"

namespace QuorvaneFighter::Scripts::UI {

class IInventoryHost {
  public:
    using ItemIdentifier = Definition::Enums::ItemIdentifier;

    virtual ~IInventoryHost() = default;
    virtual void EquipWeaponLeft(ItemIdentifier id) = 0;
    virtual void EquipWeaponRight(ItemIdentifier id) = 0;
    // Empties the hand's weapon containers: the bare fist shows.
    virtual void DeactiveLeftHand() = 0;
    virtual void DeactiveRightHand() = 0;
    virtual void SetArmorActive(bool active) = 0;
    virtual void SetShoeActive(bool active) = 0;
    virtual void CloseViewCamera(float duration) = 0;

    static IInventoryHost* Current() { return current_; }
    // The host registers in its creation and clears itself (nullptr) when it goes away.
    static void SetCurrent(IInventoryHost* host) { current_ = host; }

  private:
    static inline IInventoryHost* current_ = nullptr;
};

}  // namespace QuorvaneFighter::Scripts::UI
