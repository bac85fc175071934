#pragma once
// Relays the "Done" event of an animation clip to whoever waits for it (the reward screens).
#include <string_view>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"

namespace QuorvaneFighter::Scripts::Helpers {

class AnimationEventCallback : public platform::Component {
  public:
    using EventCallback = platform::Event<>;
    QF_COMPONENT_CLONE(AnimationEventCallback)

    EventCallback onDone;

    void Done() {
        if (onDone.HasSubscribers()) onDone.Invoke();
    }

    bool ReceiveMessage(std::string_view method, float) override {
        if (method != "Done") return false;
        Done();
        return true;
    }
};

}  // namespace QuorvaneFighter::Scripts::Helpers
