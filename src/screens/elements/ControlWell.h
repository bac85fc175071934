#pragma once
// The well under a fighting control's disc. It shows only while the disc leaves some of it in
// view: while the control cools down (its radial fill below full) or while the disc is
// see-through, hidden, or off the well's rectangle. Under a full, opaque disc it draws nothing:
// the disc's art covers it, and the software rasterizer would still sample and blend every one
// of its pixels.
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace QuorvaneFighter::Scripts::UI {

class ControlWell : public platform::ui::Image {
  public:
    QF_COMPONENT_CLONE(ControlWell)

    // A sibling drawn after the well, so the canvas groups above give both the same alpha.
    platform::ObjectRef<platform::ui::Image> disc;

    // Whether the disc hides the well when the groups above draw both at `alpha`.
    bool Covered(float alpha) const;
    void Populate(platform::ui::UiDrawContext& ctx) override;
    // A copied control's well watches the copied disc.
    void RemapReferences(const platform::CloneMap& map) override { disc = map.Map(disc); }
};

}  // namespace QuorvaneFighter::Scripts::UI
