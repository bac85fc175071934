/*
 * Exercises two object pools and an option switch on a headless world. InternalPool lends out its
 * own template before it makes copies, whereas SimplePool keeps the template apart and hands out
 * numbered copies. The copy's number, its pointer and the inactive count tell the tests whether an
 * object was reused or newly made. SimplePool's state is static, so its fixture releases it after
 * each test.
 */
#include <gtest/gtest.h>

#include "framework/collections/InternalPool.h"
#include "framework/collections/SimplePool.h"
#include "framework/collections/SwitchableGUI.h"
#include "support/HeadlessWorld.h"

namespace {

using BaseFeatures::InternalPool;
using BaseFeatures::SimplePool;
using platform::GameObject;

struct Cell : platform::Component {
    QF_COMPONENT_CLONE(Cell)
};

TEST(InternalPool, HandsOutTheTemplateFirstThenCopiesUnderTheParent) {
    qf::test::HeadlessWorld world;
    GameObject* list = GameObject::Create("list");
    GameObject* templ = GameObject::Create("cell", &list->transform());
    // The template starts inactive, so the active check after the first request proves that the
    // pool switched it on.
    templ->SetActive(false);
    InternalPool<Cell> pool(templ->AddComponent<Cell>());

    Cell* first = pool.GetPool(&list->transform());
    EXPECT_EQ(&first->gameObject(), templ);
    EXPECT_TRUE(templ->ActiveSelf());
    Cell* second = pool.GetPool(&list->transform());
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject().Parent(), list);
    EXPECT_EQ(pool.CountActive(), 2);

    // Returned cells stay under the parent, switched off. Asking twice more gives the same two in
    // the same order, and the child count of 2 shows that no third was made.
    pool.DeSpawnAll();
    EXPECT_EQ(pool.CountActive(), 0);
    EXPECT_FALSE(templ->ActiveSelf());
    EXPECT_EQ(pool.GetPool(&list->transform()), first);  // same order as before
    EXPECT_EQ(pool.GetPool(&list->transform()), second);
    EXPECT_EQ(list->transform().ChildCount(), 2);
}

class SimplePoolTest : public testing::Test {
  protected:
    // TearDown runs before the fixture's members are destroyed, so the pools are released while
    // the world still exists.
    void TearDown() override { SimplePool::Release(); }
    qf::test::HeadlessWorld world;
};

TEST_F(SimplePoolTest, FirstSpawnMakesCopyOneAndDespawnedCopiesAreReused) {
    GameObject* bullet = GameObject::Create("Bullet");
    GameObject* a = SimplePool::Spawn(bullet, {1, 2, 3});
    EXPECT_EQ(a->Name(), "Bullet (1)");
    EXPECT_EQ(a->transform().Position(), glm::vec3(1, 2, 3));
    GameObject* b = SimplePool::Spawn(bullet, {0, 0, 0});
    EXPECT_EQ(b->Name(), "Bullet (2)");

    SimplePool::Despawn(a);
    EXPECT_FALSE(a->ActiveSelf());
    // Reuse must also apply the new position and switch the copy on again, since Despawn left it
    // inactive at its old place.
    GameObject* again = SimplePool::Spawn(bullet, {4, 5, 6});
    EXPECT_EQ(again, a);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->transform().Position(), glm::vec3(4, 5, 6));
}

TEST_F(SimplePoolTest, DoubleDespawnPoolsACopyOnce) {
    GameObject* fx = GameObject::Create("Fx");
    GameObject* copy = SimplePool::Spawn(fx, {0, 0, 0});
    SimplePool::Despawn(copy);
    SimplePool::Despawn(copy);
    EXPECT_EQ(SimplePool::Find(fx)->InactiveCount(), 1u);
    // If the second Despawn had stored the copy again, both of these spawns would return it and
    // two users would share one object. The second must therefore get a different one.
    EXPECT_EQ(SimplePool::Spawn(fx, {0, 0, 0}), copy);
    EXPECT_NE(SimplePool::Spawn(fx, {0, 0, 0}), copy);
}

TEST_F(SimplePoolTest, DestroyedCopiesAreSkipped) {
    GameObject* fx = GameObject::Create("Fx");
    GameObject* copy = SimplePool::Spawn(fx, {0, 0, 0});
    SimplePool::Despawn(copy);
    GameObject::Destroy(copy);
    // Destruction takes effect when the frame runs. The pool still lists the dead copy at that
    // point, and the next spawn must pass over it.
    world.StepFrames(1);
    GameObject* next = SimplePool::Spawn(fx, {0, 0, 0});
    // The number goes on from the first copy, which shows that this one is new.
    EXPECT_EQ(next->Name(), "Fx (2)");
}

TEST_F(SimplePoolTest, PreloadLeavesInactiveCopies) {
    GameObject* fx = GameObject::Create("Fx");
    SimplePool::Preload(fx, 4);
    EXPECT_EQ(SimplePool::Find(fx)->InactiveCount(), 4u);
}

TEST_F(SimplePoolTest, DespawnOfAnObjectNoPoolMadeDestroysIt) {
    // A plain pointer would dangle once the object is destroyed; the reference turns false instead
    // and can still be tested.
    platform::ObjectRef<GameObject> loose(GameObject::Create("Loose"));
    SimplePool::Despawn(loose.Get());
    EXPECT_TRUE(world.Logged("Object 'Loose' wasn't spawned from a pool. Destroying it instead."));
    world.StepFrames(1);
    EXPECT_FALSE(loose);
}

TEST_F(SimplePoolTest, ParentedSpawnsPlaceLocallyOrInWorld) {
    GameObject* fx = GameObject::Create("Fx");
    GameObject* parent = GameObject::Create("parent");
    // With the parent at x = 10, the same argument of 1 ends at world x = 11 when taken as local
    // and at x = 1 when taken as world. The last bool selects between them.
    parent->transform().SetLocalPosition({10, 0, 0});
    GameObject* local =
        SimplePool::Spawn(fx, {1, 0, 0}, glm::quat(1, 0, 0, 0), &parent->transform(), true);
    EXPECT_NEAR(local->transform().Position().x, 11.0f, 1e-5);
    GameObject* world_ =
        SimplePool::Spawn(fx, {1, 0, 0}, glm::quat(1, 0, 0, 0), &parent->transform(), false);
    EXPECT_NEAR(world_->transform().Position().x, 1.0f, 1e-5);
    EXPECT_EQ(world_->Parent(), parent);
    // The typed form returns a component of the copy instead of the copy itself, and the final
    // argument sets its tag.
    auto* tagged = SimplePool::Spawn<platform::Transform>(fx, {0, 0, 0}, glm::quat(1, 0, 0, 0),
                                                          nullptr, false, "Bullet");
    EXPECT_EQ(tagged->gameObject().Tag(), "Bullet");
}

TEST(SwitchableGUI, SwitchWithoutHandlersDoesNothing) {
    qf::test::HeadlessWorld world;
    auto* gui = GameObject::Create("gui")->AddComponent<BaseFeatures::SwitchableGUI<int>>();
    gui->AllOptions = {10, 20};
    // No handler is subscribed yet, so this call must simply return. The same call is repeated
    // below with a handler.
    gui->Switch(1);
    int applied = -1;
    gui->onSwitchGUI.Subscribe([&](const int& option) { applied = option; });
    gui->Switch(1);
    EXPECT_EQ(applied, 20);
    // Options are chosen by index: 1 picks 20, while 5 lies past the two entries. That case is
    // logged and the handler is not called, so `applied` keeps its value.
    gui->Switch(5);
    EXPECT_EQ(applied, 20);
    EXPECT_TRUE(world.Logged("option 5 does not exist"));
}

}  // namespace
