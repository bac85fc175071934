#pragma once
// Local scale from one vector to another. Also the base of the other transform animations, which
// share its target check: a target hidden in the hierarchy stops the animation (no callback),
// a destroyed one is left alone while the timeline runs on.
#include <cstdint>

#include <glm/vec3.hpp>

#include "framework/tweens/BaseAnimation.h"
#include "framework/tweens/TargetWatch.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace BaseFeatures::DOAnimations::Basic {

enum class TransformWrite : std::uint8_t;

class SimpleScale : public BaseAnimation {
  public:
    // Inline, like the derived kinds' constructors: the factories build each in one piece.
    SimpleScale(platform::Transform& target, const glm::vec3& start_, const glm::vec3& end_)
        : transformSlot_(target.RegistrySlot()),
          m_transform(TargetWatch::HandleOn(target)),
          start(start_),
          end(end_),
          transformId_(target.GetInstanceID()),
          key_(target.gameObject().GetInstanceID()) {}

    void OnUpdate(float evaluate) override;
    int GetInstanceID() const override { return key_; }
    std::shared_ptr<BaseAnimation> Play() override;

    const glm::vec3& Start() const { return start; }
    const glm::vec3& End() const { return end; }

  protected:
    // Play for the whole-vector kinds the pools keep flat (exactly this class, or a move on all
    // axes): the start is written and the pool joined without a virtual call.
    template <TransformWrite kWrite>
    [[gnu::always_inline]] std::shared_ptr<BaseAnimation> PlayFlat();
    // The target to write this frame, or nullptr (destroyed, or hidden and now stopped).
    platform::Transform* WritableTarget();
    // Whether the target's watch still holds the handle this animation took: then the target
    // lives, and its registry entry need not be asked.
    bool TargetWatched() const { return TargetWatch::HoldsHandle(transformSlot_, transformId_); }
    glm::vec3 Lerp(float evaluate) const { return start + (end - start) * evaluate; }

    // The target's registry slot and id as it was made, for the watch check; the slot first, so
    // that it takes the gap at the end of the base and a move with its handle fills four cache
    // lines.
    std::uint32_t transformSlot_;
    platform::ObjectRef<platform::Transform> m_transform;
    glm::vec3 start;
    glm::vec3 end;

    int transformId_;

  private:
    int key_;  // taken at construction, so a dead target can still be unregistered
};

}  // namespace BaseFeatures::DOAnimations::Basic
