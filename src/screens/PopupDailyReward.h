#pragma once
// The seven-day calendar: one package a calendar day, claimed in order; missed days are not
// counted, and after the seventh claim it never comes back. Its state is two preference values.
#include <array>
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/RewardedModel.h"
#include "profile/definitions/ItemEnums.h"
#include "screens/BasePanel.h"

namespace QuorvaneFighter::Scripts::UI {

class PopupDailyReward : public BasePanel {
  public:
    static constexpr int kDays = 7;
    static constexpr const char* LAST_TIME = "pref_dailyreward_lasttime";
    static constexpr const char* DAY_COUNT = "pref_dailyreward_daycount";

    struct RewardDaily {
        int Gold = 0;
        int Gem = 0;
        int Fragment = 0;
        Definition::Enums::ItemIdentifier ItemKey = Definition::Enums::ItemIdentifier::None;
    };

    struct DayUI {
        platform::ObjectRef<platform::GameObject> Collected;
        platform::ObjectRef<platform::GameObject> AvailableNow;
        platform::ObjectRef<platform::ui::Text> txtGold;
        platform::ObjectRef<platform::ui::Text> txtGem;
        platform::ObjectRef<platform::ui::Text> txtFragment;
        platform::ObjectRef<platform::ui::Image> imgItem;
    };

    // Receives the claimed cards for the summary (the reward screen's "open now").
    using RewardHandler = std::function<void(std::vector<Models::Data::RewardedModelPtr>)>;

    static const std::array<RewardDaily, kDays>& Packages();
    static PopupDailyReward* Instance() { return _instance.Get(); }

    // Whether a day can be claimed now: fewer than seven claimed, and today's local calendar date
    // differs from the stored one (or the stored one cannot be read).
    static bool IsNewDay();
    // The stored day count, clamped to 0..7.
    static int StoredDayCount();

    void LoadData();
    void ClaimOnClicked();
    void FadeIn(std::function<void()> onCompleted) override;
    void FadeOut(float fadeOutDuration, std::function<void()> onCompleted) override;

    void SetHandleRewarded(RewardHandler handler) { HandleRewarded = std::move(handler); }
    int DayCount() const { return _dayCount; }
    const std::array<DayUI, kDays>& Components() const { return _components; }

  protected:
    void Awake() override;

  private:
    void BuildCalendar();
    std::vector<Models::Data::RewardedModelPtr> Grant(const RewardDaily& package) const;

    static inline platform::ObjectRef<PopupDailyReward> _instance;
    platform::Transform* _container = nullptr;
    std::array<DayUI, kDays> _components;
    platform::ObjectRef<platform::ui::Button> _btnClaim;
    int _dayCount = 0;
    RewardHandler HandleRewarded;
    // Set by a claim, cleared by the next showing: a second tap before the popup is gone (or a
    // second press in the same frame) must not claim the next day as well.
    bool claimed_ = false;
};

}  // namespace QuorvaneFighter::Scripts::UI
