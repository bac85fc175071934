/*
 * Checks a search by name through all levels below a transform, using small trees built for each
 * test. The trees hold decoys with the same name at other depths, so a wrong search order or a
 * wrong starting point returns a different object and fails.
 */
#include <gtest/gtest.h>

#include "framework/extensions/TransformExtensions.h"
#include "support/HeadlessWorld.h"

namespace {

using BaseFeatures::TransformExtensions;
using platform::GameObject;
using platform::Transform;

Transform* Child(Transform* parent, const char* name) {
    return &GameObject::Create(name, parent)->transform();
}

TEST(FindDeepChilds, ReturnsTheShallowestMatchBreadthFirst) {
    qf::test::HeadlessWorld world;
    Transform* root = &GameObject::Create("root")->transform();
    Transform* first = Child(root, "first");
    Transform* second = Child(root, "second");
    // This branch comes first among the siblings, so a depth-first search would return this one.
    Transform* deep = Child(Child(Child(first, "f1"), "f2"), "target");  // three levels below root
    Transform* shallow = Child(Child(second, "s1"), "target");           // two levels below root
    (void)deep;
    EXPECT_EQ(TransformExtensions::FindDeepChilds(root, "target"), shallow);
}

TEST(FindDeepChilds, NeverMatchesTheStartAndLogsAMiss) {
    qf::test::HeadlessWorld world;
    Transform* root = &GameObject::Create("root")->transform();
    Child(root, "a");
    EXPECT_EQ(TransformExtensions::FindDeepChilds(root, "root"), nullptr);
    EXPECT_TRUE(
        world.Logged("Error! Not found object with name \"root\" - is child of object \"root\""));
}

TEST(FindDeepChilds, KeysSearchUnderThePreviousResultAndPathsWork) {
    qf::test::HeadlessWorld world;
    Transform* root = &GameObject::Create("root")->transform();
    Transform* panel = Child(Child(root, "canvas"), "panel");
    Transform* button = Child(Child(panel, "row"), "btnOk");
    Child(root, "btnOk");  // a shallower one outside the panel
    // "panel" is found first and "btnOk" is then sought below it; one search from the root would
    // stop at the shallower decoy.
    EXPECT_EQ(TransformExtensions::FindDeepChilds(root, std::vector<std::string>{"panel", "btnOk"}),
              button);
    EXPECT_EQ(TransformExtensions::FindDeepChilds(root, "panel/row/btnOk"), button);
    // A miss on the first key ends the search, although "btnOk" alone would be found.
    EXPECT_EQ(
        TransformExtensions::FindDeepChilds(root, std::vector<std::string>{"nothing", "btnOk"}),
        nullptr);
    EXPECT_EQ(TransformExtensions::FindDeepChilds<platform::Transform>(root, "row"),
              panel->Find("row"));
}

}  // namespace
