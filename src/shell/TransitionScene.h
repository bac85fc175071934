#pragma once
// The fading scene change: a full-screen blocker image fades in, the scene loads, the screen
// stays covered until the caller says the game is ready (FadeOut), and the blocker fades away.
// One instance lives from the loading scene to the end of the run; a copy made by a later load
// of that scene removes itself.
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace QuorvaneFighter::Scripts {

class TransitionScene : public platform::Component {
  public:
    static constexpr float DURATION_FADING = 0.5f;
    static constexpr const char* kBlockerName = "imgFadingBlocker";

    // The live instance; null before the loading scene made one.
    static TransitionScene* Instance() { return _instance.Get(); }

    // Starts the fade-in, the load and the wait on this object's routines; returns at once.
    void LoadScene(const std::string& sceneName);
    // Lets the waiting load fade out once the scene has loaded; it does not fade by itself.
    void FadeOut() { _isCompleted = true; }

    bool IsCompleted() const { return _isCompleted; }
    platform::ui::Image* Blocker() const { return _fadingBlocker.Get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::Routine loadSceneRoute(std::string sceneName);
    platform::Routine FadeInRoute();
    platform::Routine FadeOutRoute();
    void ApplyColor();

    platform::ObjectRef<platform::ui::Image> _fadingBlocker;
    platform::Color _dummyColor;
    bool _isCompleted = false;

    static inline platform::ObjectRef<TransitionScene> _instance;
};

}  // namespace QuorvaneFighter::Scripts
