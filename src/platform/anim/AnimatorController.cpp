/*
 * Fills one parts table from a controller definition in a fixed order: declared triggers first,
 * then each layer's states and clips, then its transitions. The helper class adds to the trigger
 * and binding tables on demand while clips and transitions are compiled, and hands back indices
 * into them. Transitions wait until a layer's states are all compiled, because they may name a
 * state that stands later in the list. The two lookups at the end search the finished tables by
 * hash alone, which is why the build keeps hashes unique among the triggers and within a layer.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/anim/Hash.h"
#include "platform/core/Log.h"

namespace platform::anim {
namespace {

// Works on the caller's parts by reference and only appends to the trigger and binding tables, so
// an index it has handed out stays correct while they grow.
class Builder {
  public:
    explicit Builder(AnimatorController::Parts& out) : out_(out) {}

    void Warn(const std::string& what) const {
        Debug::LogWarning(fmt::format("Animator controller '{}': {}", out_.name, what));
    }

    // Finds or adds: a name seen before returns its existing index, so declaring a trigger twice
    // or using it in many transitions makes one entry. Returns -1 when a different name already
    // holds the same hash.
    int Trigger(const std::string& name) {
        const int hash = StringToHash(name);
        for (std::size_t i = 0; i < out_.triggers.size(); ++i) {
            if (out_.triggers[i].hash != hash) continue;
            if (out_.triggers[i].name != name)
                Warn(fmt::format("triggers '{}' and '{}' hash alike; '{}' is left out",
                                 out_.triggers[i].name, name, name));
            // The first name keeps the hash, since FindTrigger could not tell two names with one
            // hash apart.
            return out_.triggers[i].name == name ? static_cast<int>(i) : -1;
        }
        out_.triggers.push_back({name, hash});
        return static_cast<int>(out_.triggers.size()) - 1;
    }

    // Gives one slot to each distinct combination of path, property and material property, shared
    // by the clips of all layers in this controller.
    int Binding(const Channel& channel) {
        const bool material = channel.property == Property::MaterialColor ||
                              channel.property == Property::MaterialFloat;
        // A material name left on a non-material channel is blanked, otherwise two position
        // channels for the same path could end up in separate slots.
        const std::string materialProperty = material ? channel.materialProperty : std::string();
        for (std::size_t i = 0; i < out_.bindings.size(); ++i) {
            const BindingTarget& b = out_.bindings[i];
            if (b.path == channel.path && b.property == channel.property &&
                b.materialProperty == materialProperty)
                return static_cast<int>(i);
        }
        out_.bindings.push_back({channel.path, channel.property, materialProperty});
        return static_cast<int>(out_.bindings.size()) - 1;
    }

    CompiledClip Clip(const anim::Clip& clip, const std::string& state) {
        CompiledClip out;
        out.name = clip.name.empty() ? state : clip.name;
        out.loop = clip.loop;
        float last = 0.0f;
        for (const Channel& c : clip.channels) {
            // Must come before compiling: the code below reads the last key time, and calling
            // back() on an empty vector is undefined. Skipping here also keeps an unused slot out
            // of the binding table.
            if (c.keys.empty()) {
                Warn(fmt::format("clip '{}' keys nothing for '{}'; the channel is left out",
                                 out.name, c.path));
                continue;
            }
            out.channels.push_back(CompileChannel(c, Binding(c)));
            // CompileChannel has sorted the times, so the last one is the channel's latest key.
            last = std::max(last, out.channels.back().times.back());
        }
        for (const ClipEvent& e : clip.events) last = std::max(last, e.time);
        // A negative length means "work it out": keys up to 1.5 s and an event at 2 s give 2 s. A
        // given length wins even when it is shorter, so with 1 s that same event is dropped below.
        out.length = clip.length >= 0.0f ? clip.length : last;

        for (const ClipEvent& e : clip.events) {
            if (e.time < 0.0f || e.time > out.length || e.function.empty()) {
                Warn(fmt::format("clip '{}' has an event '{}' at {} s outside its {} s; left out",
                                 out.name, e.function, e.time, out.length));
                continue;
            }
            out.events.push_back(e);
        }
        // The sort is stable, so events at the same time keep the order they have in the
        // definition.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
        return out;
    }

    // Expects a layer holding only the kept states, because the indices found in it are stored as
    // they are. The source name serves the warnings alone.
    std::vector<CompiledTransition> Transitions(const std::vector<Transition>& list,
                                                const Layer& layer, const std::string& from) {
        std::vector<CompiledTransition> out;
        for (const Transition& t : list) {
            const int to = StateIndex(layer, t.to);
            if (to < 0) {
                Warn(fmt::format("transition from '{}' goes to a state '{}' that layer '{}' lacks",
                                 from, t.to, layer.name));
                continue;
            }
            if (t.trigger.empty() && t.exitTime < 0.0f) {
                // It would fire every frame.
                Warn(fmt::format("transition from '{}' to '{}' has neither trigger nor exit time",
                                 from, t.to));
                continue;
            }
            // Looked up only after the checks above, so a transition they reject does not declare
            // a trigger.
            const int trigger = t.trigger.empty() ? -1 : Trigger(t.trigger);
            // A stored -1 means "no trigger", so a refused trigger has to drop the whole
            // transition; kept, it would fire on its exit time alone.
            if (!t.trigger.empty() && trigger < 0) continue;
            out.push_back(
                {to, trigger, t.exitTime, std::clamp(t.offset, 0.0f, 1.0f), t.canTransitionToSelf});
        }
        return out;
    }

    // Returns the first state with that name, or -1. Build relies on "first" when it goes back
    // from a kept state to its definition.
    static int StateIndex(const Layer& layer, const std::string& name) {
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

  private:
    AnimatorController::Parts& out_;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Build(
    const ControllerDefinition& definition) {
    // The constructor is private, which rules out make_shared. The pointer stays non-const here so
    // the parts can be filled, and turns const on return.
    auto controller = std::shared_ptr<AnimatorController>(new AnimatorController());
    Parts& parts = controller->parts_;
    parts.name = definition.name;
    Builder build(parts);
    // Declared triggers go in before any layer, so they take the lowest indices in the order
    // given.
    for (const std::string& t : definition.triggers) build.Trigger(t);

    for (const Layer& layer : definition.layers) {
        CompiledLayer out;
        out.name = layer.name;
        for (const State& s : layer.states) {
            const int hash = StringToHash(s.name);
            // Compares hashes, not names, so it catches a repeated name and also two names that
            // collide; FindState could reach only the first of them.
            const bool taken = std::any_of(out.states.begin(), out.states.end(),
                                           [&](const CompiledState& o) { return o.hash == hash; });
            if (taken) {
                build.Warn(fmt::format("layer '{}' has a second state named like '{}'; left out",
                                       layer.name, s.name));
                continue;
            }
            CompiledState state;
            state.name = s.name;
            state.hash = hash;
            state.speed = std::max(0.0f, s.speed);
            state.clip = build.Clip(s.clip, s.name);
            out.states.push_back(std::move(state));
        }
        // A dropped layer leaves no gap: the layers after it move up, so a layer index counts kept
        // layers only.
        if (out.states.empty()) {
            build.Warn(fmt::format("layer '{}' has no states; left out", layer.name));
            continue;
        }
        // Transitions point at indices, so they are resolved against the states that were kept.
        Layer kept = layer;
        // The copy keeps the layer's name for warnings, while its states are rebuilt in compiled
        // order. With states A, A, B the definition has B at 2, but here it is found at 1, where
        // the compiled layer has it.
        kept.states.clear();
        for (const CompiledState& s : out.states) kept.states.push_back({s.name, {}, 1.0f, {}});
        for (std::size_t i = 0; i < out.states.size(); ++i) {
            // Searches the original layer, which still holds the transitions. The first match is
            // the state that was kept, because later ones of that name were dropped, so the index
            // is never -1.
            const int source = Builder::StateIndex(layer, out.states[i].name);
            out.states[i].transitions =
                build.Transitions(layer.states[static_cast<std::size_t>(source)].transitions, kept,
                                  out.states[i].name);
        }
        out.anyState = build.Transitions(layer.anyState, kept, "any state");
        out.defaultState = 0;
        if (!layer.defaultState.empty()) {
            const int index = Builder::StateIndex(kept, layer.defaultState);
            if (index < 0)
                build.Warn(fmt::format("layer '{}' has no default state '{}'; '{}' is used",
                                       layer.name, layer.defaultState, out.states.front().name));
            // An unknown name gives -1, which becomes 0, the first kept state.
            out.defaultState = std::max(index, 0);
        }
        parts.layers.push_back(std::move(out));
    }
    if (parts.layers.empty()) build.Warn("no layer with states; animators using it stay still");
    return controller;
}

// Trigger hashes are unique after the build, so the first match is the only one.
int AnimatorController::FindTrigger(int hash) const {
    for (std::size_t i = 0; i < parts_.triggers.size(); ++i) {
        if (parts_.triggers[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

// A layer index out of range gives -1 as well, the same as an unknown hash.
int AnimatorController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(parts_.layers.size())) return -1;
    const auto& states = parts_.layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].hash == hash) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace platform::anim
