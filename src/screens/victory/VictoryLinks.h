#pragma once
// The home's crate row as the victory rewards drive it: slid in while a won crate flies into its
// slot, refreshed when it lands. The battle panel holds a plain pointer set at wiring time;
// while it is unset the award skips the flight and still reaches the spin.
#include <functional>

#include <glm/vec3.hpp>

namespace QuorvaneFighter::Scripts::Interfaces {

class ICrateRow {
  public:
    virtual ~ICrateRow() = default;
    // The row slides in; it takes no taps while the victory shows it.
    virtual void FadeIn(float duration) = 0;
    virtual void FadeOut(float duration, std::function<void()> onCompleted) = 0;
    // Redraws slot `index` from its record.
    virtual void Refresh(int index) = 0;
    virtual void SetTouchable(bool touchable) = 0;
    // Where slot `index`'s crate model stands, the end of a won crate's flight.
    virtual glm::vec3 SlotModelPosition(int index) const = 0;
};

}  // namespace QuorvaneFighter::Scripts::Interfaces
