#pragma once
// The hidden test panel of "Main" on a canvas of its own above the popups: the invisible
// long-press spot "btnLogin", the code keypad "PanelLogin" and the panel "PanelCheat".
#include "platform/ui/CanvasGroup.h"
#include "screens/PanelHome.h"

namespace QuorvaneFighter::Scenes {

inline constexpr const char* kAdminToolName = "AdminTool";

struct AdminPanelLinks {
    Scripts::UI::PanelHome* home = nullptr;  // shows the stage the override makes
    platform::ui::CanvasGroup* groupTop = nullptr;
    platform::ui::CanvasGroup* groupGameplay = nullptr;
};

void BuildAdminPanel(const AdminPanelLinks& links);

}  // namespace QuorvaneFighter::Scenes
