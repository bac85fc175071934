// Naming objects by the end of their path, as scripts and tests do.
#include <gtest/gtest.h>

#include <string>

#include "platform/app/ObjectPath.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using platform::GameObject;
using platform::app::FindByPath;
using platform::app::FullPath;

// Two panels with a label and a button each, a hidden popup and a surviving service.
class ObjectPath : public ::testing::Test {
  protected:
    // Sets up the names the lookups need: "Title" and "BtnClose" appear under both panels, "Twin"
    // twice under one parent, and the rest once. Shop is created before Bag, so a candidate list
    // with Bag first can't simply follow the order of creation.
    void SetUp() override {
        world.BuildScene("Paths", [this] {
            GameObject* canvas = GameObject::Create("Canvas");
            GameObject::Create("Twin", &canvas->transform());
            GameObject::Create("Twin", &canvas->transform());
            for (const char* panel : {"Shop", "Bag"}) {
                GameObject* p = GameObject::Create(panel, &canvas->transform());
                GameObject::Create("Title", &p->transform());
                GameObject::Create("BtnClose", &p->transform());
            }
            popup = GameObject::Create("Popup", &canvas->transform());
            GameObject::Create("BtnOk", &popup->transform());
            // Only the popup is switched off. Its button is inactive through its parent, which is
            // the case "InsideAnInactiveParent" looks up.
            popup->SetActive(false);
            GameObject* services = GameObject::Create("Services");
            GameObject::Create("Audio", &services->transform());
            // Keeps the services and their child alive when a later test builds another scene.
            GameObject::DontDestroyOnLoad(services);
        });
    }

    HeadlessWorld world;
    GameObject* popup = nullptr;
};

// `path` is what a script would write and `fullPath` is the path from the root of the one object
// it has to find.
struct Found {
    const char* name;
    const char* path;
    const char* fullPath;
};

// A path matches when its names are the last ones of an object's full path. "Title" alone would
// fit two objects, but "Canvas/Bag/Title" fits one. Inactive objects are found too, because a
// script may need to wait for them or check them.
TEST_F(ObjectPath, MatchesTheEndOfOneFullPath) {
    const Found cases[] = {
        {"UniqueName", "Popup", "Canvas/Popup"},
        {"ParentAndChild", "Shop/BtnClose", "Canvas/Shop/BtnClose"},
        {"WholePath", "Canvas/Bag/Title", "Canvas/Bag/Title"},
        {"InsideAnInactiveParent", "BtnOk", "Canvas/Popup/BtnOk"},
        {"SurvivingObject", "Services/Audio", "Services/Audio"},
    };
    for (const Found& c : cases) {
        const auto found = FindByPath(c.path);
        // An assertion, not an expectation, because the next line dereferences the object.
        ASSERT_NE(found.object, nullptr) << c.name << ": " << found.error;
        EXPECT_EQ(FullPath(*found.object), c.fullPath) << c.name;
    }
}

// `fragment` is looked for inside the error, so a case that is about the candidates can leave out
// the words before them.
struct Missed {
    const char* name;
    const char* path;
    const char* fragment;
};

// A failed lookup returns no object and an error that helps to mend the path. Several matches ask
// for more of the path, except for the twins, where a longer path couldn't tell them apart. Names
// must match whole and in the same case: "popup" and "Close" find nothing, but the close names are
// still offered.
TEST_F(ObjectPath, NoMatchOrSeveralListTheCandidates) {
    const Missed cases[] = {
        {"Ambiguous", "BtnClose",
         "'BtnClose' matches 2 objects (candidates: Canvas/Bag/BtnClose, Canvas/Shop/BtnClose); "
         "name more of the path"},
        {"SamePathTwice", "Twin",
         "'Twin' matches 2 objects (candidates: Canvas/Twin, Canvas/Twin); they share one path"},
        {"Misspelt", "BtnClsoe",
         "no object at 'BtnClsoe' (candidates: Canvas/Bag/BtnClose, Canvas/Shop/BtnClose)"},
        {"CaseDiffers", "popup", "(candidates: Canvas/Popup)"},
        {"WrongParent", "Shelf/Title", "(candidates: Canvas/Bag/Title, Canvas/Shop/Title)"},
        {"OnlyAPartOfAName", "Close",
         "no object at 'Close' (candidates: Canvas/Bag/BtnClose, Canvas/Shop/BtnClose)"},
        {"NothingClose", "Leaderboard", "no object at 'Leaderboard' (and no name close to it)"},
    };
    for (const Missed& c : cases) {
        const auto found = FindByPath(c.path);
        EXPECT_EQ(found.object, nullptr) << c.name;
        EXPECT_NE(found.error.find(c.fragment), std::string::npos) << c.name << ": " << found.error;
    }
}

// No frame is stepped between the destruction and the lookup, so an object already marked for
// destruction must be left out. Otherwise "BtnClose" would still match two objects and give an
// error.
TEST_F(ObjectPath, AnObjectBeingDestroyedNoLongerCounts) {
    GameObject::Destroy(FindByPath("Shop/BtnClose").object);
    const auto found = FindByPath("BtnClose");
    ASSERT_NE(found.object, nullptr) << found.error;
    EXPECT_EQ(FullPath(*found.object), "Canvas/Bag/BtnClose");
}

// "Title" matched two objects in the first scene. Now it is a single root object, so its full path
// is just its name, while the services crossed over and the popup went with its scene.
TEST_F(ObjectPath, AfterASceneLoadOnlyTheNewSceneAndTheSurvivorsAreSearched) {
    world.BuildScene("Next", [] { GameObject::Create("Title"); });
    EXPECT_EQ(FullPath(*FindByPath("Title").object), "Title");
    EXPECT_NE(FindByPath("Audio").object, nullptr);
    EXPECT_EQ(FindByPath("Popup").object, nullptr);
}

}  // namespace
}  // namespace qf::test
