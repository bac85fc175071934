/*
 * Assembles a message popup under a given canvas: a dim layer, a window with title and text, and
 * two buttons that share one close handler. The returned panel is the handle through which the
 * caller opens it.
 */
#include "scenes/HomePopups.h"

#include <utility>

#include "content/art/Palette.h"
#include "platform/ui/CanvasGroup.h"
#include "scenes/SceneParts.h"

namespace QuorvaneFighter::Scenes {

using namespace platform;
using Scripts::UI::FadePanel;

namespace {
constexpr float kCloseDuration = 0.25f;
}

FadePanel* BuildSimplePopup(Transform& canvas, const char* name, const PopupText& text,
                            std::function<void()> onClosed) {
    GameObject* root = Fill(name, canvas);
    // Goes inactive before FadePanel is added, so the popup does not open while its children are
    // still being built.
    root->SetActive(false);
    root->AddComponent<ui::CanvasGroup>();
    auto* panel = root->AddComponent<FadePanel>();
    // The dimmed screen takes the taps that miss the window.
    AddColour(*Fill("imgDim", root->transform()), Content::Palette::kOutline, 0.7f);

    GameObject* window = Widget("Container", root->transform(), {0.5f, 0.5f}, {0, 40}, {880, 780});
    AddImage(*window, Art("UI/Panel"), true);
    GameObject* title = Widget("Title", window->transform(), {0.5f, 1}, {0, -30}, {760, 120});
    AddText(*title, "txtTitle", text.title, 72, Content::Palette::kGold);
    GameObject* body = Widget("Message", window->transform(), {0.5f, 0.5f}, {0, 20}, {740, 360});
    ui::Text* message = AddText(*body, "txtMessage", text.message, 46, Content::Palette::kTextSoft);
    message->SetEnableWordWrapping(true);
    message->SetLineSpacing(1.2f);

    // Each button keeps its own copy of the closure, so the panel is held by a checked reference:
    // once it is gone, a click does nothing and onClosed is skipped too.
    ObjectRef<FadePanel> self(panel);
    auto close = [self, onClosed] {
        if (!self) return;
        self->OnDeActive(kCloseDuration);
        // Called in the same click, as soon as OnDeActive returns.
        if (onClosed) onClosed();
    };
    GameObject* ok = Widget("btnOk", window->transform(), {0.5f, 0}, {0, 60}, {460, 150});
    AddImage(*ok, Art("UI/ButtonGreen"), true);
    AddButton(*ok, close);
    AddText(*ok, "Text", text.button, 60);
    GameObject* x = Widget("btnClose", window->transform(), {1, 1}, {20, 20}, {112, 112});
    AddImage(*x, Art("UI/ButtonClose"));
    AddButton(*x, close);
    return panel;
}

}  // namespace QuorvaneFighter::Scenes
