#pragma once
// The loot box shop: three box types on a three-place carousel turned by two arrows; the box in
// front is bought singly, in a bundle of ten, or a few at a time for one rewarded video. A
// purchase charges its price, rolls the rewards of all its boxes into the profile and hands the
// cards to the reward screen. A shortage opens the shortage popup; going to the shop from there
// closes this screen.
#include <array>
#include <functional>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/RewardExtension.h"
#include "profile/RewardedModel.h"
#include "profile/definitions/LootBoxPrice.h"
#include "profile/definitions/RewardEnums.h"
#include "screens/BasePanel.h"
#include "screens/PopupNotEnough.h"
#include "screens/lootbox/LootBoxUI.h"
#include "screens/tutorial/TutorialController.h"

namespace QuorvaneFighter::Scripts::UI {

class PanelLootBox : public BasePanel {
  public:
    using Rewards = std::vector<Models::Data::RewardedModelPtr>;
    static constexpr float BOX_MOVING_DUR = 0.25f;
    static constexpr float kIntroStagger = 0.15f;
    static constexpr int kBulkCount = 10;

    // Scene data.
    platform::ObjectRef<LootBoxUISwitchable> _SwitchableUI;
    platform::ObjectRef<platform::ui::Image> ImgHeader;
    platform::ObjectRef<platform::ui::Text> TxtTitle;
    platform::ObjectRef<platform::ui::Text> TxtNewEquipChance;
    platform::ObjectRef<platform::ui::Text> TmpCurrencyChance;
    platform::ObjectRef<platform::Transform> LootBoxHolder;
    platform::ObjectRef<PopupNotEnough> PopupNotice;
    // The reward screen's loot box reveal: the box type and the cards, already received.
    std::function<void(int currentBox, Rewards rewards)> OpenLootBox;
    // Runs as the screen starts to close (scene data: what comes back behind it).
    std::function<void()> OnClosing;
    platform::ObjectRef<Tutorial::TutorialController> Guideline;

    void SwitchUIMethod(const LootBoxUI& option);
    void PreviousOnClicked();
    void NextOnClicked();
    void BuyX1Clicked();
    void BuyX10Clicked();
    void GetX3Clicked();
    void onBack(bool isShopOpened);
    void ActiveHolder();
    void DeActiveHolder();

    void OnDeActive(float fadeOutDuration) override;
    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;

    int _currentBoxType() const { return _currentBox; }
    int _previousBox() const;
    int _nextBox() const;
    const Models::Data::LootBoxPrice& PriceOf(int box) const;
    platform::Transform* Model(int box) const { return _lootBoxs[static_cast<std::size_t>(box)]; }
    glm::vec3 CachedPlace(int place) const {
        return _positionsCached[static_cast<std::size_t>(place)];
    }
    bool ArrowsTakeTaps() const;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void Turn(int front);
    void FillCurrencyChance();
    void SetArrowTaps(bool enabled);
    // Charges, rolls `count` boxes of the type in front, opens the reveal; false on a shortage.
    bool Buy(const Models::Data::LootBoxPrice::Offer& offer, int count);
    void Reveal(int box, int count, Helpers::PackKind kind);
    void PlayIntro(int box);

    platform::Transform* _panel = nullptr;
    platform::Transform* _header = nullptr;
    platform::ObjectRef<platform::ui::Button> _btnPrevious;
    platform::ObjectRef<platform::ui::Button> _btnNext;
    platform::ObjectRef<platform::ui::Button> _btnBuyX1;
    platform::ObjectRef<platform::ui::Button> _btnBuyX10;
    platform::ObjectRef<platform::ui::Button> _btnGetX3;
    int _currentBox = 0;
    std::array<glm::vec3, 3> _positionsCached{};
    std::array<platform::Transform*, 3> _lootBoxs{};
    platform::Subscription shortageAnswer_;
    bool awaitingShortage_ = false;
    // Set from the close until the next opening: a video that pays out after it gives nothing.
    bool closing_ = false;
};

}  // namespace QuorvaneFighter::Scripts::UI
