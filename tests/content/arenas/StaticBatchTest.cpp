// Static scenery merged per material: the merged mesh lies exactly where the parts were, keeps
// their facing, and leaves alone what may move, blend or hide; each arena then draws in a few
// dozen calls.
#include "content/arenas/StaticBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "WorldPoints.h"
#include "content/arenas/ArenaKit.h"
#include "content/arenas/Arenas.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Arenas;
using platform::render::MeshRenderer;

constexpr unsigned kStone = 0x8a8376;
constexpr unsigned kMoss = 0x3f7a3a;

// Walks the tree depth first and collects renderers. With enabledOnly false it also returns the
// switched-off ones, so the same walk counts both the parts and what is left to draw. Only the
// renderer's own flag is asked, not whether its object is active.
std::vector<MeshRenderer*> Renderers(platform::GameObject& root, bool enabledOnly) {
    std::vector<MeshRenderer*> out;
    // A std::function rather than a plain lambda, because the walk has to call itself by name for
    // each child.
    std::function<void(platform::GameObject&)> walk = [&](platform::GameObject& o) {
        for (MeshRenderer* r : o.GetComponents<MeshRenderer>()) {
            if (!enabledOnly || r->Enabled()) out.push_back(r);
        }
        for (const auto& c : o.Children()) walk(*c);
    };
    walk(root);
    return out;
}

// A turned, moved map with stone parts at three depths of the tree, one moss part, a stone part
// on a spinning sign, a see-through stone part and a hidden one.
class StaticBatchTest : public testing::Test {
  protected:
    HeadlessWorld world;
    PartKit kit;
    // The move and the turn matter: a merge that stored world positions as local ones would only
    // look right on an untransformed root. Members are built in the order written, so the kit and
    // each parent must stay above the parts that use them.
    GameObject* root = Node("Map", nullptr, {5, 0, -2}, {0, 30, 0});
    Transform* group = &Node("Group", &root->transform(), {1, 2, 3}, {10, 20, 0})->transform();
    GameObject* top =
        Part(kit, "Top", &root->transform(), Shape::Box, {0, 1, 0}, {2, 1, 1}, kStone);
    GameObject* inner = Part(kit, "Inner", group, Shape::Cylinder, {0, 0, 1}, {1, 3, 1}, kStone);
    // The -1 on x makes the determinant of this part's matrix negative, which reverses the winding
    // of its triangles once the vertices are transformed.
    GameObject* mirrored = Part(kit, "Mirrored", group, Shape::Box, {2, 0, 0}, {-1, 1, 1}, kStone);
    GameObject* moss =
        Part(kit, "Moss", &root->transform(), Shape::Sphere, {0, 0, 4}, {1, 1, 1}, kMoss);
    GameObject* sign = Node("Sign", &root->transform(), {0, 5, 0});
    GameObject* onSign =
        Part(kit, "Face", &sign->transform(), Shape::Box, {0, 0, 0}, {1, 1, 1}, kStone);
    GameObject* glass =
        Part(kit, "Glass", &root->transform(), Shape::Box, {3, 0, 0}, {1, 1, 1}, kStone);
    GameObject* hidden =
        Part(kit, "Hidden", &root->transform(), Shape::Box, {-3, 0, 0}, {1, 1, 1}, kStone);

    // Runs after all parts exist. The alpha goes in through material() and not sharedMaterial(),
    // and the tests count on the other stone parts staying opaque and sharing one material.
    void SetUp() override {
        sign->AddComponent<platform::anim::Animator>();
        glass->GetComponent<MeshRenderer>()->material()->SetColor({1, 1, 1, 0.5f});
        hidden->SetActive(false);
    }
    static MeshRenderer* R(GameObject* o) { return o->GetComponent<MeshRenderer>(); }
};

// Six stone parts exist, but three are ruled out: the one under the animator, the see-through one
// and the inactive one. That leaves top, inner and mirrored, hence the 3.
TEST_F(StaticBatchTest, MergesTheStillOpaquePartsOfOneMaterialIntoOneDrawWhereTheyWere) {
    // Taken before the merge, so the comparison does not depend on what the merge does to the
    // parts afterwards.
    const std::vector<glm::vec3> before[] = {WorldPoints(*R(top)), WorldPoints(*R(inner)),
                                             WorldPoints(*R(mirrored))};
    EXPECT_EQ(MergeStaticParts(*root), 3);
    EXPECT_FALSE(R(top)->Enabled());
    EXPECT_FALSE(R(inner)->Enabled());
    EXPECT_FALSE(R(mirrored)->Enabled());
    EXPECT_NE(root->transform().Find("Group/Inner"), nullptr) << "the parts stay, by name";

    Transform* batch = root->transform().Find("StaticBatch");
    ASSERT_NE(batch, nullptr);
    const MeshRenderer& merged = *batch->GetComponent<MeshRenderer>();
    EXPECT_EQ(merged.sharedMaterial(), R(top)->sharedMaterial());
    // Both checks are needed. Finding every old vertex in the merged mesh would still pass with
    // surplus vertices, and an equal count would still pass with misplaced ones.
    const std::vector<glm::vec3> corners = WorldPoints(merged);
    std::size_t expected = 0;
    for (const auto& part : before) {
        expected += part.size();
        for (const glm::vec3& p : part) EXPECT_TRUE(Contains(corners, p)) << p.x << " " << p.y;
    }
    EXPECT_EQ(corners.size(), expected);

    // Part and batch both hang under the root, so after the move the part's first vertex, worked
    // out afresh, must still have a partner in the merged mesh.
    root->transform().SetPosition({0, 0, 20});
    EXPECT_TRUE(Contains(WorldPoints(merged), WorldPoints(*R(top))[0])) << "it moves with its map";
}

TEST_F(StaticBatchTest, LeavesWhatMayMoveBlendOrHideAndLoneMaterials) {
    // Stone, opaque, active and not animated, so it differs from the merged parts only in the mesh
    // it is given below.
    GameObject* tinted =
        Part(kit, "Tinted", &root->transform(), Shape::Box, {-6, 0, 0}, {1, 1, 1}, kStone);
    // One triangle with a different colour at each corner; colors runs parallel to positions. It
    // must replace the box before the merge is called.
    auto ramp = std::make_shared<platform::render::Mesh>();
    ramp->positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    ramp->colors = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    ramp->indices = {0, 1, 2};
    R(tinted)->mesh = ramp;
    MergeStaticParts(*root);
    EXPECT_TRUE(R(tinted)->Enabled()) << "a batch would lose its vertex colours";
    EXPECT_TRUE(R(moss)->Enabled()) << "alone in its material";
    EXPECT_TRUE(R(onSign)->Enabled()) << "under an animator";
    EXPECT_TRUE(R(glass)->Enabled()) << "see-through";
    EXPECT_TRUE(R(hidden)->Enabled());
    // The batch is looked up after the merge, since that call is what creates it under the root.
    const std::vector<glm::vec3> corners =
        WorldPoints(*root->transform().Find("StaticBatch")->GetComponent<MeshRenderer>());
    EXPECT_FALSE(Contains(corners, WorldPoints(*R(hidden))[0])) << "a hidden part is not shown";
}

// Compares each triangle's geometric normal with its stored vertex normal. For a (0,0,0), b
// (1,0,0), c (0,1,0) the cross product is (0,0,1); with a stored normal of (0,0,1) the dot product
// is 1 and counts as facing, while swapping b and c gives -1 and counts as against.
TEST_F(StaticBatchTest, AMirroredPartKeepsFacingOutward) {
    MergeStaticParts(*root);
    const platform::render::Mesh& mesh =
        *root->transform().Find("StaticBatch")->GetComponent<MeshRenderer>()->mesh;
    // Every triangle winds the same way about its vertex normals, mirrored part included.
    int facing = 0, against = 0;
    // Written as i + 2 < size because size() is unsigned: size() - 2 would wrap round to a huge
    // number on an empty mesh.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const glm::vec3 a = mesh.positions[mesh.indices[i]];
        const glm::vec3 b = mesh.positions[mesh.indices[i + 1]];
        const glm::vec3 c = mesh.positions[mesh.indices[i + 2]];
        const glm::vec3 n = mesh.normals[mesh.indices[i]];
        const float d = glm::dot(glm::cross(b - a, c - a), n);
        // A triangle with next to no area has no reliable normal, and rounding alone would pick
        // its sign.
        if (std::abs(d) < 1e-6f) continue;
        (d > 0 ? facing : against) += 1;
    }
    // Either sign is accepted, since the test is about agreement and not about which winding
    // counts as the front. A mirrored part left unflipped would put triangles in both counts.
    EXPECT_TRUE(facing == 0 || against == 0) << facing << " one way, " << against << " the other";
}

// Builds the arenas one after another in a single world, through the same BuildArena the game code
// offers, so the merge is tested as part of the build and not called here.
TEST(StaticBatchArenas, EachArenaDrawsItsSceneryInAFewDozenCalls) {
    HeadlessWorld world;
    for (int i = 0; i < kArenaCount; ++i) {
        GameObject* map = BuildArena(i, nullptr);
        ASSERT_NE(map, nullptr);
        const std::size_t all = Renderers(*map, false).size();
        const std::size_t drawn = Renderers(*map, true).size();
        EXPECT_LT(drawn, 60u) << ArenaInfos()[static_cast<std::size_t>(i)].name << " of " << all;
        // Parts that were merged stay in the tree with their renderers off, so they count in all
        // but not in drawn. With 50 drawn, at least 151 renderers must exist.
        EXPECT_GT(all, 3 * drawn);
        // The frame after Destroy lets the removal take effect before the next arena is built.
        GameObject::Destroy(map);
        world.StepFrames(1);
    }
}

}  // namespace
}  // namespace qf::test
