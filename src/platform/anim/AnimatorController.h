#pragma once
// A state machine built from its definition: names hashed, transitions pointing at state
// indices, clips compiled, and one table of the properties its clips write, which each animator
// resolves against its own object tree. Immutable once built and shared between animators.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/CompiledClip.h"
#include "platform/anim/ControllerDefinition.h"

namespace platform::anim {

struct CompiledTransition {
    int to = -1;       // state index in the same layer
    int trigger = -1;  // index into the controller's triggers, -1 for none
    float exitTime = -1.0f;
    float offset = 0.0f;
    bool canTransitionToSelf = true;
};

struct CompiledState {
    std::string name;
    int hash = 0;
    float speed = 1.0f;
    CompiledClip clip;
    std::vector<CompiledTransition> transitions;
};

struct CompiledLayer {
    std::string name;
    int defaultState = 0;
    std::vector<CompiledState> states;
    std::vector<CompiledTransition> anyState;
};

struct TriggerParameter {
    std::string name;
    int hash = 0;
};

// One property of one object that some clip writes.
struct BindingTarget {
    std::string path;
    Property property = Property::LocalPosition;
    std::string materialProperty;
};

class AnimatorController {
  public:
    // Faults in the definition (a transition to a missing state, a duplicate name, a channel
    // without keys) are logged with the controller's name and left out; the rest still works.
    static std::shared_ptr<const AnimatorController> Build(const ControllerDefinition& definition);

    const std::string& Name() const { return parts_.name; }
    const std::vector<TriggerParameter>& Triggers() const { return parts_.triggers; }
    const std::vector<CompiledLayer>& Layers() const { return parts_.layers; }
    const std::vector<BindingTarget>& Bindings() const { return parts_.bindings; }

    // Index, or -1 when unknown.
    int FindTrigger(int hash) const;
    int FindState(int layer, int hash) const;

    struct Parts {
        std::string name;
        std::vector<TriggerParameter> triggers;
        std::vector<CompiledLayer> layers;
        std::vector<BindingTarget> bindings;
    };

  private:
    AnimatorController() = default;
    Parts parts_;
};

}  // namespace platform::anim
