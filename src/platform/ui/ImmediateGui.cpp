/*
 * Queues labels and panel callbacks in one shared state for a reader to draw, and empties both
 * lists from a hook in the engine's Input phase. Adding either kind first makes sure that hook is
 * installed.
 */
#include "platform/ui/ImmediateGui.h"

#include "platform/core/EngineWatch.h"

namespace platform::ui {
namespace {
struct GuiState {
    std::vector<GuiLabel> labels;
    std::vector<std::function<void()>> panels;
    EngineWatch engine;
};
GuiState& G() {
    static GuiState state;
    return state;
}
void EnsureHook() {
    if (Engine* engine = G().engine.TakeNew()) {
        engine->AddHook(FramePhase::Input, [] { Gui::Clear(); });
    }
}
}  // namespace

void Gui::Label(const Rect& rect, std::string text, const GuiStyle& style) {
    EnsureHook();
    G().labels.push_back({rect, std::move(text), style});
}

void Gui::Panel(std::function<void()> draw) {
    EnsureHook();
    G().panels.push_back(std::move(draw));
}

const std::vector<GuiLabel>& Gui::Labels() {
    return G().labels;
}

// This is the live list, so adding a panel while iterating over it can invalidate the iterators.
const std::vector<std::function<void()>>& Gui::Panels() {
    return G().panels;
}

void Gui::Clear() {
    G().labels.clear();
    G().panels.clear();
}

}  // namespace platform::ui
