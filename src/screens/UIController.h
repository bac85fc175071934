#pragma once
// The screen controller of "Main": it opens the home, picks the popup that opens by itself,
// dresses the home character with the equipped items and moves the camera rig between the home
// framings the other screens ask for.
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/GraphicRaycaster.h"
#include "profile/definitions/ItemEnums.h"
#include "screens/AutoPopup.h"
#include "screens/BasePanel.h"
#include "screens/CameraFraming.h"
#include "screens/IInventoryHost.h"
#include "screens/PopupDailyReward.h"

namespace QuorvaneFighter::Scripts::UI {

enum class HandSide : int { NONE = 0, LEFT = 1, RIGHT = 2 };

class UIController : public platform::Component, public IInventoryHost {
  public:
    using ItemIdentifier = Definition::Enums::ItemIdentifier;

    static UIController* Singleton() { return singleton_; }

    // Scene references, set by the scene builder before the object first wakes.
    platform::Transform* ContainCamera = nullptr;
    BasePanel* CanvasHome = nullptr;
    BasePanel* CanvasGamePlay = nullptr;
    PopupDailyReward* DailyReward = nullptr;
    BasePanel* PopupRate = nullptr;
    BasePanel* PopupNotice = nullptr;
    platform::Transform* PlayerOnUI = nullptr;
    platform::GameObject* MapHolder = nullptr;
    platform::ui::GraphicRaycaster* GameplayUIRaycaster = nullptr;

    void ShowGamePlay();
    // Opens the popup the profile calls for, and says which it was.
    AutoPopup LoadAutoPopup();
    void SetWeaponEquipped();
    void EquipWeaponLeft(ItemIdentifier id) override;
    void EquipWeaponRight(ItemIdentifier id) override;
    void DeactiveAll(HandSide handSide);
    void DeactiveLeftHand() override { DeactiveAll(HandSide::LEFT); }
    void DeactiveRightHand() override { DeactiveAll(HandSide::RIGHT); }
    void SetArmorActive(bool value) override;
    void SetShoeActive(bool value) override;

    void CloseViewCamera(float duration) override { Frame(CameraFraming::Close, duration); }
    void DistantViewCamera(float duration) { Frame(CameraFraming::Distant, duration); }
    void RightViewCamera(float duration) { Frame(CameraFraming::Right, duration); }
    void CenterViewCamera(float duration) { Frame(CameraFraming::Center, duration); }

    void SetActiveMap();
    void SetDeactivateMap();

    const std::vector<platform::GameObject*>& WeaponLefts() const { return allWeaponLefts; }
    const std::vector<platform::GameObject*>& WeaponRights() const { return allWeaponRights; }
    const std::array<platform::GameObject*, 3>& Armors() const { return _armors; }
    const std::array<platform::GameObject*, 2>& Shoes() const { return _shoes; }

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Frame(CameraFraming framing, float duration);
    // Shows in `select` the models whose name holds the item's key and hides them in `clear`.
    void Equip(ItemIdentifier id, std::vector<platform::GameObject*>& select,
               std::vector<platform::GameObject*>& clear);

    std::vector<platform::GameObject*> allWeaponLefts;
    std::vector<platform::GameObject*> allWeaponRights;
    std::array<platform::GameObject*, 3> _armors{};
    std::array<platform::GameObject*, 2> _shoes{};

    static inline UIController* singleton_ = nullptr;
};

// Upper-case model-name key of an item name: surrounding space trimmed, inner spaces removed.
std::string WeaponModelKey(const std::string& itemName);

}  // namespace QuorvaneFighter::Scripts::UI
