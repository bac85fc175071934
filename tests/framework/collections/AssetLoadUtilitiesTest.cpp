/*
 * Checks that asset loads and prefab instantiation deliver their results through callbacks on a
 * later frame. Each test fills the shared catalogue, issues requests, steps the world once and
 * then reads what the callbacks wrote into local variables. The catalogue outlives a test, so it
 * is cleared before and after use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/collections/AssetLoadUtilities.h"
#include "platform/core/GameObject.h"
#include "support/HeadlessWorld.h"

namespace {

using BaseFeatures::AssetLoadUtilities;
using platform::GameObject;
using platform::assets::AssetCatalogue;
using platform::assets::TextAsset;

TEST(AssetLoadUtilities, WaitCallsBackOnceTheOperationIsDone) {
    qf::test::HeadlessWorld world;
    AssetCatalogue::Instance().Clear();
    // The asset's address is "a", while the load below asks for "Set", the extra name given here.
    AssetCatalogue::Instance().AddGenerated("a", [] { return std::make_shared<TextAsset>("a"); },
                                            {"Set"});
    std::vector<std::string> events;
    platform::AsyncOperationPtr op = AssetLoadUtilities::LoadAssetsAsync<TextAsset>(
        "Set", [&](std::shared_ptr<TextAsset> t) { events.push_back(t->Text()); });
    struct Host : platform::Component {};
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    // Wait yields a coroutine, which needs a component to run on. Its callback must come after the
    // asset's own, hence the fixed order in the expected list.
    host->StartCoroutine(AssetLoadUtilities::Wait(op, [&] { events.push_back("waited"); }));
    // Nothing may arrive inside the calls themselves, even though the generator could answer at
    // once.
    EXPECT_TRUE(events.empty());
    world.StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "waited"}));
    AssetCatalogue::Instance().Clear();
}

TEST(AssetLoadUtilities, InstantiateByKeyUnderAParent) {
    qf::test::HeadlessWorld world;
    world.BuildScene("Arena", [] { GameObject::Create("holder"); });
    AssetCatalogue::Instance().Clear();
    AssetCatalogue::Instance().AddPrefab(
        "Bullet", [](platform::Transform* parent) { return GameObject::Create("Bullet", parent); });
    GameObject* holder = GameObject::Find("holder");
    ASSERT_NE(holder, nullptr);
    GameObject* made = nullptr;
    AssetLoadUtilities::InstantiateAsync("Bullet", &holder->transform(),
                                         [&](GameObject* o) { made = o; });
    GameObject* loose = nullptr;
    // `loose` stays null whether the callback is skipped or receives null, so the log line is what
    // shows that the missing address was noticed.
    AssetLoadUtilities::InstantiateAsync("Missing", [&](GameObject* o) { loose = o; });
    world.StepFrames(1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Parent(), holder);
    EXPECT_EQ(loose, nullptr);
    EXPECT_TRUE(world.Logged("Prefab address 'Missing' does not exist"));
    AssetCatalogue::Instance().Clear();
}

}  // namespace
