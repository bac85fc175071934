/*
 * Exercises object identity, lifetime, lookup, cloning and parenting in a headless world that is
 * advanced by hand. Destruction is deferred: an object is marked first and goes away when a frame
 * is stepped, and handles report the change where a raw pointer could not. Each test builds its
 * world before creating objects, because the objects live in it.
 */
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::GameObject;
using platform::ObjectRef;

TEST(Object, InstanceIdsAreUnique) {
    qf::test::HeadlessWorld world;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    // An object and its own transform have separate ids, so ids are unique across kinds of object
    // and not just among game objects.
    EXPECT_NE(a->GetInstanceID(), a->transform().GetInstanceID());
}

TEST(Object, HandleReadsDeadOnlyAfterTheFrameEnds) {
    qf::test::HeadlessWorld world;
    GameObject* object = GameObject::Create("doomed");
    GameObject* child = GameObject::Create("child", &object->transform());
    ObjectRef<GameObject> handle(object);
    ObjectRef<platform::Transform> childTransform(&child->transform());

    GameObject::Destroy(object);
    // Destroy merely marks the object. The raw pointer may still be used here, but not after the
    // next StepFrames, which is why the later checks go through the handles.
    EXPECT_TRUE(handle.IsAlive());
    EXPECT_TRUE(object->IsDestroyPending());

    world.StepFrames(1);
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(handle.Get(), nullptr);
    // The child was never destroyed by name: it goes with its parent, and its transform with it.
    EXPECT_FALSE(childTransform.IsAlive());
}

TEST(Object, HandlesFromAnEarlierWorldStayDead) {
    // Declared outside the inner block so that the handle outlives the world it points into.
    ObjectRef<GameObject> old;
    {
        qf::test::HeadlessWorld world;
        old.Reset(GameObject::Create("old"));
        EXPECT_TRUE(old);
    }
    qf::test::HeadlessWorld next;
    GameObject::Create("new");  // may reuse the registry slot
    // Reading alive here would mean the handle had matched the new object by slot alone. It has to
    // tell a reused slot from the one it was taken from.
    EXPECT_FALSE(old);
}

TEST(Object, FindByPathAndDeepChildren) {
    qf::test::HeadlessWorld world;
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* b = GameObject::Create("b", &a->transform());
    GameObject* c = GameObject::Create("c", &b->transform());

    EXPECT_EQ(root->transform().Find("a"), &a->transform());
    // A slash steps down one level, so this path visits a, then b, then c. A missing step anywhere
    // gives null, as a/x shows below.
    EXPECT_EQ(root->transform().Find("a/b/c"), &c->transform());
    EXPECT_EQ(root->transform().Find("b"), nullptr);  // only direct children by name
    EXPECT_EQ(root->transform().Find("a/x"), nullptr);
    // The global lookup finds an object three levels below the root, unlike Transform::Find, which
    // needs the path.
    EXPECT_EQ(GameObject::Find("c"), c);
}

TEST(Object, InstantiateCopiesTheTreeAndRemapsInnerReferences) {
    qf::test::HeadlessWorld world;
    struct Card : platform::Component {
        QF_COMPONENT_CLONE(Card)
        platform::Transform* label = nullptr;
        platform::Transform* outside = nullptr;
        int value = 0;
        // Cloning first copies the pointers as they are, so they still aim at the original tree.
        // Map swaps a pointer for its copy if the target was cloned too, and hands back the same
        // pointer if it lies outside the tree.
        void RemapReferences(const platform::CloneMap& map) override {
            label = map.Map(label);
            outside = map.Map(outside);
        }
    };
    GameObject* elsewhere = GameObject::Create("elsewhere");
    GameObject* original = GameObject::Create("card");
    GameObject* label = GameObject::Create("label", &original->transform());
    // An inactive child shows that the copy keeps the active flag, and that Find also sees
    // inactive children.
    label->SetActive(false);
    Card* card = original->AddComponent<Card>();
    card->label = &label->transform();
    card->outside = &elsewhere->transform();
    card->value = 7;
    original->transform().SetLocalPosition({1, 2, 3});

    GameObject* copy = GameObject::Instantiate(*original, &elsewhere->transform(), true);
    Card* copied = copy->GetComponent<Card>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy->Name(), "card(Clone)");
    EXPECT_EQ(copied->value, 7);
    // The copied label must be the copy's own child. If it were still the original's, changing one
    // card would alter the other.
    EXPECT_EQ(copied->label, copy->transform().Find("label"));
    EXPECT_NE(copied->label, card->label);
    EXPECT_EQ(copied->outside, &elsewhere->transform());
    EXPECT_FALSE(copy->transform().Find("label")->gameObject().ActiveSelf());
    EXPECT_EQ(copy->transform().Position(), glm::vec3(1, 2, 3));
}

TEST(Object, SetParentKeepsWorldPlacementWhenAsked) {
    qf::test::HeadlessWorld world;
    GameObject* parent = GameObject::Create("parent");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child");
    child->transform().SetLocalPosition({12, 0, 0});

    child->transform().SetParent(&parent->transform(), true);
    // Keeping the world position means solving for the local one: (12 - 10) / 2 = 1, with the
    // parent at 10 and scaled by 2.
    EXPECT_NEAR(child->transform().LocalPosition().x, 1.0f, 1e-5);
    EXPECT_NEAR(child->transform().Position().x, 12.0f, 1e-5);

    child->transform().SetParent(nullptr, false);
    // Without keeping the placement the local value 1 is left alone, and with no parent it becomes
    // the world value.
    EXPECT_NEAR(child->transform().Position().x, 1.0f, 1e-5);
}

TEST(Object, CannotBecomeItsOwnDescendant) {
    qf::test::HeadlessWorld world;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", &a->transform());
    // This would close a loop, and a walk up the parent chain would never end. The call is refused
    // with a log line and the old parent stays.
    a->transform().SetParent(&b->transform());
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_TRUE(world.Logged("own descendant"));
}

}  // namespace
