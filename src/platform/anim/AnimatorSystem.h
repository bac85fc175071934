#pragma once
// The live animators and the frame's step over them. Enabled animators are listed, disabled
// ones leave the list, and the first animator under a new engine hooks that engine's Animation
// phase. The list is reused frame after frame, so a steady frame allocates nothing.
#include <cstddef>

namespace platform::anim {

class Animator;

class AnimatorSystem {
  public:
    static void Add(Animator* animator);
    static void Remove(Animator* animator);
    // Advances every listed animator; ones enabled during the pass wait for the next frame.
    static void StepAll(float deltaTime);
    static std::size_t Count();

  private:
    static void Compact();
};

}  // namespace platform::anim
