#pragma once
// The home's crate row as the victory drives it. The home canvas is put away for the fight, so
// the first slide-in brings the row over onto this object's canvas, above the battle canvas and
// its popups; the scene load that ends the victory builds the home anew.
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "screens/crates/PanelCrate.h"
#include "screens/victory/VictoryLinks.h"

namespace QuorvaneFighter::Scripts::UI {

class CrateRowLink : public platform::Component, public Interfaces::ICrateRow {
  public:
    platform::ObjectRef<PanelCrate> Row;

    void FadeIn(float duration) override;
    void FadeOut(float duration, std::function<void()> onCompleted) override;
    void Refresh(int index) override;
    void SetTouchable(bool touchable) override;
    glm::vec3 SlotModelPosition(int index) const override;

  private:
    // The row, shown on this canvas when its own is away.
    PanelCrate* ShownRow();
};

}  // namespace QuorvaneFighter::Scripts::UI
