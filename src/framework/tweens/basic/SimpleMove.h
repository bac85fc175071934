#pragma once
// Position from one point to another, in world or local space, on all axes or on one. A
// single-axis move reads the other two components from the target every frame, so another
// animation may drive them at the same time.
#include <array>

#include "framework/tweens/basic/SimpleScale.h"
#include "platform/core/EnumTraits.h"

namespace BaseFeatures::DOAnimations::Basic {

class SimpleMove : public SimpleScale {
  public:
    enum class Axis : int { NONE = 0, AXIS_X = 1, AXIS_Y = 2, AXIS_Z = 3 };

    SimpleMove(platform::Transform& target, const glm::vec3& start_, const glm::vec3& end_)
        : SimpleScale(target, start_, end_), _positionCached(target.Position()) {}

    void OnUpdate(float evaluate) override;
    std::shared_ptr<BaseAnimation> Play() override;

    // Switches to the parent's space.
    SimpleMove& SetLocal();
    SimpleMove& SetAxisX() { return SetAxis(Axis::AXIS_X); }
    SimpleMove& SetAxisY() { return SetAxis(Axis::AXIS_Y); }
    SimpleMove& SetAxisZ() { return SetAxis(Axis::AXIS_Z); }

    bool IsLocal() const { return _isLocal; }
    Axis MoveAxis() const { return _axis; }
    const glm::vec3& PositionCached() const { return _positionCached; }

  protected:
    void JoinRunner(AnimationRunner& runner) override;

  private:
    SimpleMove& SetAxis(Axis axis) {
        _axis = axis;
        return *this;
    }

    bool _isLocal = false;
    Axis _axis = Axis::NONE;
    glm::vec3 _positionCached;
};

}  // namespace BaseFeatures::DOAnimations::Basic

template <>
struct platform::EnumTraits<BaseFeatures::DOAnimations::Basic::SimpleMove::Axis> {
    using Axis = BaseFeatures::DOAnimations::Basic::SimpleMove::Axis;
    static constexpr std::array<platform::EnumMember<Axis>, 4> members{{{Axis::NONE, "NONE"},
                                                                        {Axis::AXIS_X, "AXIS_X"},
                                                                        {Axis::AXIS_Y, "AXIS_Y"},
                                                                        {Axis::AXIS_Z, "AXIS_Z"}}};
};
