#pragma once
// The transform of a UI element: anchors and pivot in the parent's rectangle, an anchored
// position and a size delta. The presentation layer computes screen rectangles from these.
#include <glm/vec2.hpp>

#include "platform/core/Transform.h"

namespace platform::ui {

class RectTransform : public Transform {
  public:
    RectTransform() = default;
    RectTransform(const RectTransform&) = default;
    QF_COMPONENT_CLONE(RectTransform)

    const glm::vec2& AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(const glm::vec2& v) {
        anchorMin_ = v;
        Changed();
    }
    const glm::vec2& AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(const glm::vec2& v) {
        anchorMax_ = v;
        Changed();
    }
    const glm::vec2& Pivot() const { return pivot_; }
    void SetPivot(const glm::vec2& v) {
        pivot_ = v;
        Changed();
    }
    const glm::vec2& AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const glm::vec2& v) {
        anchoredPosition_ = v;
        Changed();
    }
    const glm::vec2& SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const glm::vec2& v) {
        sizeDelta_ = v;
        Changed();
    }

    void CopyFrom(const Transform& other) override {
        Transform::CopyFrom(other);
        if (auto* r = dynamic_cast<const RectTransform*>(&other)) {
            anchorMin_ = r->anchorMin_;
            anchorMax_ = r->anchorMax_;
            pivot_ = r->pivot_;
            anchoredPosition_ = r->anchoredPosition_;
            sizeDelta_ = r->sizeDelta_;
        }
    }

    // Bumped on every change of this rectangle, so layout caches know when to recompute.
    unsigned Revision() const { return revision_; }

  protected:
    void Changed() {
        ++revision_;
        MarkDirty();
    }
    void OnTransformChanged() override { ++revision_; }

  private:
    glm::vec2 anchorMin_{0.5f, 0.5f};
    glm::vec2 anchorMax_{0.5f, 0.5f};
    glm::vec2 pivot_{0.5f, 0.5f};
    glm::vec2 anchoredPosition_{0.0f, 0.0f};
    glm::vec2 sizeDelta_{100.0f, 100.0f};
    unsigned revision_ = 0;
};

}  // namespace platform::ui
