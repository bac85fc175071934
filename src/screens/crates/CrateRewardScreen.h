#pragma once
// What the crate row needs of the reward screen: show a crate's cards, and say when the player
// has closed it.
#include <vector>

#include "platform/core/Event.h"
#include "profile/RewardedModel.h"

namespace QuorvaneFighter::Scripts::UI {

class ICrateRewardScreen {
  public:
    virtual ~ICrateRewardScreen() = default;
    // `currentBox` is the crate type less one (BASIC 0, RARE 1, EXOTIC 2).
    virtual void OpenCrate(int currentBox, std::vector<Models::Data::RewardedModelPtr> rewards) = 0;
    virtual platform::Event<>& OnClose() = 0;
};

}  // namespace QuorvaneFighter::Scripts::UI
