#pragma once
// What the victory rewards drive outside the battle canvas: the home's crate row (slid in while
// a won crate flies into its slot) and the reward screen (which reveals an offered crate opened
// at once). The battle panel holds plain pointers set at wiring time; while one is unset the
// award skips that part and still reaches the spin.
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Event.h"
#include "profile/RewardedModel.h"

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

class IRewardScreen {
  public:
    virtual ~IRewardScreen() = default;
    // `currentBox` is the crate type less one.
    virtual void OpenCrate(int currentBox, std::vector<Models::Data::RewardedModelPtr> rewards) = 0;
    virtual platform::Event<>& OnClose() = 0;
};

}  // namespace QuorvaneFighter::Scripts::Interfaces
