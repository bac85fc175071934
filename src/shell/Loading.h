#pragma once
// The start-up of the whole game, on the loading scene: fixes the display, starts the
// process-wide services in their order, and on the first frame asks the transition to load
// "Main"; when the profile store reports its item table loaded, the transition may uncover
// the screen.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "shell/Services.h"

namespace QuorvaneFighter {

class Loading : public platform::Component {
  public:
    static constexpr const char* kMainScene = "Main";
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kFrameRate = 60;

    explicit Loading(Shell::StartupSettings settings) : settings_(std::move(settings)) {}

  protected:
    void Awake() override;
    void Start() override;

  private:
    static void onInitialized();
    static void ConfigureDisplay();

    Shell::StartupSettings settings_;
    bool startsUp_ = false;
    static inline platform::Subscription initialized_;
};

}  // namespace QuorvaneFighter
