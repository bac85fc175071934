/*
 * Changes the hook list of a phase from inside running hooks and checks which hooks run in that
 * frame and the next. A table of scripts covers the order of calls through HookScript, which
 * records names as hooks run. Two further tests look at the lifetime of the hook's own callable,
 * when it removes itself and when the list grows under it. Stepping frames of a HeadlessWorld is
 * what runs the hooks. Hooks capture test locals by reference or pointer, so they must not run
 * once those are gone.
 */
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/HeadlessWorld.h"

namespace {

using platform::FramePhase;
using platform::HookId;

// Named hooks in one phase that write their name into a shared record when they run.
struct HookScript {
    platform::Engine& engine;
    std::vector<std::string> ran;
    // A name stays here after its hook is removed, which lets a script tell that it has already
    // added one.
    std::map<std::string, HookId> ids;

    // The hook keeps a pointer to this script, so the script must stay in place while the hook is
    // registered. The name is recorded before the extra action runs, so a hook that removes itself
    // still shows up.
    void Add(const std::string& name, std::function<void(HookScript&)> also = nullptr) {
        ids[name] = engine.AddHook(FramePhase::Animation, [this, name, also] {
            ran.push_back(name);
            if (also) also(*this);
        });
    }
    void Remove(const std::string& name) { engine.RemoveHook(ids[name]); }
};

// What one script registers and the names expected in each of two frames. The second frame shows
// whether a change made during the first one lasted.
struct HookCase {
    const char* name;
    std::function<void(HookScript&)> setUp;
    std::vector<std::string> firstFrame;
    std::vector<std::string> secondFrame;
};

TEST(EngineHooks, AddingAndRemovingWhileAPhaseRunsSkipsNoneAndRunsNoneTwice) {
    const HookCase cases[] = {
        {"RemovingAnEarlierHookSkipsNoneAfterIt",
         [](HookScript& s) {
             s.Add("a");
             // By the time b runs, a has already run, so a appears in the first frame only. If the
             // removal shifted the list under the loop, c would be skipped.
             s.Add("b", [](HookScript& s) { s.Remove("a"); });
             s.Add("c");
             s.Add("d");
         },
         {"a", "b", "c", "d"},
         {"b", "c", "d"}},
        {"RemovingALaterHookStopsItInTheSameRun",
         [](HookScript& s) {
             s.Add("a");
             // c is removed before its turn comes, so it is missing from the first frame too.
             s.Add("b", [](HookScript& s) { s.Remove("c"); });
             s.Add("c");
             s.Add("d");
         },
         {"a", "b", "d"},
         {"a", "b", "d"}},
        {"AHookRemovingItselfRunsOnceAndTheRestGoOn",
         [](HookScript& s) {
             s.Add("a");
             s.Add("b", [](HookScript& s) { s.Remove("b"); });
             s.Add("c");
         },
         {"a", "b", "c"},
         {"a", "c"}},
        {"AHookAddedDuringARunStartsWithTheNextRun",
         [](HookScript& s) {
             s.Add("a", [](HookScript& s) {
                 // Without this check a second hook of the same name would be added in each frame.
                 if (!s.ids.count("late")) s.Add("late");
             });
             s.Add("b");
         },
         {"a", "b"},
         {"a", "b", "late"}},
        {"AHookAddedAndRemovedInOneRunNeverRuns",
         [](HookScript& s) {
             s.Add("a", [](HookScript& s) {
                 // The name is still in ids after the removal, so the second frame does not repeat
                 // the exercise.
                 if (s.ids.count("late")) return;
                 s.Add("late");
                 s.Remove("late");
             });
         },
         {"a"},
         {"a"}},
    };
    for (const HookCase& c : cases) {
        SCOPED_TRACE(c.name);
        qf::test::HeadlessWorld world;
        HookScript script{world.Engine(), {}, {}};
        c.setUp(script);
        world.StepFrames(1);
        EXPECT_EQ(script.ran, c.firstFrame);
        // Cleared so that the second comparison covers its own frame alone.
        script.ran.clear();
        world.StepFrames(1);
        EXPECT_EQ(script.ran, c.secondFrame);
        // The hooks point to the script, which is destroyed before the world. Ids the script has
        // already removed pass through here again.
        for (auto& [name, id] : script.ids) world.Engine().RemoveHook(id);
    }
}

// Notes when it is destroyed while its hook is still running.
struct RunningProbe {
    std::shared_ptr<bool> running;
    std::shared_ptr<bool> destroyedWhileRunning;
    RunningProbe(std::shared_ptr<bool> r, std::shared_ptr<bool> d)
        : running(std::move(r)), destroyedWhileRunning(std::move(d)) {}
    // Copyable because std::function needs a callable it can copy. Copies share the two flags
    // through their pointers.
    RunningProbe(const RunningProbe&) = default;
    ~RunningProbe() {
        // Temporaries destroyed while the hook is being registered find the flag false and report
        // nothing.
        if (running && *running) *destroyedWhileRunning = true;
    }
};

TEST(EngineHooks, AHookThatRemovesItselfIsDestroyedOnlyAfterItReturns) {
    qf::test::HeadlessWorld world;
    auto running = std::make_shared<bool>(false);
    auto destroyedWhileRunning = std::make_shared<bool>(false);
    // The id is known only after AddHook returns, yet the hook needs it, so both sides share it
    // through a pointer.
    auto id = std::make_shared<HookId>();
    int runs = 0;
    *id = world.Engine().AddHook(
        FramePhase::Animation,
        [probe = RunningProbe(running, destroyedWhileRunning), id, &runs, &world] {
            *probe.running = true;
            // From here on the callable is no longer registered but is still executing, so its
            // captures must stay alive until it returns.
            world.Engine().RemoveHook(*id);
            // Still this hook's own state: it must outlive the removal.
            ++runs;
            *probe.running = false;
        });
    // One frame for the single run and two more in which the hook must stay silent.
    world.StepFrames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(*destroyedWhileRunning);
}

TEST(EngineHooks, AHookAddingManyDuringItsRunKeepsItsOwnStateAndEachNewOneRunsOncePerFrame) {
    qf::test::HeadlessWorld world;
    std::vector<HookId> added;
    // Sized in advance, because each added hook counts into its own element by index.
    std::vector<int> counts(64, 0);
    std::string seenAfterAdding;
    HookId adder = world.Engine().AddHook(
        FramePhase::Animation,
        [label = std::string(40, 'x'), &added, &counts, &world, &seenAfterAdding]() {
            // The adding happens in the first frame only; later runs of this hook do nothing.
            if (!added.empty()) return;
            // Enough to grow the list several times over while this hook runs.
            for (int i = 0; i < 64; ++i)
                added.push_back(
                    world.Engine().AddHook(FramePhase::Animation, [i, &counts] { ++counts[i]; }));
            // Reads the captured string after the list has grown. At 40 characters it usually
            // lives on the heap, so a callable lost in the growth would tend to show here.
            seenAfterAdding = label;
        });
    world.StepFrames(1);
    EXPECT_EQ(seenAfterAdding, std::string(40, 'x'));
    // Hooks added during the phase wait for the next frame, so no count has moved yet.
    EXPECT_EQ(counts, std::vector<int>(64, 0));
    world.StepFrames(2);
    EXPECT_EQ(counts, std::vector<int>(64, 2));
    world.Engine().RemoveHook(adder);
    for (HookId& id : added) world.Engine().RemoveHook(id);
    world.StepFrames(1);
    EXPECT_EQ(counts, std::vector<int>(64, 2));
}

}  // namespace
