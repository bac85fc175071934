#pragma once
// The home screen's popups and the shop, built under the home canvas, each inactive until
// something opens it: "DailyReward", "PopupRate" and "PanelShop". The shortage popup comes with
// the inventory's part of the scene; built before these, it is given the shop here.
#include "platform/core/Transform.h"

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kDailyRewardName = "DailyReward";
inline constexpr const char* kPopupRateName = "PopupRate";
inline constexpr const char* kPanelShopName = "PanelShop";

void BuildHomePopups(platform::Transform& homeCanvas);

}  // namespace QuorvaneFighter::Scenes
