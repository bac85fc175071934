/*
 * Skips the well's drawing when Covered finds it fully hidden; a missing disc counts as not
 * covering.
 */
#include "screens/elements/ControlWell.h"

namespace QuorvaneFighter::Scripts::UI {

bool ControlWell::Covered(float alpha) const {
    const platform::ui::Image* d = disc.Get();
    if (!d || !d->IsActiveAndEnabled() || d->fillAmount() < 1.0f) return false;
    // One alpha fits both images only under a common parent.
    if (d->gameObject().Parent() != gameObject().Parent()) return false;
    return d->DrawColor(alpha).a >= 1.0f && d->DrawnRect() == DrawnRect();
}

void ControlWell::Populate(platform::ui::UiDrawContext& ctx) {
    if (!Covered(ctx.alpha)) Image::Populate(ctx);
}

}  // namespace QuorvaneFighter::Scripts::UI
