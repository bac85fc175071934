/*
 * Runs the daily reward calendar: Awake() finds the day widgets and writes their amounts,
 * LoadData() marks the claimed days and the open one, and a press on the claim button pays the
 * open day and closes the popup. The preference store holds the progress as a day count and the
 * time of the last claim; _dayCount is the working copy, so LoadData() has to run before a claim.
 * The static checks read the store directly and work without an instance. Claimed cards leave
 * through HandleRewarded.
 */
#include "screens/PopupDailyReward.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "framework/extensions/ButtonExtensions.h"
#include "framework/extensions/TransformExtensions.h"
#include "framework/tweens/PresetCurves.h"
#include "platform/clock/DateTime.h"
#include "platform/core/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "profile/DataManager.h"
#include "profile/StoredText.h"
#include "screens/elements/PopupFade.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::PresetCurves;
using BaseFeatures::TransformExtensions;
using Definition::Enums::ItemIdentifier;
using Definition::Enums::RewardType;
using Models::Data::ItemRewardedModel;
using Models::Data::RewardedModel;
using Models::Data::RewardedModelPtr;
using platform::clock::DateTime;
using platform::prefs::Prefs;

namespace {

// Gives no value both when nothing is stored and when the text does not parse; IsNewDay() takes
// either as a day not yet claimed, so damaged text cannot lock the player out.
std::optional<DateTime> StoredLastTime() {
    const std::string text = Prefs::GetString(PopupDailyReward::LAST_TIME, "");
    if (text.empty()) return std::nullopt;
    return DateTime::Parse(text);
}

template <typename T>
platform::ObjectRef<T> ChildOf(platform::Transform* day, const char* name) {
    return platform::ObjectRef<T>(TransformExtensions::FindDeepChilds<T>(day, name));
}

// A missing child gives an empty reference, which LoadData() skips, so a day without its markers
// does not stop the rest.
platform::ObjectRef<platform::GameObject> ObjectOf(platform::Transform* day, const char* name) {
    platform::Transform* t = TransformExtensions::FindDeepChilds(day, name);
    return platform::ObjectRef<platform::GameObject>(t ? &t->gameObject() : nullptr);
}

}  // namespace

const std::array<PopupDailyReward::RewardDaily, PopupDailyReward::kDays>&
PopupDailyReward::Packages() {
    // Index 0 is day 1. A zero amount means that kind is neither shown nor granted, and ItemKey
    // counts only where Fragment is above zero.
    static const std::array<RewardDaily, kDays> packages{{
        {10, 0, 0, ItemIdentifier::None},
        {30, 0, 0, ItemIdentifier::None},
        {0, 0, 10, ItemIdentifier::Gun009},
        {100, 0, 0, ItemIdentifier::None},
        {0, 5, 0, ItemIdentifier::None},
        {0, 20, 0, ItemIdentifier::None},
        {200, 30, 50, ItemIdentifier::Gun008},
    }};
    return packages;
}

int PopupDailyReward::StoredDayCount() {
    // A stored -2 reads as 0 and a stored 9 as 7, so the count is either a valid index into
    // Packages() or kDays, which means all are claimed.
    return std::clamp(Prefs::GetInt(DAY_COUNT, 0), 0, kDays);
}

// Calendar dates, not the order of the fields: a player whose clock ran ahead and was put right
// must not wait for the wrong date to come round again.
bool PopupDailyReward::IsNewDay() {
    if (StoredDayCount() >= kDays) return false;
    const std::optional<DateTime> last = StoredLastTime();
    if (!last) return true;
    const DateTime now = DateTime::Now();
    // Just the date parts count: a claim at 23:59 opens the next day one minute later, while one
    // at 00:01 blocks the rest of that date.
    return now.Year() != last->Year() || now.Month() != last->Month() || now.Day() != last->Day();
}

void PopupDailyReward::Awake() {
    BasePanel::Awake();
    _instance = platform::ObjectRef<PopupDailyReward>(this);
    BuildCalendar();
}

void PopupDailyReward::BuildCalendar() {
    _container = transform().Find("Container");
    if (!_container) {
        platform::Debug::LogError(
            "PopupDailyReward: no child \"Container\"; the calendar is empty");
        return;
    }
    DataManager* data = DataManager::Singleton();
    for (int i = 1; i <= kDays; ++i) {
        const std::string name = fmt::format("Day_{0}", i);
        platform::Transform* day = TransformExtensions::FindDeepChilds(_container, name);
        if (!day) continue;
        const RewardDaily& p = Packages()[i - 1];
        DayUI& ui = _components[i - 1];
        ui.Collected = ObjectOf(day, "Collected");
        ui.AvailableNow = ObjectOf(day, "AvailableNow");
        // The last day pays three kinds at once, so it has a text for each; the other days pay one
        // kind and share the name "txtAmount". Day 3 shows 10 in txtAmount and uses "Icon", day 7
        // shows 200, 30 and 50 in three texts and uses "Fragment".
        const bool last = i == kDays;
        if (p.Gold > 0)
            ui.txtGold = ChildOf<platform::ui::Text>(day, last ? "txtGold" : "txtAmount");
        if (p.Gem > 0) ui.txtGem = ChildOf<platform::ui::Text>(day, last ? "txtGem" : "txtAmount");
        if (p.Fragment > 0) {
            ui.txtFragment = ChildOf<platform::ui::Text>(day, last ? "txtFragment" : "txtAmount");
            ui.imgItem = ChildOf<platform::ui::Image>(day, last ? "Fragment" : "Icon");
        }
        if (auto* t = ui.txtGold.Get()) t->SetText(std::to_string(p.Gold));
        if (auto* t = ui.txtGem.Get()) t->SetText(std::to_string(p.Gem));
        if (auto* t = ui.txtFragment.Get()) t->SetText(std::to_string(p.Fragment));
        if (auto* image = ui.imgItem.Get()) {
            // Without its icon (the item table did not load) the place stays empty, not white.
            image->SetSprite(data ? data->Weapon(p.ItemKey).Icon : nullptr);
            image->SetEnabled(image->sprite() != nullptr);
        }
        if (auto* t = TransformExtensions::FindDeepChilds<platform::ui::Text>(day, "txtDay")) {
            t->SetText(fmt::format("第{0}天", i));
        }
    }
    _btnClaim = platform::ObjectRef<platform::ui::Button>(
        TransformExtensions::FindDeepChilds<platform::ui::Button>(_container, "btnClaim"));
    if (auto* button = _btnClaim.Get()) {
        BaseFeatures::ButtonExtensions::SetAction(button, [this] { ClaimOnClicked(); });
    }
}

void PopupDailyReward::LoadData() {
    gameObject().SetActive(true);
    _dayCount = StoredDayCount();
    claimed_ = false;
    // With _dayCount 2, days 1 and 2 show as collected and day 3 as available; with 7 all are
    // collected and none is available.
    for (int j = 0; j < kDays; ++j) {
        if (auto* o = _components[j].Collected.Get()) o->SetActive(j < _dayCount);
        if (auto* o = _components[j].AvailableNow.Get()) o->SetActive(j == _dayCount);
    }
}

// Needs a live DataManager for fragments, which ClaimOnClicked() checks before the call. Day 7
// yields three cards in the order gold, gems, fragments.
std::vector<RewardedModelPtr> PopupDailyReward::Grant(const RewardDaily& p) const {
    std::vector<RewardedModelPtr> rewards;
    if (p.Gold > 0) {
        auto card = std::make_shared<RewardedModel>(RewardType::GOLD, p.Gold);
        card->Received();
        rewards.push_back(std::move(card));
    }
    if (p.Gem > 0) {
        auto card = std::make_shared<RewardedModel>(RewardType::GEM, p.Gem);
        card->Received();
        rewards.push_back(std::move(card));
    }
    if (p.Fragment > 0) {
        DataManager* data = DataManager::Singleton();
        const auto& props = data->Weapon(p.ItemKey);
        auto card = std::make_shared<ItemRewardedModel>();
        card->Type = RewardType::COMMON_CARD;
        card->MatchId = p.ItemKey;
        card->MatchIcon = props.Icon;
        card->MatchName = props.Name;
        card->Amount = p.Fragment;
        card->Received();
        // Read after Received(), so AddFragment() gets the item's record as it stands once the
        // card has been received.
        const auto record = data->Item(p.ItemKey);
        card->AddFragment(record.Ticket, record.RequireTicket(props));
        rewards.push_back(std::move(card));
    }
    return rewards;
}

// The day is recorded before anything is granted and everything goes to the profile in one
// commit, so a crash can neither grant a day twice nor record a day that paid nothing.
void PopupDailyReward::ClaimOnClicked() {
    if (claimed_ || _dayCount >= kDays || !DataManager::Singleton()) return;
    claimed_ = true;
    // Taken before the count moves: with _dayCount 2 this is the third package, and 3 is what gets
    // stored.
    const RewardDaily& package = Packages()[_dayCount];

    _dayCount += 1;
    Prefs::SetInt(DAY_COUNT, _dayCount);
    const std::string previous = Prefs::GetString(LAST_TIME, "");
    // Text that does not parse is handed to KeepUnreadable() first, because SetString() below
    // overwrites it.
    if (!previous.empty() && !DateTime::Parse(previous)) {
        KeepUnreadable(LAST_TIME, previous, "not a date in the form MM/dd/yyyy HH:mm:ss");
    }
    Prefs::SetString(LAST_TIME, DateTime::Now().ToString());

    std::vector<RewardedModelPtr> rewards = Grant(package);
    Prefs::Save();

    if (HandleRewarded) {
        HandleRewarded(std::move(rewards));
    } else {
        platform::Debug::LogWarning("PopupDailyReward: no reward screen to show the claim");
    }
    OnDeActive(0);
}

void PopupDailyReward::FadeIn(std::function<void()> onCompleted) {
    PopIn(*_group, _container, FADE_IN_DURATION(), PresetCurves::InClimb(), std::move(onCompleted));
}

// Hides at once and ignores the duration. An empty callback is allowed, and calling an empty
// std::function would throw.
void PopupDailyReward::FadeOut(float, std::function<void()> onCompleted) {
    gameObject().SetActive(false);
    if (onCompleted) onCompleted();
}

}  // namespace QuorvaneFighter::Scripts::UI
