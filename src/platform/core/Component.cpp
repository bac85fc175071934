/*
 * Derives a component's state from its enabled flag and its object's activity, and fires the
 * lifecycle callbacks when that state changes. RefreshState does this work, RunStart and
 * RunDestroy cover the one-time steps, and the engine holds the update lists and routines. Each
 * state flag is set before the callback it guards, so a callback that re-enters finds the new
 * state.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {

// Of this class's own fields only the enabled flag is copied; the copy starts unattached, not
// awoken and in no engine list.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    if ((updateIndex_ >= 0 || lateIndex_ >= 0) && Engine::HasCurrent())
        Engine::Current().UnregisterBehaviour(this);
}

const std::string& Component::Name() const {
    return gameObject_->Name();
}

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    RefreshState();
}

void Component::RefreshState() {
    if (destroyed_ || !gameObject_) return;
    const bool active = gameObject_->ActiveInHierarchy();
    if (active && !awoken_) {
        awoken_ = true;
        Awake();
        if (destroyed_ || !gameObject_->ActiveInHierarchy()) return;
    }
    // Read again because Awake may have switched the component or its object off.
    const bool want = enabled_ && gameObject_->ActiveInHierarchy();
    if (want && !inEnabledState_) {
        inEnabledState_ = true;
        Engine& engine = Engine::Current();
        engine.RegisterBehaviour(this);
        // Turning off and on again before Start queues the component twice; RunStart ignores the
        // second entry through started_.
        if (!started_) engine.QueueStart(this);
        OnEnable();
    } else if (!want && inEnabledState_) {
        inEnabledState_ = false;
        Engine::Current().UnregisterBehaviour(this);
        OnDisable();
    }
}

void Component::RunStart() {
    if (started_ || !inEnabledState_ || destroyed_) return;
    started_ = true;
    Start();
    // The engine refuses to list components that have not started, so the listing tried in
    // RefreshState takes effect here, unless Start switched the component off.
    if (inEnabledState_) Engine::Current().RegisterBehaviour(this);
}

void Component::RunDestroy() {
    if (destroyed_) return;
    if (inEnabledState_) {
        inEnabledState_ = false;
        Engine::Current().UnregisterBehaviour(this);
        OnDisable();
    }
    destroyed_ = true;
    Engine::Current().StopRoutinesOf(*this);
    if (awoken_) OnDestroy();
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    if (!gameObject_ || !gameObject_->ActiveInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        (gameObject_ ? gameObject_->Name() : std::string("?")) + "' is inactive!");
        return {};
    }
    return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle& handle) {
    Engine::Current().StopRoutine(handle);
}
void Component::StopAllCoroutines() {
    Engine::Current().StopRoutinesOf(*this);
}
bool Component::IsRoutineRunning(const RoutineHandle& handle) const {
    return Engine::Current().IsRoutineRunning(handle);
}

bool Component::ReceiveMessage(std::string_view, float) {
    return false;
}

std::unique_ptr<Component> Component::Clone() const {
    Debug::LogWarning(std::string("A component of '") + (gameObject_ ? gameObject_->Name() : "?") +
                      "' cannot be copied and is left out of the copy");
    return nullptr;
}

void Component::RemapReferences(const CloneMap&) {}

}  // namespace platform
