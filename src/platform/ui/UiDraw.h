#pragma once
// What a graphic gets to fill the 2-D draw list: the list, the alpha of the canvas groups above
// it and the clip rectangle of the masks above it.
#include "platform/render/DrawList.h"

namespace platform::ui {

struct UiDrawContext {
    render::DrawList& list;
    float alpha = 1.0f;
};

}  // namespace platform::ui
