/*
 * Drives the game one frame per Step call, passing control through hooks, component callbacks,
 * routines, destroys and scene loads in a fixed order. The lists it walks can change under it,
 * because callbacks may add, remove or destroy things. So removals during a pass leave a mark or
 * an empty slot, and the lists are tidied only when no pass is running. Components know their slot
 * in the update lists, and routines are found by id, which lets a stale handle simply find
 * nothing.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <iterator>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace platform {
namespace {
Engine* g_current = nullptr;
std::uint64_t g_nextSerial = 0;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// One started coroutine. Entries live on the heap behind unique_ptr, so the pointers in
// routinesById_ and the references held across a resume stay valid while routines_ grows.
struct Engine::RunningRoutine {
    Routine::Handle handle;
    ObjectRef<Component> owner;
    // The owner's address, used only for comparison in StopRoutinesOf and never dereferenced.
    const Component* ownerKey = nullptr;
    std::uint64_t id = 0;
    std::uint64_t waitingParent = 0;  // routine resumed when this one ends
    bool finished = false;
    // True while the coroutine body is on the call stack; its frame must not be destroyed then.
    bool resuming = false;
    bool stopRequested = false;
};

Engine::Engine() {
    assert(!g_current && "one engine at a time");
    g_current = this;
    serial_ = ++g_nextSerial;
    startSeconds_ = SteadySeconds();
    activeScene_ = std::make_unique<Scene>("Untitled");
    survivorScene_ = std::make_unique<Scene>("DontDestroyOnLoad");
    updateList_.reserve(1024);
    lateList_.reserve(1024);
    startQueue_.reserve(256);
    destroyQueue_.reserve(256);
}

Engine::~Engine() {
    tearingDown_ = true;
    // Callbacks first (they may still reach other objects), then the memory.
    for (Scene* scene : {activeScene_.get(), survivorScene_.get()}) {
        // Indexed with the size read each time, since a destroy callback may add or remove roots.
        for (std::size_t i = 0; i < scene->roots_.size(); ++i)
            scene->roots_[i]->RunDestroyCallbacks();
    }
    for (auto& r : routines_) {
        // A suspended coroutine does not free itself; destroying the frame also runs the
        // destructors of its locals.
        if (!r->finished && r->handle) r->handle.destroy();
        r->handle = {};
    }
    routines_.clear();
    routinesById_.clear();
    activeScene_->roots_.clear();
    survivorScene_->roots_.clear();
    // Cleared last, because component destructors run by the lines above still look up the current
    // engine to leave its lists.
    g_current = nullptr;
}

Engine& Engine::Current() {
    assert(g_current && "no engine is running");
    return *g_current;
}

bool Engine::HasCurrent() {
    return g_current != nullptr;
}

double Engine::RealtimeSinceStartup() const {
    return realtime_ ? realtime_() : SteadySeconds() - startSeconds_;
}

HookId Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    const int p = static_cast<int>(phase);
    // While the phase runs, the new hook goes to the waiting list and first runs the next time the
    // phase does. Ids count across all phases and start at 1.
    HookList& list = hooks_[p];
    (list.running != 0 ? list.added : list.hooks).push_back(Hook{++nextHookId_, std::move(hook)});
    return HookId{p, nextHookId_};
}

void Engine::RemoveHook(HookId& id) {
    if (id.phase < 0) return;
    HookList& list = hooks_[id.phase];
    const std::uint64_t wanted = id.id;
    // The caller's id is emptied first, so removing the same id again returns at the phase check.
    id = {};
    const auto same = [wanted](const Hook& h) { return h.id == wanted; };
    // Waiting hooks can be erased at once, because RunHooks walks only the main list.
    if (auto it = std::find_if(list.added.begin(), list.added.end(), same);
        it != list.added.end()) {
        const Hook gone = std::move(*it);  // destroyed only once the list is whole again
        list.added.erase(it);
        return;
    }
    auto it = std::find_if(list.hooks.begin(), list.hooks.end(), same);
    if (it == list.hooks.end() || it->removed) return;
    it->removed = true;
    ++list.removed;
    if (list.running == 0) SettleHooks(list);
}

void Engine::RunHooks(FramePhase phase) {
    HookList& list = hooks_[static_cast<int>(phase)];
    // Lowers the running count in its destructor, so the list settles even when a hook throws. If
    // a hook runs the same phase again, only the outermost run settles.
    struct RunGuard {
        Engine& engine;
        HookList& list;
        ~RunGuard() {
            if (--list.running == 0) engine.SettleHooks(list);
        }
    } guard{*this, list};
    ++list.running;
    const std::size_t end = list.hooks.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (!list.hooks[i].removed) list.hooks[i].run();
    }
}

void Engine::SettleHooks(HookList& list) {
    // Removed hooks die only once the list is whole again: what they captured may add or remove
    // hooks as it is destroyed.
    std::vector<Hook> dead;
    if (list.removed != 0) {
        // The stable partition keeps the remaining hooks in the order they were added: A, removed
        // B, C with D waiting becomes A, C, D, and B is destroyed on return.
        const auto firstDead = std::stable_partition(list.hooks.begin(), list.hooks.end(),
                                                     [](const Hook& h) { return !h.removed; });
        dead.assign(std::make_move_iterator(firstDead), std::make_move_iterator(list.hooks.end()));
        list.hooks.erase(firstDead, list.hooks.end());
        list.removed = 0;
    }
    for (Hook& h : list.added) list.hooks.push_back(std::move(h));
    list.added.clear();
}

// Negative time counts as zero. Scaled and unscaled clocks advance side by side: 0.02 s at a time
// scale of 0.5 adds 0.01 to time and 0.02 to unscaledTime. The frame count rises before any phase,
// so waits and loads requested earlier can tell that a new frame has begun.
void Engine::Step(double seconds) {
    if (seconds < 0.0) seconds = 0.0;
    TimeState& t = time_;
    ++t.frameCount;
    t.unscaledDeltaTime = static_cast<float>(seconds);
    t.deltaTime = static_cast<float>(seconds) * t.timeScale;
    t.time += t.deltaTime;
    t.unscaledTime += seconds;

    RunHooks(FramePhase::Input);
    RunStarts();
    RunUpdates();
    RunHooks(FramePhase::Callbacks);
    RunRoutines();
    RunHooks(FramePhase::Animation);
    RunHooks(FramePhase::Physics);
    RunLateUpdates();
    RunHooks(FramePhase::Render);
    RunDestroys();
    CompleteSceneLoad();
    RunHooks(FramePhase::EndOfFrame);
}

// ---- behaviours -------------------------------------------------------------------------------

void Engine::RegisterBehaviour(Component* component) {
    // Listed only once started: Start always comes before the first Update.
    if (!component->started_) return;
    // The slot check makes a repeated call harmless, and the skip flag keeps out classes whose
    // base Update has already run once.
    if (component->updateIndex_ < 0 && !component->skipUpdate_) {
        component->updateIndex_ = static_cast<int>(updateList_.size());
        updateList_.push_back(component);
        ++updateCount_;
    }
    if (component->lateIndex_ < 0 && !component->skipLateUpdate_) {
        component->lateIndex_ = static_cast<int>(lateList_.size());
        lateList_.push_back(component);
        ++lateCount_;
    }
}

// Empties the slots instead of erasing them, so the stored indices of other components and a pass
// in progress stay correct. The counts fall at once and tell Compact how many live entries remain.
void Engine::UnregisterBehaviour(Component* component) {
    if (component->updateIndex_ >= 0) {
        updateList_[static_cast<std::size_t>(component->updateIndex_)] = nullptr;
        component->updateIndex_ = -1;
        --updateCount_;
    }
    if (component->lateIndex_ >= 0) {
        lateList_[static_cast<std::size_t>(component->lateIndex_)] = nullptr;
        component->lateIndex_ = -1;
        --lateCount_;
    }
}

void Engine::QueueStart(Component* component) {
    startQueue_.emplace_back(component);
}

void Engine::RunStarts() {
    // Starts may enable further components; those start in this pass too.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        // Fetched by index on each turn because a Start that enables another component can grow
        // the queue and move its storage.
        Component* c = startQueue_[i].Get();
        if (c) c->RunStart();
    }
    startQueue_.clear();
}

void Engine::RunUpdates() {
    RunList(updateList_, updateCount_, &Component::updateIndex_, &Component::skipUpdate_,
            &Component::Update);
}

void Engine::RunLateUpdates() {
    RunList(lateList_, lateCount_, &Component::lateIndex_, &Component::skipLateUpdate_,
            &Component::LateUpdate);
}

// Shared by Update and LateUpdate; the member pointers choose which index, skip flag and callback
// are used. Slots emptied by earlier callbacks in the same pass are passed over, so a component
// disabled by another one is not called afterwards.
void Engine::RunList(std::vector<Component*>& list, std::size_t& count, int Component::*index,
                     bool Component::*skip, void (Component::*call)()) {
    ++iterating_;
    const std::size_t n = list.size();  // components listed during the pass wait a frame
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        (c->*call)();
        // The base version ran: the class has no such step, so it leaves the list for good.
        if (c->*skip && c->*index >= 0 && list[i] == c) {
            // Reached only while the component still holds this slot; if it unregistered during
            // the call, the slot was already emptied and counted out, and counting again would
            // spoil the total.
            list[i] = nullptr;
            c->*index = -1;
            --count;
        }
    }
    --iterating_;
    CompactBehaviours();
}

namespace {
// Closes the gaps in place, keeping the order, and rewrites each stored index. With A, null, C and
// a live count of 2, C moves to slot 1 and the list shrinks to 2. A live count equal to the size
// means there are no gaps.
void Compact(std::vector<Component*>& list, std::size_t live, int Component::*index) {
    if (live == list.size()) return;
    std::size_t out = 0;
    for (Component* c : list) {
        if (!c) continue;
        c->*index = static_cast<int>(out);
        list[out++] = c;
    }
    list.resize(out);
}
}  // namespace

void Engine::CompactBehaviours() {
    // Moving entries during a pass would make its loop skip components or call them twice.
    if (iterating_ > 0) return;
    Compact(updateList_, updateCount_, &Component::updateIndex_);
    Compact(lateList_, lateCount_, &Component::lateIndex_);
}

// ---- destroy ----------------------------------------------------------------------------------

void Engine::QueueDestroy(Object* object) {
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

// Callbacks run while the object is still in its tree, so handlers can reach parents and siblings.
// Detaching then hands over ownership, and the memory goes at the reset.
void Engine::DestroyImmediately(GameObject* object) {
    object->RunDestroyCallbacks();
    std::unique_ptr<GameObject> owned;
    if (GameObject* parent = object->Parent()) {
        owned = parent->DetachChild(object);
    } else if (Scene* scene = object->GetScene()) {
        owned = scene->DetachRoot(object);
    }
    owned.reset();
}

void Engine::RunDestroys() {
    // Destroys queued by OnDestroy handlers run in the same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i) {
        // An entry whose object is already gone gives null and is skipped, as when a parent queued
        // earlier took its child along.
        Object* object = destroyQueue_[i].Get();
        if (!object) continue;
        if (auto* go = dynamic_cast<GameObject*>(object)) {
            DestroyImmediately(go);
        } else if (auto* c = dynamic_cast<Component*>(object)) {
            // The callbacks come before the erase, which frees the component.
            c->RunDestroy();
            auto& list = c->gameObject().components_;
            list.erase(
                std::remove_if(list.begin(), list.end(),
                               [&](const std::unique_ptr<Component>& p) { return p.get() == c; }),
                list.end());
        }
    }
    destroyQueue_.clear();
    CompactBehaviours();
}

// ---- scenes -----------------------------------------------------------------------------------

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

AsyncOperationPtr Engine::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        Debug::LogError("Scene '" + name + "' couldn't be loaded because it is not registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    if (pendingLoad_) {
        Debug::LogWarning("Scene load of '" + pendingLoad_->name + "' replaced by '" + name + "'");
    }
    // Only one load can be pending, so a later request takes the place of an earlier one. The
    // frame number makes the load wait for the end of the following frame.
    pendingLoad_ = PendingLoad{name, operation, time_.frameCount};
    operation->SetProgress(0.1f);
    return operation;
}

void Engine::DestroyScene(Scene& scene) {
    for (std::size_t i = 0; i < scene.roots_.size(); ++i) scene.roots_[i]->RunDestroyCallbacks();
    scene.roots_.clear();
    scene.loaded_ = false;
}

void Engine::CompleteSceneLoad() {
    // A load requested during frame 7 is held back at the end of frame 7, since 7 >= 7, and goes
    // through at the end of frame 8.
    if (!pendingLoad_ || pendingLoad_->requestedFrame >= time_.frameCount) return;
    PendingLoad load = std::move(*pendingLoad_);
    // Emptied before any callback runs, so a handler or the scene builder can request another load
    // without it being wiped here.
    pendingLoad_.reset();

    std::unique_ptr<Scene> old = std::move(activeScene_);
    // The new scene is in place before the old one is torn down, so ActiveScene stays valid in
    // destroy callbacks and already names the new scene.
    activeScene_ = std::make_unique<Scene>(load.name);
    const std::string oldName = old->Name();
    DestroyScene(*old);
    old.reset();
    sceneUnloaded.Invoke(oldName);

    // The builder runs before the operation completes, so completion handlers and sceneLoaded
    // listeners find the scene built.
    builders_[load.name]();
    load.operation->Complete();
    sceneLoaded.Invoke(load.name);
    CompactBehaviours();
}

// ---- routines ---------------------------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
    // An empty routine gives an empty handle. Otherwise the engine takes over the coroutine frame
    // and runs the body up to its first wait before returning.
    if (!routine.Valid()) return {};
    auto entry = std::make_unique<RunningRoutine>();
    entry->handle = routine.Release();
    entry->owner.Reset(&owner);
    entry->ownerKey = &owner;
    entry->id = ++nextRoutineId_;
    entry->handle.promise().owner = &owner;
    entry->handle.promise().runningId = entry->id;
    RunningRoutine& r = *entry;
    // Registered before the first resume, so the body can already be found by id, for example to
    // be stopped or linked to a child.
    routinesById_[r.id] = &r;
    routines_.push_back(std::move(entry));
    const RoutineHandle handle{r.id};
    ResumeRoutine(r);
    // A routine that ended or was stopped in its first run gives an empty handle.
    return IsRoutineRunning(handle) ? handle : RoutineHandle{};
}

bool Engine::IsRoutineRunning(const RoutineHandle& handle) const {
    auto it = routinesById_.find(handle.id);
    return it != routinesById_.end() && !it->second->finished && !it->second->stopRequested;
}

std::size_t Engine::RunningRoutineCount() const {
    std::size_t n = 0;
    for (const auto& r : routines_) n += (!r->finished && !r->stopRequested) ? 1 : 0;
    return n;
}

void Engine::ResumeRoutine(RunningRoutine& r) {
    r.resuming = true;
    r.handle.resume();
    r.resuming = false;
    // A stop asked for while the body ran is carried out here, now that the frame can be
    // destroyed. The parent is not resumed directly in that case; WaitSatisfied lets it go on once
    // the child no longer counts as running.
    if (r.handle.done() || r.stopRequested) FinishRoutine(r, !r.stopRequested);
}

// Ends a routine once, whether it ran out or was stopped, and may hand control straight to the
// parent waiting for it. The entry itself stays in routines_, marked finished, until
// CompactRoutines removes it.
void Engine::FinishRoutine(RunningRoutine& r, bool resumeParent) {
    if (r.finished) return;
    if (r.resuming) {
        r.stopRequested = true;  // destroyed once its resume returns
        return;
    }
    r.finished = true;
    r.handle.destroy();
    r.handle = {};
    routinesById_.erase(r.id);
    // Read after the frame is gone, which works because the parent id is kept in the entry and not
    // in the coroutine. Zero means no parent, as routine ids start at 1.
    const std::uint64_t parentId = r.waitingParent;
    if (!resumeParent || parentId == 0) return;
    auto it = routinesById_.find(parentId);
    if (it == routinesById_.end()) return;
    RunningRoutine& parent = *it->second;
    if (!parent.finished && !parent.resuming && parent.owner) ResumeRoutine(parent);
}

void Engine::LinkWaitingParent(std::uint64_t child, std::uint64_t parent) {
    auto it = routinesById_.find(child);
    if (it != routinesById_.end()) it->second->waitingParent = parent;
}

void Engine::StopRoutine(RoutineHandle& handle) {
    auto it = routinesById_.find(handle.id);
    // Cleared before finishing, because the handle may be a local of the routine whose frame is
    // about to be destroyed.
    handle = {};
    if (it == routinesById_.end()) return;
    FinishRoutine(*it->second, true);
}

void Engine::StopRoutinesOf(const Component& owner) {
    if (routinesById_.empty()) return;
    std::vector<RunningRoutine*> mine;
    for (const auto& r : routines_) {
        if (!r->finished && r->ownerKey == &owner) mine.push_back(r.get());
    }
    // All are marked before the first is finished, so destructors run by one frame already see the
    // owner's other routines as stopped.
    for (RunningRoutine* r : mine) r->stopRequested = true;
    for (RunningRoutine* r : mine) FinishRoutine(*r, false);
}

bool Engine::WaitSatisfied(const RunningRoutine& r) const {
    const Routine::promise_type& p = r.handle.promise();
    // A wait lasts at least until the next frame: a routine suspended in frame 10 is first
    // considered in frame 11, even if its condition already holds.
    if (p.suspendedFrame >= time_.frameCount) return false;
    return std::visit(
        [&](const auto& w) -> bool {
            using W = std::decay_t<decltype(w)>;
            if constexpr (std::is_same_v<W, std::monostate>) {
                return true;
            } else if constexpr (std::is_same_v<W, Routine::WaitChild>) {
                return !IsRoutineRunning(RoutineHandle{w.id});
            } else if constexpr (std::is_same_v<W, Routine::WaitTime>) {
                // Scaled waits follow game time and so stand still at a time scale of zero;
                // real-time waits do not.
                return (w.realtime ? RealtimeSinceStartup() : time_.time) >= w.until;
            } else if constexpr (std::is_same_v<W, Routine::WaitCondition>) {
                const bool value = w.condition ? w.condition() : true;
                return w.whileTrue ? !value : value;
            } else {
                return !w.operation || w.operation->IsDone();
            }
        },
        p.wait);
}

void Engine::RunRoutines() {
    ++routinePass_;
    // Routines started during this pass have already run to their first wait, so they are left for
    // the next frame.
    const std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RunningRoutine& r = *routines_[i];
        if (r.finished || r.resuming) continue;
        if (!r.owner) {
            // The owner is gone, so the routine ends without resuming its parent.
            FinishRoutine(r, false);
            continue;
        }
        if (WaitSatisfied(r)) ResumeRoutine(r);
    }
    --routinePass_;
    CompactRoutines();
}

void Engine::CompactRoutines() {
    // Entries are freed only outside a pass, since RunRoutines and its callees hold references to
    // them.
    if (routinePass_ > 0) return;
    routines_.erase(
        std::remove_if(routines_.begin(), routines_.end(),
                       [](const std::unique_ptr<RunningRoutine>& r) { return r->finished; }),
        routines_.end());
}

}  // namespace platform
