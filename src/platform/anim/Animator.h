#pragma once
// Plays a state machine on its object: each layer is in one state whose clip writes the bound
// properties, transitions fire on triggers and exit times, and clip events call named methods on
// the object's components (SendMessage). Animators advance on scaled time in the frame's
// Animation phase, after routines and before LateUpdate; a time scale or speed of 0 freezes them
// entirely, pending triggers included.
//
// Disabling the animator (or its object) puts it back to its default state and parameters for
// the next time it is enabled, unless `keepStateOnDisable` is set.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/Hash.h"
#include "platform/anim/PropertyBinding.h"
#include "platform/core/Component.h"

namespace platform::anim {

struct AnimatorStateInfo {
    int shortNameHash = 0;
    float normalizedTime = 0.0f;  // grows past 1 as a clip plays on (loops counted)
    float length = 0.0f;          // seconds
    bool loop = false;
    bool IsName(std::string_view name) const { return StringToHash(name) == shortNameHash; }
};

class Animator : public Component {
  public:
    Animator() = default;
    // A copy plays the same controller from its default state, bound to its own tree.
    Animator(const Animator& other);
    ~Animator() override;
    QF_COMPONENT_CLONE(Animator)

    static constexpr int StringToHash(std::string_view name) { return anim::StringToHash(name); }

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }

    // A trigger stays set until a transition takes it, ResetTrigger or a reset. Unknown names
    // are logged once per animator and change nothing.
    void SetTrigger(int hash);
    void SetTrigger(std::string_view name);
    void ResetTrigger(int hash);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(int hash) const;

    // Jumps to a state at a normalized time (1 is the end of its clip). Layer -1 takes the first
    // layer that has the state. The pose is written in the next Animation phase, even when
    // frozen; events at the start time are raised once the animator moves.
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);

    float Speed() const { return speed_; }
    void SetSpeed(float value);

    // Looks the animated objects up again and returns to the default state and parameters.
    void Rebind();

    int LayerCount() const { return static_cast<int>(layers_.size()); }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // For previews and logs; "" for a layer that does not exist.
    const std::string& CurrentStateName(int layer) const;

    bool keepStateOnDisable = false;

    // The frame's step (AnimatorSystem), `deltaTime` in scaled seconds.
    void Advance(float deltaTime);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct LayerState {
        int state = 0;
        double time = 0.0;           // seconds into the state, loops not folded
        std::int64_t nextEvent = 0;  // the next event to raise, counted over loop passes
    };

    void WriteTrigger(int hash, std::string_view name, char value);
    const CompiledState& CurrentState(std::size_t layer) const;
    void ResetState();
    void Enter(std::size_t layer, int state, double time);
    void Bind();
    bool AdvanceLayer(std::size_t layer, double seconds, std::uint64_t restarts);
    bool TakeTransition(std::size_t layer);
    bool Ready(const CompiledTransition& t, const LayerState& s, const CompiledClip& clip) const;
    double ExitTimeAhead(std::size_t layer) const;
    double RaiseEvents(std::size_t layer, double to);
    void SampleAll();
    static bool ReportOnce(std::vector<std::int64_t>& reported, std::int64_t key);
    void ReportUnknown(const char* what, int hash, std::string_view name);
    std::string Owner() const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<LayerState> layers_;
    std::vector<char> triggers_;  // set flags, by the controller's trigger index
    std::vector<PropertyBinding> bindings_;
    float speed_ = 1.0f;
    bool awake_ = false;
    bool needsBind_ = true;
    bool dirty_ = true;  // the pose must be written even if time stands still
    // Bumped by every outside change; a change made by an event handler mid-step is seen so.
    std::uint64_t changes_ = 0;
    // Bumped by changes that end the step (play, reset, disable, a new controller).
    std::uint64_t restarts_ = 0;
    std::vector<std::int64_t> reported_;   // unknown names already logged
    std::vector<std::int64_t> unhandled_;  // events no component took, already logged
    bool warnedLoop_ = false;

    friend class AnimatorSystem;
    int systemIndex_ = -1;
};

}  // namespace platform::anim
