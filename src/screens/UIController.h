#pragma once
// The screen controller of "Main": it opens the home, picks the popup that opens by itself,
// dresses the home character with the equipped items and moves the camera rig between the home
// framings the other screens ask for. For the fight it starts the intro from the battle button,
// swaps the home stage for the arena as the camera turns, and opens the battle HUD and its
// result popups when the match asks.
#include <array>
#include <vector>

#include "combat/CombatEnums.h"
#include "combat/IMatchScreens.h"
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

using HandSide = Definition::Enums::HandSide;

class PanelGameplay;

class UIController : public platform::Component,
                     public IInventoryHost,
                     public Interfaces::IMatchScreens {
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
    // The fight's scenery, crowd and enemies: hidden while the home stage shows.
    platform::GameObject* Arena = nullptr;

    // The battle button: the home fades out and the match's intro turns the camera to the ring.
    // Also the way in for code that wants a battle (a bot, a benchmark); a second call while
    // the battle runs does nothing.
    void OnBattle();
    PanelGameplay* GamePlayPanel() const;

    // What the match asks of the screens.
    void ShowGamePlay() override;
    void HidePlayerOnUI() override;
    void OpenVictory() override;
    void OpenGameOver() override;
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
