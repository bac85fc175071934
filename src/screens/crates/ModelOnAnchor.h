#pragma once
// Stands a 3-D model on a UI anchor: centred where the anchor's canvas camera sees the anchor, as
// tall as a share of the anchor, its front (-Z) turned three-quarters towards that camera. The
// model's root is its base, as the treasure models are built. Done every frame,
// so the model rides along with sliding rows and turning cameras.
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace QuorvaneFighter::Scripts::UI {

struct ModelPose {
    float sizeOfAnchor = 0.7f;  // the model's height over the anchor's height
    float tilt = 15.0f;         // degrees the top leans towards the camera
    float turn = 25.0f;         // degrees about the upright axis, to show two faces
};

// False when the anchor has no camera to be seen through (nothing is moved then).
bool StandOnAnchor(platform::Transform& model, const platform::ui::RectTransform& anchor,
                   const ModelPose& pose);

}  // namespace QuorvaneFighter::Scripts::UI
