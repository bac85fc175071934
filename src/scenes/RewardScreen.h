#pragma once
// The reward screen's scene data: its own camera canvas "CanvasRewarded" above the home (and
// under the scene fade), hidden until PanelRewarded opens it. The backdrop "btnTapArea" takes
// the taps; the box models stand on "CrateLocation", the card shows above them, the counter
// "Ticker" sits by the box and "btnOpenImmediately" (SKIP) in the lower corner; "Summary" holds
// the card grid "ContentItems" and the totals row "ContentCurrency".
#include "screens/PanelRewarded.h"

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kRewardCanvasName = "CanvasRewarded";
inline constexpr int kRewardCanvasSortingOrder = 50;

Scripts::UI::PanelRewarded* BuildRewardScreen();

}  // namespace QuorvaneFighter::Scenes
