#pragma once
// The home panel: the stage track of the current phase, the battle button, the ways to the
// inventory, the shop and the loot boxes, the upgrade badge and the crate row. Its buttons slide
// in from the edges as it opens and back out as it closes.
#include <functional>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/BasePanel.h"
#include "screens/crates/PanelCrate.h"
#include "screens/tutorial/TutorialController.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelHome : public BasePanel {
  public:
    PanelCrate* CrateController = nullptr;
    platform::ui::RectTransform* StageProcess = nullptr;
    std::vector<platform::ui::Image*> StageIcons;
    platform::ui::RectTransform* CurrentStage = nullptr;
    platform::ui::Text* TxtCurrentStage = nullptr;
    platform::ui::RectTransform* PointerBox = nullptr;
    platform::ui::RectTransform* PointerBoss = nullptr;
    platform::render::SpritePtr IconPassed;
    platform::render::SpritePtr IconNext;
    // The guide that points at the battle button after the fade-in.
    platform::ObjectRef<Tutorial::TutorialController> Guideline;

    void LoadStage();
    void LoadNotify();
    void UpdateNotify(int count);

    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;

    platform::ui::Button* BattleButton() const { return _btnBattle; }
    platform::ui::Button* UpgradeButton() const { return _btnUpgrade; }
    platform::ui::Button* ShopButton() const { return _btnShop; }
    platform::ui::Button* LootBoxButton() const { return _btnLootBox; }
    const platform::GameObject* NotifyBadge() const { return _icNotify; }
    const platform::ui::Text* NotifyCount() const { return _tmpNotifyCount; }

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

  private:
    struct Slide {
        platform::ui::RectTransform* target;
        glm::vec2 from;
        glm::vec2 to;
        float delayCycles;
    };
    std::vector<Slide> Slides() const;
    void GuideStep();

    platform::ui::Button* _btnBattle = nullptr;
    platform::ui::Button* _btnUpgrade = nullptr;
    platform::ui::Button* _btnShop = nullptr;
    platform::ui::Button* _btnLootBox = nullptr;
    platform::GameObject* _icNotify = nullptr;
    platform::ui::Text* _tmpNotifyCount = nullptr;
};

}  // namespace QuorvaneFighter::Scripts::UI
