/*
 * Brings the home's crate row onto the victory's canvas and passes the award's calls on to it.
 * FadeIn and SetTouchable go through ShownRow, which moves the row over when it is inactive in the
 * hierarchy, while the other calls take the row as it stands. Every call copes with a missing row.
 */
#include "screens/victory/CrateRowLink.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"

namespace QuorvaneFighter::Scripts::UI {

PanelCrate* CrateRowLink::ShownRow() {
    PanelCrate* row = Row.Get();
    if (!row) return nullptr;
    platform::GameObject& object = row->gameObject();
    if (!object.ActiveInHierarchy()) {
        object.transform().SetParent(&transform(), false);
        object.SetActive(true);
    }
    return row;
}

void CrateRowLink::FadeIn(float duration) {
    if (PanelCrate* row = ShownRow()) row->FadeIn(duration);
}

// Does not bring the row over. Without a row the callback still runs at once, because the caller's
// next step hangs on it.
void CrateRowLink::FadeOut(float duration, std::function<void()> onCompleted) {
    if (PanelCrate* row = Row.Get())
        row->FadeOut(duration, std::move(onCompleted));
    else if (onCompleted)
        onCompleted();
}

void CrateRowLink::Refresh(int index) {
    PanelCrate* row = Row.Get();
    if (!row) return;
    if (index < 0 || index >= static_cast<int>(row->SlotCrates.size())) {
        platform::Debug::LogError("CrateRowLink: no slot " + std::to_string(index));
        return;
    }
    row->Refresh(index);
}

// Acts on the root canvas's raycaster, so it switches touches for whatever else that canvas holds,
// not for the row alone.
void CrateRowLink::SetTouchable(bool touchable) {
    PanelCrate* row = ShownRow();
    const platform::ui::Canvas* canvas =
        row ? platform::ui::Canvas::RootOf(row->gameObject()) : nullptr;
    if (!canvas) return;
    if (auto* raycaster = canvas->gameObject().GetComponent<platform::ui::GraphicRaycaster>())
        raycaster->SetEnabled(touchable);
}

// Falls back to the world origin for a missing row, a bad index or a slot without a model.
glm::vec3 CrateRowLink::SlotModelPosition(int index) const {
    const PanelCrate* row = Row.Get();
    if (!row || index < 0 || index >= static_cast<int>(row->SlotCrates.size())) return glm::vec3(0);
    const SlotCrate* slot = row->SlotCrates[static_cast<std::size_t>(index)];
    return slot && slot->CrateModel ? slot->CrateModel->Position() : glm::vec3(0);
}

}  // namespace QuorvaneFighter::Scripts::UI
