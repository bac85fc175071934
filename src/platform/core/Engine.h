#pragma once
// The runtime: scenes, the frame loop, lifecycle dispatch, routines and deferred destroys.
// One engine is current at a time; the game runs one, each headless test makes its own.
//
// A frame, in order: Input hooks → Start of new components → Update → Callbacks hooks (asset
// and SDK completions) → routines → Animation hooks → Physics hooks (colliders follow what the
// animation moved, bodies move, trigger contacts) → LateUpdate → Render hooks → deferred
// destroys → scene load completes → EndOfFrame hooks (the preference store commits).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {

class Component;
class GameObject;

enum class FramePhase { Input = 0, Callbacks, Animation, Physics, Render, EndOfFrame, Count };

struct HookId {
    int phase = -1;
    std::uint64_t id = 0;
};

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();
    // Distinguishes engines made one after the other in one process (tests).
    std::uint64_t Serial() const { return serial_; }

    // Runs one frame that lasted `seconds` of real time.
    void Step(double seconds);

    TimeState& Time() { return time_; }
    const TimeState& Time() const { return time_; }
    // Real seconds since start; injectable so that tests stay deterministic.
    double RealtimeSinceStartup() const;
    void SetRealtimeSource(std::function<double()> source) { realtime_ = std::move(source); }

    HookId AddHook(FramePhase phase, std::function<void()> hook);
    void RemoveHook(HookId& id);

    // Scenes.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    // Single mode: at the end of the next frame every object not marked to survive is destroyed,
    // sceneUnloaded is raised, the new scene is built and the operation completes. An unknown
    // name is logged and gives nullptr.
    AsyncOperationPtr LoadSceneAsync(const std::string& name);
    Scene& ActiveScene() { return *activeScene_; }
    Scene& SurvivorScene() { return *survivorScene_; }
    Event<const std::string&> sceneUnloaded;
    Event<const std::string&> sceneLoaded;

    // Routines.
    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopRoutinesOf(const Component& owner);
    bool IsRoutineRunning(const RoutineHandle& handle) const;
    std::size_t RunningRoutineCount() const;
    // The parent resumes in the same frame the child ends.
    void LinkWaitingParent(std::uint64_t child, std::uint64_t parent);

    // Used by objects and components.
    void QueueDestroy(Object* object);
    void RegisterBehaviour(Component* component);
    void UnregisterBehaviour(Component* component);
    void QueueStart(Component* component);
    void DestroyImmediately(GameObject* object);

    // Components that take Update calls.
    std::size_t BehaviourCount() const { return updateCount_; }

  private:
    struct RunningRoutine;

    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void RunList(std::vector<Component*>& list, std::size_t& count, int Component::*index,
                 bool Component::*skip, void (Component::*call)());
    void CompactBehaviours();
    void RunRoutines();
    bool WaitSatisfied(const RunningRoutine& r) const;
    void ResumeRoutine(RunningRoutine& r);
    void FinishRoutine(RunningRoutine& r, bool resumeParent);
    void CompactRoutines();
    void RunDestroys();
    void CompleteSceneLoad();
    void DestroyScene(Scene& scene);

    friend struct Routine::promise_type;

    std::uint64_t serial_ = 0;
    TimeState time_;
    std::function<double()> realtime_;
    double startSeconds_ = 0.0;

    // A hook removed during its phase's run is only marked (it may be the one running) and
    // skipped; one added meanwhile waits in `added` so the list never moves under a running hook.
    // Both settle once the run is over.
    struct Hook {
        std::uint64_t id = 0;
        std::function<void()> run;
        bool removed = false;
    };
    struct HookList {
        std::vector<Hook> hooks;
        std::vector<Hook> added;
        std::size_t removed = 0;
        int running = 0;
    };
    void SettleHooks(HookList& list);
    HookList hooks_[static_cast<int>(FramePhase::Count)];
    std::uint64_t nextHookId_ = 0;

    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> survivorScene_;
    std::unordered_map<std::string, SceneBuilder> builders_;
    struct PendingLoad {
        std::string name;
        AsyncOperationPtr operation;
        std::int64_t requestedFrame;
    };
    std::optional<PendingLoad> pendingLoad_;

    // Started, active and enabled components in start order; nullptr where one left, compacted
    // between passes.
    std::vector<Component*> updateList_;
    std::vector<Component*> lateList_;
    std::size_t updateCount_ = 0;
    std::size_t lateCount_ = 0;
    int iterating_ = 0;
    std::vector<ObjectRef<Component>> startQueue_;
    std::vector<ObjectRef<Object>> destroyQueue_;

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::unordered_map<std::uint64_t, RunningRoutine*> routinesById_;
    std::uint64_t nextRoutineId_ = 0;
    int routinePass_ = 0;
    bool tearingDown_ = false;
};

}  // namespace platform
