/*
 * Steps a layered state machine through clip time and writes the resulting pose. Advance binds the
 * animated objects when needed, moves the layers in order through AdvanceLayer, and lets SampleAll
 * write the channels. AdvanceLayer alternates between taking ready transitions and running up to
 * the next exit time, raising clip events on the way. Event handlers and pose writes may call back
 * into the animator, so two counters are compared around them: a new changes_ makes the step look
 * at its transitions again, a new restarts_ ends it.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform::anim {
namespace {

// Enough for any real chain of immediate transitions; more means two states hand over to each
// other forever, which would hang the frame.
constexpr int kMaxTransitionsPerStep = 8;
// Exit times are compared in clip seconds; this absorbs the rounding of stepping up to them.
constexpr double kTimeEpsilon = 1e-6;
// Infinity compares as later than every reachable time, so std::min and the range tests need no
// special case for "no such event".
constexpr double kNever = std::numeric_limits<double>::infinity();

// Report keys of different kinds must not collide with each other's hashes.
constexpr int kTriggerKey = 0x1;
constexpr int kStateKey = 0x2;
constexpr int kLayerKey = 0x3;

// Events are counted over loop passes: event k is event k % n of pass k / n.
double EventTime(const CompiledClip& clip, std::int64_t k) {
    const auto n = static_cast<std::int64_t>(clip.events.size());
    if (n == 0 || k < 0) return kNever;
    // Without looping, or without a length to repeat, there is a single pass, and an index beyond
    // its last event has no time.
    if (!clip.loop || clip.length <= 0.0f) {
        return k < n ? clip.events[static_cast<std::size_t>(k)].time : kNever;
    }
    // In a looping clip of 1 s with events at 0.2 and 0.5, k = 3 is event 1 of pass 1, at 1.5 s.
    return static_cast<double>(k / n) * clip.length +
           clip.events[static_cast<std::size_t>(k % n)].time;
}

// The counterpart of EventTime: the pass-counted index of the first event at or after `time`. The
// binary search relies on the events being sorted by time. The tolerance keeps an event that
// rounding placed a hair before `time`, so a state entered right at an event still raises it.
std::int64_t FirstEventFrom(const CompiledClip& clip, double time) {
    const auto n = static_cast<std::int64_t>(clip.events.size());
    if (n == 0) return 0;
    auto firstAtOrAfter = [&](double local) {
        return static_cast<std::int64_t>(
            std::lower_bound(
                clip.events.begin(), clip.events.end(), local,
                [](const ClipEvent& e, double t) { return e.time < t - kTimeEpsilon; }) -
            clip.events.begin());
    };
    if (!clip.loop || clip.length <= 0.0f) return firstAtOrAfter(time);
    // The pass that ends at or after `time`, so an event right at a pass's end still counts.
    const double length = clip.length;
    // For a length of 1 and a time of 2.0 this is pass 1 with local time 1.0, which finds an event
    // at 1.0; plain division would give pass 2 and skip it. At time 0 the result would be -1,
    // hence the clamp.
    const auto pass =
        std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(time / length)) - 1);
    const std::int64_t i = firstAtOrAfter(time - static_cast<double>(pass) * length);
    // No event is left in this pass, so the next one is the first event of the following pass.
    return i < n ? pass * n + i : (pass + 1) * n;
}

// Checks the component, its object and the parents above, because a pending destroy of an ancestor
// takes this animator with it.
bool DestroyPendingUpTree(const Component& c) {
    if (c.IsDestroyPending()) return true;
    for (const GameObject* o = &c.gameObject(); o; o = o->Parent()) {
        if (o->IsDestroyPending()) return true;
    }
    return false;
}

}  // namespace

// The layers, triggers and bindings are not copied but built by SetController. The awake flag and
// the system index keep their defaults, so the copy goes through its own Awake and OnEnable.
Animator::Animator(const Animator& other) : Component(other) {
    speed_ = other.speed_;
    keepStateOnDisable = other.keepStateOnDisable;
    SetController(other.controller_);
}

Animator::~Animator() {
    // Normally gone already (OnDisable); this covers an animator freed without its callbacks.
    AnimatorSystem::Remove(this);
}

// The layer and trigger arrays are indexed by the controller's numbering, so they must be resized
// before ResetState enters the default states. A null controller leaves no layers, which keeps
// ResetState from reaching through it. When an event handler calls this, the restart counted in
// ResetState ends the running step.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    layers_.assign(controller_ ? controller_->Layers().size() : 0, LayerState{});
    triggers_.assign(controller_ ? controller_->Triggers().size() : 0, 0);
    bindings_.clear();
    needsBind_ = true;
    reported_.clear();
    unhandled_.clear();
    ResetState();
}

// ---- parameters and states ----------------------------------------------------------------------

void Animator::SetTrigger(int hash) {
    WriteTrigger(hash, {}, 1);
}

void Animator::SetTrigger(std::string_view name) {
    WriteTrigger(StringToHash(name), name, 1);
}

void Animator::ResetTrigger(int hash) {
    WriteTrigger(hash, {}, 0);
}

void Animator::ResetTrigger(std::string_view name) {
    WriteTrigger(StringToHash(name), name, 0);
}

// Set and reset share this path. `name` serves the log alone and is empty when the caller had just
// the hash. Counting the change lets a step in progress react to a trigger written by an event
// handler.
void Animator::WriteTrigger(int hash, std::string_view name, char value) {
    const int index = controller_ ? controller_->FindTrigger(hash) : -1;
    if (index < 0) return ReportUnknown("trigger", hash, name);
    triggers_[static_cast<std::size_t>(index)] = value;
    ++changes_;
}

bool Animator::IsTriggerSet(int hash) const {
    const int index = controller_ ? controller_->FindTrigger(hash) : -1;
    return index >= 0 && triggers_[static_cast<std::size_t>(index)] != 0;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    if (!controller_) return ReportUnknown("state", stateHash, {});
    if (layer >= LayerCount() || layer < -1) {
        if (ReportOnce(reported_, static_cast<std::int64_t>(layer) * 4 + kLayerKey))
            Debug::LogWarning(fmt::format("Animator on '{}': controller '{}' has no layer {}",
                                          Owner(), controller_->Name(), layer));
        return;
    }
    int state = -1;
    if (layer >= 0) {
        state = controller_->FindState(layer, stateHash);
    } else {
        for (int l = 0; l < LayerCount() && state < 0; ++l) {
            state = controller_->FindState(l, stateHash);
            if (state >= 0) layer = l;
        }
    }
    if (state < 0) return ReportUnknown("state", stateHash, {});
    const auto l = static_cast<std::size_t>(layer);
    const float length =
        controller_->Layers()[l].states[static_cast<std::size_t>(state)].clip.length;
    // Normalized time is scaled by the clip length and not folded: 1.5 in a 2 s clip enters at 3
    // s, halfway through the second pass if it loops. Negative values start at 0.
    Enter(l, state, static_cast<double>(std::max(0.0f, normalizedTime)) * length);
    dirty_ = true;
    ++changes_;
    // Makes a step that is running in an event handler stop before it writes its own time over the
    // state just entered.
    ++restarts_;
}

// Looks the state up before delegating, since the hashed version could log the hash but not the
// readable name.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int hash = StringToHash(stateName);
    if (!controller_) return ReportUnknown("state", hash, stateName);
    // A bad layer number is reported by the hashed version.
    if (layer >= -1 && layer < LayerCount()) {
        bool known = false;
        for (int l = 0; l < LayerCount() && !known; ++l)
            known = (layer < 0 || layer == l) && controller_->FindState(l, hash) >= 0;
        if (!known) return ReportUnknown("state", hash, stateName);
    }
    Play(hash, layer, normalizedTime);
}

void Animator::SetSpeed(float value) {
    // Written as a negated comparison so that NaN, which fails every comparison, is turned into 0
    // as well.
    if (!(value >= 0.0f)) {
        Debug::LogWarning(fmt::format("Animator on '{}': speed {} cannot play backwards; 0 is used",
                                      Owner(), value));
        value = 0.0f;
    }
    speed_ = value;
    ++changes_;
}

void Animator::Rebind() {
    ResetState();
    if (awake_) {
        Bind();
    } else {
        needsBind_ = true;
    }
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const LayerState& s = layers_[static_cast<std::size_t>(layer)];
    const CompiledState& state = CurrentState(static_cast<std::size_t>(layer));
    const float length = state.clip.length;
    // A clip without length counts as finished, which also avoids dividing by zero.
    return {state.hash, length > 0.0f ? static_cast<float>(s.time / length) : 1.0f, length,
            state.clip.loop};
}

const std::string& Animator::CurrentStateName(int layer) const {
    static const std::string none;
    if (layer < 0 || layer >= LayerCount()) return none;
    return CurrentState(static_cast<std::size_t>(layer)).name;
}

// ---- lifecycle ----------------------------------------------------------------------------------

void Animator::Awake() {
    awake_ = true;
    // Bound on the first step, so children a builder adds after the animator are found.
    needsBind_ = true;
}

void Animator::OnEnable() {
    AnimatorSystem::Add(this);
}

void Animator::OnDisable() {
    AnimatorSystem::Remove(this);
    if (keepStateOnDisable) {
        // The state stays, but a step whose event handler disabled the animator must still end.
        // RaiseEvents has by then stored the event's time and moved past it, so playback resumes
        // from there without raising it twice.
        ++restarts_;
    } else {
        ResetState();
    }
}

void Animator::ResetState() {
    for (std::size_t l = 0; l < layers_.size(); ++l)
        Enter(l, controller_->Layers()[l].defaultState, 0.0);
    std::fill(triggers_.begin(), triggers_.end(), 0);
    dirty_ = true;
    ++changes_;
    ++restarts_;
}

void Animator::Enter(std::size_t layer, int state, double time) {
    LayerState& s = layers_[layer];
    s.state = state;
    s.time = time;
    // Must follow the assignment of the state, because CurrentState reads it to find the clip.
    s.nextEvent = FirstEventFrom(CurrentState(layer).clip, time);
}

void Animator::Bind() {
    needsBind_ = false;
    bindings_.clear();
    if (!controller_) return;
    bindings_.reserve(controller_->Bindings().size());
    const std::string owner = Owner();
    // Keeps the controller's order, as SampleAll finds a channel's binding by its index in that
    // list.
    for (const BindingTarget& target : controller_->Bindings())
        bindings_.push_back(ResolveBinding(target, transform(), owner));
}

const CompiledState& Animator::CurrentState(std::size_t layer) const {
    return controller_->Layers()[layer].states[static_cast<std::size_t>(layers_[layer].state)];
}

// ---- the step -----------------------------------------------------------------------------------

void Animator::Advance(float deltaTime) {
    if (!controller_ || layers_.empty() || DestroyPendingUpTree(*this)) return;
    // An event handler may hand us another controller; the one we step stays alive till we end.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    if (needsBind_) Bind();
    // Taken once before the layers move, so a restart caused by one layer's event also keeps the
    // later layers from advancing in this step.
    const std::uint64_t restarts = restarts_;
    const bool moving = deltaTime > 0.0f && speed_ > 0.0f;
    if (moving) {
        for (std::size_t l = 0; l < layers_.size(); ++l) {
            if (!AdvanceLayer(l, deltaTime, restarts)) break;
        }
        // Switched off by one of its own events: the pose waits for the next enable.
        if (!IsActiveAndEnabled() || controller_ != keep) return;
    }
    if (moving || dirty_) {
        // Cleared before sampling, because a pose write can run callbacks that call Play or reset
        // the animator; clearing it afterwards would lose their request for a new pose.
        dirty_ = false;
        SampleAll();
    }
}

// Spends `seconds` on one layer, across as many states as fit. Returns false when an event handler
// restarted the animator, in which case the layer's state already belongs to the restart and must
// not be touched.
bool Animator::AdvanceLayer(std::size_t layer, double seconds, std::uint64_t restarts) {
    double remaining = seconds;
    int taken = 0;
    while (true) {
        // Tried before time moves, so a trigger set between frames acts at once, and a transition
        // reached exactly at the end of the step is still taken although no time remains.
        if (TakeTransition(layer)) {
            if (++taken < kMaxTransitionsPerStep) continue;
            if (!warnedLoop_) {
                warnedLoop_ = true;
                Debug::LogWarning(fmt::format(
                    "Animator on '{}': controller '{}' keeps changing state within one frame",
                    Owner(), controller_->Name()));
            }
            return true;
        }
        const double rate = static_cast<double>(speed_) * CurrentState(layer).speed;
        if (rate <= 0.0 || remaining <= 0.0) return true;

        // `remaining` is in scaled seconds, `advance` in clip seconds. With 0.5 s left at rate 2
        // the clip could move 1.0; an exit 0.4 ahead cuts that to 0.4, which costs 0.2 s and
        // leaves 0.3 s for the next state.
        double advance = remaining * rate;
        const double exitAhead = ExitTimeAhead(layer);
        const bool crossing = exitAhead <= advance;
        if (crossing) advance = exitAhead;
        const std::uint64_t changes = changes_;
        const double from = layers_[layer].time;
        const double reached = RaiseEvents(layer, from + advance);
        if (restarts_ != restarts) return false;
        layers_[layer].time = reached;
        remaining -= (reached - from) / rate;
        // A handler set a trigger or changed the speed: carry on from the event under the new
        // rules.
        if (changes_ != changes) continue;
        if (!crossing) return true;
    }
}

bool Animator::Ready(const CompiledTransition& t, const LayerState& s,
                     const CompiledClip& clip) const {
    if (t.trigger >= 0 && !triggers_[static_cast<std::size_t>(t.trigger)]) return false;
    // A negative exit time means there is none. Otherwise it is a point in unfolded time, 1.5 s
    // for 0.75 of a 2 s clip, and stays met from then on, so a trigger set later fires the
    // transition immediately, even in later loop passes.
    return t.exitTime < 0.0f ||
           s.time + kTimeEpsilon >= static_cast<double>(t.exitTime) * clip.length;
}

// Transitions from any state go before the state's own, and within a list the first ready one
// wins, so their order in the controller is their priority.
bool Animator::TakeTransition(std::size_t layer) {
    const CompiledLayer& def = controller_->Layers()[layer];
    const LayerState& s = layers_[layer];
    const CompiledClip& clip = CurrentState(layer).clip;
    const CompiledTransition* chosen = nullptr;
    for (const CompiledTransition& t : def.anyState) {
        if (t.to == s.state && !t.canTransitionToSelf) continue;
        if (Ready(t, s, clip)) {
            chosen = &t;
            break;
        }
    }
    if (!chosen) {
        for (const CompiledTransition& t : CurrentState(layer).transitions) {
            if (Ready(t, s, clip)) {
                chosen = &t;
                break;
            }
        }
    }
    if (!chosen) return false;
    // Consumes just the chosen transition's trigger. The flags are shared by the layers, so a
    // later layer no longer sees a trigger that an earlier one has taken.
    if (chosen->trigger >= 0) triggers_[static_cast<std::size_t>(chosen->trigger)] = 0;
    const float length = def.states[static_cast<std::size_t>(chosen->to)].clip.length;
    Enter(layer, chosen->to, static_cast<double>(chosen->offset) * length);
    return true;
}

// Clip seconds to the nearest exit time at which a transition could fire, or kNever. At 0.5 s in a
// 2 s clip, exits at 0.75 and 1 lie 1.0 and 1.5 ahead, so the answer is 1.0. Transitions still
// waiting for their trigger are left out, as stopping there would change nothing.
double Animator::ExitTimeAhead(std::size_t layer) const {
    const LayerState& s = layers_[layer];
    const CompiledClip& clip = CurrentState(layer).clip;
    double ahead = kNever;
    auto consider = [&](const CompiledTransition& t) {
        if (t.exitTime < 0.0f) return;
        if (t.trigger >= 0 && !triggers_[static_cast<std::size_t>(t.trigger)]) return;
        const double left = static_cast<double>(t.exitTime) * clip.length - s.time;
        // Exit times already reached were offered to TakeTransition; returning them here would
        // yield steps of no length and keep AdvanceLayer looping.
        if (left > kTimeEpsilon) ahead = std::min(ahead, left);
    };
    for (const CompiledTransition& t : controller_->Layers()[layer].anyState) {
        if (t.to != s.state || t.canTransitionToSelf) consider(t);
    }
    for (const CompiledTransition& t : CurrentState(layer).transitions) consider(t);
    return ahead;
}

// Raises the layer's events up to clip time `to` and returns the time reached. If a handler
// changes something, that is the event's own time: on the way from 0 to 0.5, a trigger set by an
// event at 0.2 returns 0.2, and AdvanceLayer spends the rest under the new conditions.
double Animator::RaiseEvents(std::size_t layer, double to) {
    const std::uint64_t changes = changes_;
    while (true) {
        LayerState& s = layers_[layer];
        const CompiledClip& clip = CurrentState(layer).clip;
        const double at = EventTime(clip, s.nextEvent);
        // An event exactly at `to` is included, so one that coincides with an exit time is raised
        // before the transition leaves the state.
        if (at > to + kTimeEpsilon) return to;
        const ClipEvent& e = clip.events[static_cast<std::size_t>(
            s.nextEvent % static_cast<std::int64_t>(clip.events.size()))];
        // Advanced before the handler runs: a handler may call Play, which sets its own next
        // event, and the layer must not be modified after that.
        ++s.nextEvent;
        // Handlers read the state's time as it is at the event.
        s.time = std::max(s.time, at);
        const std::uint64_t restarts = restarts_;
        if (!gameObject().SendMessage(e.function, e.argument) &&
            ReportOnce(unhandled_, StringToHash(e.function))) {
            Debug::LogWarning(
                fmt::format("Animator on '{}': no component takes the event '{}' of clip '{}'",
                            Owner(), e.function, clip.name));
        }
        // Leaves without touching `s`, which may refer to a replaced layer array by now.
        if (restarts_ != restarts || changes_ != changes) return at;
    }
}

void Animator::SampleAll() {
    const std::uint64_t restarts = restarts_;
    for (std::size_t l = 0; l < layers_.size(); ++l) {
        const CompiledClip& clip = CurrentState(l).clip;
        const double t = layers_[l].time;
        float local = 0.0f;
        if (clip.length > 0.0f) {
            // Folds the running time into the clip: 2.25 s samples a looping 1 s clip at 0.25,
            // while one that does not loop holds its last pose.
            local = clip.loop ? static_cast<float>(std::fmod(t, static_cast<double>(clip.length)))
                              : static_cast<float>(std::min(t, static_cast<double>(clip.length)));
        }
        for (const CompiledChannel& channel : clip.channels) {
            const auto b = static_cast<std::size_t>(channel.binding);
            if (b >= bindings_.size()) continue;
            WriteBinding(bindings_[b], Sample(channel, local));
            // Showing or hiding objects runs their callbacks, which may reset us.
            if (restarts_ != restarts) return;
        }
    }
}

// ---- logging ------------------------------------------------------------------------------------

bool Animator::ReportOnce(std::vector<std::int64_t>& reported, std::int64_t key) {
    if (std::find(reported.begin(), reported.end(), key) != reported.end()) return false;
    reported.push_back(key);
    return true;
}

void Animator::ReportUnknown(const char* what, int hash, std::string_view name) {
    // The two low bits hold the kind: hash 5 gives 21 as a trigger and 22 as a state, and layer 5
    // gives 23 in Play. Widening first keeps the product from overflowing. The kind is read from
    // the first letter of `what`, so callers must pass "trigger" or "state".
    const std::int64_t key =
        static_cast<std::int64_t>(hash) * 4 + (what[0] == 't' ? kTriggerKey : kStateKey);
    if (!ReportOnce(reported_, key)) return;
    const std::string label = name.empty() ? fmt::format("#{}", hash) : fmt::format("'{}'", name);
    if (!controller_) {
        Debug::LogWarning(
            fmt::format("Animator on '{}' has no controller; {} {} ignored", Owner(), what, label));
        return;
    }
    Debug::LogWarning(fmt::format("Animator on '{}': controller '{}' has no {} {}", Owner(),
                                  controller_->Name(), what, label));
}

std::string Animator::Owner() const {
    return gameObject().Name();
}

}  // namespace platform::anim
