/*
 * Exercises the asset catalogue from registration to delivery. Files, folders, generated assets,
 * prefabs and a manifest are registered under addresses and labels, then requested, and the
 * results arrive through callbacks once a frame has been stepped. The fixture points the shared
 * catalogue at the test world's data folder and registers a plain text loader. Failures are
 * expected to show up as log lines and empty results.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/AssetCatalogue.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace {

using platform::assets::AssetCatalogue;
using platform::assets::TextAsset;

class AssetCatalogueTest : public testing::Test {
  protected:
    void SetUp() override {
        // The catalogue is a single instance shared by all tests, so entries left from earlier use
        // are dropped before the root and loader are set for this one.
        catalogue.Clear();
        catalogue.SetRoot(world.DataDir());
        catalogue.RegisterLoader(
            "Text", [](const std::filesystem::path& file) -> platform::assets::AssetPtr {
                // A stream that fails to open yields empty text, not a null asset, so this loader
                // does not itself signal a missing file.
                std::ifstream in(file);
                return std::make_shared<TextAsset>(
                    std::string(std::istreambuf_iterator<char>(in), {}));
            });
    }
    void TearDown() override {
        catalogue.Clear();
        // The instance outlives the fixture, so its root must not keep pointing at this test's
        // data folder.
        catalogue.SetRoot(AssetCatalogue::DefaultRoot());
    }
    void Write(const std::string& relative, const std::string& text) {
        // Creates the folders first, since an ofstream does not; "items/a.txt" needs "items" to
        // exist. The temporary stream closes at the end of its statement, so the text is on disk
        // before a load reads it.
        std::filesystem::create_directories((world.DataDir() / relative).parent_path());
        std::ofstream(world.DataDir() / relative) << text;
    }

    qf::test::HeadlessWorld world;
    AssetCatalogue& catalogue = AssetCatalogue::Instance();
};

TEST_F(AssetCatalogueTest, LoadCompletesOnALaterFrame) {
    Write("greeting.txt", "hello");
    catalogue.AddFile("greeting", "Text", "greeting.txt");
    std::shared_ptr<TextAsset> got;
    auto op = catalogue.LoadAssetAsync<TextAsset>("greeting",
                                                  [&](std::shared_ptr<TextAsset> a) { got = a; });
    // Even for a small local file the callback must not run inside the call. Callers can therefore
    // finish their own setup before the result arrives.
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(got, nullptr);
    world.StepFrames(1);
    ASSERT_TRUE(op->IsDone());
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->Text(), "hello");
    EXPECT_EQ(op->result, got);
}

TEST_F(AssetCatalogueTest, MissingAddressGivesALogLineAndAnEmptyResult) {
    bool called = false;
    // Starts as a real asset, so finding null afterwards proves that the callback ran and passed
    // an empty result.
    std::shared_ptr<TextAsset> got = std::make_shared<TextAsset>("placeholder");
    catalogue.LoadAssetAsync<TextAsset>("no_such_asset", [&](std::shared_ptr<TextAsset> a) {
        called = true;
        got = a;
    });
    world.StepFrames(1);
    EXPECT_TRUE(called);
    EXPECT_EQ(got, nullptr);
    EXPECT_TRUE(world.Logged("no_such_asset"));
}

TEST_F(AssetCatalogueTest, MissingFileAndWrongTypeAreLoggedNotFatal) {
    catalogue.AddFile("ghost", "Text", "ghost.txt");
    catalogue.AddGenerated("number", [] { return std::make_shared<TextAsset>("1"); });
    struct Other : platform::assets::Asset {};
    std::shared_ptr<Other> wrong;
    catalogue.LoadAssetAsync<TextAsset>("ghost");
    // The entry produces a TextAsset, which is not an Other, so the request must end in a log line
    // and a null pointer, not a bad cast.
    catalogue.LoadAssetAsync<Other>("number", [&](std::shared_ptr<Other> a) { wrong = a; });
    world.StepFrames(1);
    EXPECT_TRUE(world.Logged("ghost.txt"));
    EXPECT_TRUE(world.Logged("not of the requested type"));
    EXPECT_EQ(wrong, nullptr);
}

TEST_F(AssetCatalogueTest, LabelLoadCallsBackPerAssetThenOnceWhenAllAreDone) {
    Write("items/a.txt", "A");
    Write("items/b.txt", "B");
    // The return value is the number of files registered, here a.txt and b.txt.
    EXPECT_EQ(catalogue.AddFolder("Text", "items", ".txt", {"Letters"}), 2);
    catalogue.AddGenerated("c", [] { return std::make_shared<TextAsset>("C"); }, {"Letters"});
    catalogue.AddGenerated("unlabelled", [] { return std::make_shared<TextAsset>("X"); });
    std::vector<std::string> events;
    catalogue.LoadAssetsAsync<TextAsset>(
        "Letters", [&](std::shared_ptr<TextAsset> a) { events.push_back(a->Text()); },
        [&] { events.push_back("all"); });
    world.StepFrames(1);
    // The entry without the label must not appear, and "all" must come last, after the callback of
    // each labelled asset. One frame is enough for the whole group.
    EXPECT_EQ(events, (std::vector<std::string>{"A", "B", "C", "all"}));
}

TEST_F(AssetCatalogueTest, ManifestRegistersFilesWithLabels) {
    // The second entry has a number where the address should be text. It is skipped with a log
    // line, while the load still succeeds and keeps the valid entry; only a file that cannot be
    // parsed makes LoadManifest return false.
    Write("catalogue.json",
          R"({"assets":[{"address":"w1","type":"Text","file":"w1.txt","labels":["DataWeapon"]},
                                          {"address":7}]})");
    Write("w1.txt", "weapon");
    ASSERT_TRUE(catalogue.LoadManifest());
    EXPECT_EQ(catalogue.AddressesWithLabel("DataWeapon"), std::vector<std::string>{"w1"});
    EXPECT_TRUE(world.Logged("entry skipped"));
}

TEST_F(AssetCatalogueTest, CorruptManifestIsReportedAndLoadsNothing) {
    Write("catalogue.json", "{not json");
    EXPECT_FALSE(catalogue.LoadManifest());
    EXPECT_TRUE(world.Logged("not a valid manifest"));
}

TEST_F(AssetCatalogueTest, PrefabIsBuiltUnderItsParentOnALaterFrame) {
    // The builder receives the parent passed to InstantiateAsync and must create the object
    // beneath it. It is not run until a frame has been stepped, so the pointer is still null
    // straight after the call.
    catalogue.AddPrefab("Crate", [](platform::Transform* parent) {
        return platform::GameObject::Create("Crate", parent);
    });
    platform::GameObject* holder = platform::GameObject::Create("holder");
    platform::GameObject* made = nullptr;
    catalogue.InstantiateAsync("Crate", &holder->transform(),
                               [&](platform::GameObject* o) { made = o; });
    EXPECT_EQ(made, nullptr);
    world.StepFrames(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), holder);
}

}  // namespace
