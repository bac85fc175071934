/*
 * Records the lifecycle callbacks of a component and compares their order with what each situation
 * should produce. The Recorder component appends to one shared list, and table scripts add their
 * own markers to it to separate immediate calls from those made by a frame. Each test that uses
 * the list clears it after building its world, so that nothing from an earlier test remains. Two
 * closing tests use small components of their own, for work done inside Update and for the state
 * seen in Awake.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::GameObject;

// Global because the components are created by AddComponent and have no other link to the test; it
// also keeps the calls of a component that has been destroyed.
std::vector<std::string> g_calls;

class Recorder : public platform::Component {
  public:
    QF_COMPONENT_CLONE(Recorder)
    void Awake() override { g_calls.push_back("Awake"); }
    void OnEnable() override { g_calls.push_back("OnEnable"); }
    void Start() override { g_calls.push_back("Start"); }
    void Update() override { g_calls.push_back("Update"); }
    void LateUpdate() override { g_calls.push_back("LateUpdate"); }
    void OnDisable() override { g_calls.push_back("OnDisable"); }
    void OnDestroy() override { g_calls.push_back("OnDestroy"); }
};

// One situation and its expected calls. The script receives the test's two pointers by reference
// and fills them in as it creates the object and the component.
struct LifecycleCase {
    const char* name;
    std::function<void(qf::test::HeadlessWorld&, GameObject*&, Recorder*&)> script;
    std::vector<std::string> expected;
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of the type. It
// makes failures show the case name instead of raw bytes.
void PrintTo(const LifecycleCase& c, std::ostream* out) {
    *out << c.name;
}

class LifecycleTable : public testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, ProducesTheCallsInOrder) {
    qf::test::HeadlessWorld world;
    g_calls.clear();
    GameObject* object = nullptr;
    Recorder* recorder = nullptr;
    GetParam().script(world, object, recorder);
    EXPECT_EQ(g_calls, GetParam().expected);
}

// The case names become part of the test names, so they must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(
    Sequences, LifecycleTable,
    testing::Values(LifecycleCase{"AddedToActiveObject",
                                  [](qf::test::HeadlessWorld& w, GameObject*& o, Recorder*& r) {
                                      o = GameObject::Create("a");
                                      r = o->AddComponent<Recorder>();
                                      w.StepFrames(1);
                                  },
                                  {"Awake", "OnEnable", "Start", "Update", "LateUpdate"}},
                    LifecycleCase{"AddedToInactiveObjectWaitsForActivation",
                                  [](qf::test::HeadlessWorld& w, GameObject*& o, Recorder*& r) {
                                      o = GameObject::Create("a");
                                      // The object has to be inactive before the component is
                                      // added, otherwise Awake would run inside AddComponent.
                                      o->SetActive(false);
                                      r = o->AddComponent<Recorder>();
                                      w.StepFrames(1);
                                      // The marker comes first in the expected list, which shows
                                      // that the frame before it made no calls.
                                      g_calls.push_back("|");
                                      // Awake and OnEnable come from within this call. No frame
                                      // follows, so Start is not expected.
                                      o->SetActive(true);
                                  },
                                  {"|", "Awake", "OnEnable"}},
                    LifecycleCase{"DisabledBeforeStartStartsWhenEnabled",
                                  [](qf::test::HeadlessWorld& w, GameObject*& o, Recorder*& r) {
                                      o = GameObject::Create("a");
                                      r = o->AddComponent<Recorder>();
                                      // Awake and OnEnable have already run, so this gives
                                      // OnDisable at once, and the next frame brings neither Start
                                      // nor Update.
                                      r->SetEnabled(false);
                                      w.StepFrames(1);
                                      // Enabling again repeats OnEnable but not Awake; the Start
                                      // still owed comes with the next frame.
                                      r->SetEnabled(true);
                                      w.StepFrames(1);
                                  },
                                  {"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update",
                                   "LateUpdate"}},
                    LifecycleCase{"DeactivatedParentDisablesChild",
                                  [](qf::test::HeadlessWorld& w, GameObject*& o, Recorder*& r) {
                                      o = GameObject::Create("parent");
                                      GameObject* child =
                                          GameObject::Create("child", &o->transform());
                                      r = child->AddComponent<Recorder>();
                                      w.StepFrames(1);
                                      // Drops the calls of the child's first frame, so the list
                                      // holds only what the parent causes.
                                      g_calls.clear();
                                      o->SetActive(false);
                                      // A frame with the parent inactive must not update the
                                      // child, although the child itself was not switched off.
                                      w.StepFrames(1);
                                      // The child was awake before, so it gets OnEnable without a
                                      // second Awake.
                                      o->SetActive(true);
                                  },
                                  {"OnDisable", "OnEnable"}},
                    LifecycleCase{"DestroyIsDeferredToTheEndOfTheFrame",
                                  [](qf::test::HeadlessWorld& w, GameObject*& o, Recorder*& r) {
                                      o = GameObject::Create("a");
                                      r = o->AddComponent<Recorder>();
                                      w.StepFrames(1);
                                      g_calls.clear();
                                      GameObject::Destroy(o);
                                      // Lands ahead of the teardown calls, which shows that
                                      // Destroy itself made none of them.
                                      g_calls.push_back("|");
                                      // The doomed object still gets its Update and LateUpdate in
                                      // this frame; OnDisable and OnDestroy follow them.
                                      w.StepFrames(1);
                                  },
                                  {"|", "Update", "LateUpdate", "OnDisable", "OnDestroy"}},
                    LifecycleCase{"NeverActiveObjectGetsNoDestroyCallback",
                                  [](qf::test::HeadlessWorld& w, GameObject*& o, Recorder*& r) {
                                      o = GameObject::Create("a");
                                      o->SetActive(false);
                                      r = o->AddComponent<Recorder>();
                                      // The component never had its Awake, so there is nothing to
                                      // undo and neither OnDisable nor OnDestroy is called.
                                      GameObject::Destroy(o);
                                      w.StepFrames(1);
                                  },
                                  {}},
                    LifecycleCase{"DestroyingAComponentKeepsItsObject",
                                  [](qf::test::HeadlessWorld& w, GameObject*& o, Recorder*& r) {
                                      o = GameObject::Create("a");
                                      r = o->AddComponent<Recorder>();
                                      w.StepFrames(1);
                                      g_calls.clear();
                                      // Passing the component instead of the object limits the
                                      // destruction to the component.
                                      GameObject::Destroy(r);
                                      // The first frame ends with the teardown; the second would
                                      // reveal calls to a component that should be gone.
                                      w.StepFrames(2);
                                      // The question goes to the object, since r no longer points
                                      // to a live component.
                                      g_calls.push_back(o->GetComponent<Recorder>() ? "still there"
                                                                                    : "gone");
                                  },
                                  {"Update", "LateUpdate", "OnDisable", "OnDestroy", "gone"}}),
    [](const testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.name); });

TEST(Lifecycle, ComponentEnabledDuringUpdateStartsNextFrame) {
    qf::test::HeadlessWorld world;
    g_calls.clear();
    struct Spawner : platform::Component {
        // Limits the spawning to one Recorder; otherwise the second frame would add another and
        // its calls would mix with the expected ones.
        bool done = false;
        void Update() override {
            if (done) return;
            done = true;
            // Awake and OnEnable run inside this call, in the middle of the Update phase. Start,
            // Update and LateUpdate are left for the next frame.
            gameObject().AddComponent<Recorder>();
        }
    };
    GameObject::Create("a")->AddComponent<Spawner>();
    world.StepFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Awake", "OnEnable"}));
    world.StepFrames(1);
    // The list was not cleared in between, so it repeats the first two calls before those of the
    // second frame.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST(Lifecycle, AwakeSeesTheWholeSubtreeActive) {
    qf::test::HeadlessWorld world;
    struct Probe : platform::Component {
        bool childActiveAtAwake = false;
        void Awake() override {
            // Needs a child to exist when Awake runs, so the test creates it before activating the
            // parent.
            childActiveAtAwake = transform().GetChild(0)->gameObject().ActiveInHierarchy();
        }
    };
    GameObject* parent = GameObject::Create("parent");
    // Keeps Awake from running when the probe is added, so that it happens inside the later
    // SetActive(true).
    parent->SetActive(false);
    GameObject::Create("child", &parent->transform());
    Probe* probe = parent->AddComponent<Probe>();
    parent->SetActive(true);
    // Activation must reach the child before the parent's Awake is called; activating one object
    // at a time from the top would leave this false.
    EXPECT_TRUE(probe->childActiveAtAwake);
}

}  // namespace
