/*
 * Opens the victory panel and starts the crate summary. The constructor builds both summaries over
 * views inside the panel; Active() starts just the crates, and the spindle is reachable through
 * HandleSpindle(). The shown_ flag is not cleared again, so each battle needs its own
 * PopupVictory.
 */
#include "screens/PopupVictory.h"

#include "framework/audio/AudioUtilities.h"
#include "framework/extensions/TransformExtensions.h"
#include "platform/core/Log.h"
#include "profile/DataManager.h"
#include "screens/PanelGameplay.h"
#include "screens/elements/PopIn.h"

namespace QuorvaneFighter::Scripts::UI {

using BaseFeatures::TransformExtensions;

namespace {

// A popup built without one of its views still opens; the missing view is an empty object.
platform::Transform& ViewRoot(platform::Transform& panel, const char* name) {
    if (platform::Transform* found = TransformExtensions::FindDeepChilds(&panel, name))
        return *found;
    platform::Debug::LogError(std::string("PopupVictory: no view '") + name + "'");
    // The summaries take their view by reference, so something has to stand in; it is made
    // inactive so that nothing of it shows.
    platform::GameObject* empty = platform::GameObject::Create(name, &panel);
    empty->SetActive(false);
    return empty->transform();
}

}  // namespace

PopupVictory::PopupVictory(PanelGameplay& controller, platform::Transform& panel)
    : _controller(controller), _panel(&panel.gameObject()) {
    // At this point spindle_ is still null, so the SummaryCrate constructor must not call
    // HandleSpindle() on the popup it is given.
    crates_ = std::make_unique<class SummaryCrate>(*this, ViewRoot(panel, "CrateContainer"));
    spindle_ = std::make_unique<class SummarySpindle>(*this, ViewRoot(panel, "SpindleContainer"));
}

void PopupVictory::Active() {
    platform::GameObject* panel = _panel.Get();
    if (!panel) return;
    // The counters move once per won battle, however often the win is reported.
    if (shown_) {
        platform::Debug::LogWarning("PopupVictory: the victory was already shown");
        return;
    }
    shown_ = true;
    panel->SetActive(true);
    if (platform::Transform* title =
            TransformExtensions::FindDeepChilds(&panel->transform(), "txtTitle"))
        PopIn(*title);
    _controller.OnlyFadeOut();
    crates_->Active();
    // The map changes with or without profile data; the counters and the sound need a DataManager.
    if (Interfaces::IMapControl* maps = _controller.HandleMaps) maps->ChangeMap();
    if (DataManager::Singleton()) {
        DataManager::Cache().CountVictory += 1;
        DataManager::Cache().SeasonBattle += 1;
        BaseFeatures::AudioUtilities::PlaySound(
            DataManager::Audios().UIs.Get(Audios::AudioId::UI::victory), 1);
    }
}

}  // namespace QuorvaneFighter::Scripts::UI
