#pragma once
// The home screen's popups and the shop, built under the home canvas, each inactive until
// something opens it: "DailyReward", "PopupRate", "PanelShop" and "PopupNotice".
#include "platform/core/Transform.h"

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kDailyRewardName = "DailyReward";
inline constexpr const char* kPopupRateName = "PopupRate";
inline constexpr const char* kPanelShopName = "PanelShop";
inline constexpr const char* kPopupNoticeName = "PopupNotice";

void BuildHomePopups(platform::Transform& homeCanvas);

}  // namespace QuorvaneFighter::Scenes
