#pragma once
// The crate popup of one slot: start the unlock, open a ready crate, or open it at once for gems
// (the shortage popup answers when gems are missing). While the crate unlocks, the popup's time
// and price follow the slot's countdown; it listens to one slot at a time.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/CrateModel.h"
#include "profile/definitions/Const.h"
#include "profile/definitions/RewardEnums.h"
#include "screens/BasePanel.h"
#include "screens/crates/ModelOnAnchor.h"
#include "screens/tutorial/TutorialController.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelCrate;
class PopupNotEnough;
class SlotCrate;

class PopupCrate : public BasePanel {
  public:
    using CrateType = Definition::Enums::CrateType;

    struct PresetUI {
        platform::render::SpritePtr Header;
        platform::render::SpritePtr Title;
        platform::render::MaterialPtr TreasureMaterial;
    };

    // Scene references.
    PanelCrate* Controller = nullptr;
    platform::Transform* RootContainer = nullptr;
    // The popup's 3-D crate, standing on `CrateLocation` every frame.
    platform::Transform* CrateModel = nullptr;
    platform::ui::RectTransform* CrateLocation = nullptr;
    ModelPose Pose;
    platform::ui::Image* ImgHeader = nullptr;
    platform::ui::Image* ImgTitle = nullptr;
    // The model's renderers; every mesh renderer under `CrateModel` when the scene gives none.
    std::vector<platform::render::MeshRenderer*> TreasureRenderers;
    platform::ui::Text* TxtGold = nullptr;
    platform::ui::Text* TxtCard = nullptr;
    platform::ui::Text* TxtTime = nullptr;
    platform::ui::Text* TxtRequireGem = nullptr;
    platform::ui::Button* BtnOpenImmediate = nullptr;
    platform::ui::Button* BtnUnlock = nullptr;
    platform::ui::Button* BtnOpen = nullptr;
    std::map<CrateType, PresetUI> PresetUIs;
    PopupNotEnough* Notice = nullptr;
    platform::ObjectRef<Tutorial::TutorialController> Guideline;

    void Open(int indexCrate);
    void ReloadData(const Models::Data::CrateModel& slotData);
    void PasteRemaining(const std::string& value, int currentGem);
    void CountdownComplete();
    void UnlockOnClicked();
    void OpenImmediateOnClicked();
    void OpenOnClicked();

    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;
    void OnDeActive(float fadeOutDuration) override;

    int SlotIndex() const { return _slotIndex; }
    int CurrentGem() const { return _currentGem; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  public:
    void LateUpdate() override;

  private:
    // Stops following the bound slot's countdown.
    void Unbind();
    void HideAtOnce();
    // Once the crate stands in the popup: the unlock step, or, past it, the open step.
    void GuideShownCrate();
    void ShowGuidedOpen();
    void ShowModel();
    // The price opening at once charges now, read from the clock (0 once the crate is due).
    int PriceNow(const Models::Data::CrateModel& r,
                 const Definition::Const::CrateRewardPack& pack) const;

    int _slotIndex = -1;
    int _currentGem = 0;
    platform::ObjectRef<SlotCrate> boundSlot_;
    platform::Subscription displaySubscription_;
    platform::Subscription completeSubscription_;
};

}  // namespace QuorvaneFighter::Scripts::UI
