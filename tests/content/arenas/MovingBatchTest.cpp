// Moving figures merged per material: the merged mesh follows the parts as they move, shows a
// hidden part only while it shows, forgets a destroyed one, draws each material once, and is made
// only when a renderer is about to draw it.
#include "content/arenas/MovingBatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <glm/geometric.hpp>

#include "content/arenas/ArenaKit.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Arenas;
using platform::render::MeshRenderer;

constexpr unsigned kShirt = 0xff4d5e;
constexpr unsigned kSkin = 0xf2f4ff;

std::vector<glm::vec3> WorldPoints(const MeshRenderer& r) {
    std::vector<glm::vec3> out;
    for (const glm::vec3& p : r.mesh->positions)
        out.push_back(glm::vec3(r.transform().LocalToWorldMatrix() * glm::vec4(p, 1)));
    return out;
}

bool Contains(const std::vector<glm::vec3>& points, const glm::vec3& p) {
    return std::any_of(points.begin(), points.end(),
                       [&](const glm::vec3& q) { return glm::distance(p, q) < 1e-4f; });
}

// A turned crowd of two figures: each a shirt on a body bone with a skin-coloured head on it.
class MovingBatchTest : public testing::Test {
  protected:
    HeadlessWorld world;
    PartKit kit;
    GameObject* crowd = Node("Crowd", nullptr, {0, 0, 6}, {0, 180, 0});
    GameObject* bodyA = Node("BodyA", &crowd->transform(), {-1, 0.6f, 0});
    GameObject* bodyB = Node("BodyB", &crowd->transform(), {1, 0.6f, 0});
    GameObject* shirtA = Part(kit, "Shirt", &bodyA->transform(), Shape::Capsule, {0, 0.2f, 0},
                              {0.2f, 0.5f, 0.2f}, kShirt);
    GameObject* shirtB = Part(kit, "Shirt", &bodyB->transform(), Shape::Capsule, {0, 0.2f, 0},
                              {0.2f, 0.5f, 0.2f}, kShirt);
    GameObject* headA = Part(kit, "Head", &bodyA->transform(), Shape::Sphere, {0, 0.6f, 0},
                             glm::vec3(0.25f), kSkin);
    GameObject* headB = Part(kit, "Head", &bodyB->transform(), Shape::Sphere, {0, 0.6f, 0},
                             glm::vec3(0.25f), kSkin);
    MovingBatch* batch = crowd->AddComponent<MovingBatch>();

    static MeshRenderer* R(GameObject* o) { return o->GetComponent<MeshRenderer>(); }
    // The merged mesh drawing `part`'s material, as a renderer about to draw it sees it.
    MeshRenderer* MergedFor(GameObject* part) const {
        for (const auto& child : crowd->Children()) {
            MeshRenderer* r = child->GetComponent<MeshRenderer>();
            if (child->Name() == "MovingBatch" &&
                r->sharedMaterial() == R(part)->sharedMaterial()) {
                r->WillDraw();
                return r;
            }
        }
        return nullptr;
    }
};

TEST_F(MovingBatchTest, DrawsEachMaterialOnceWherePartsAreAndFollowsThemAsTheyMove) {
    const auto shirtBefore = WorldPoints(*R(shirtA));
    EXPECT_EQ(batch->Gather(), 4);
    for (GameObject* part : {shirtA, shirtB, headA, headB}) EXPECT_FALSE(R(part)->Enabled());
    const MeshRenderer* shirts = MergedFor(shirtA);
    ASSERT_NE(shirts, nullptr);
    EXPECT_EQ(shirts, MergedFor(shirtB)) << "one draw for both shirts";
    EXPECT_NE(shirts, MergedFor(headA));
    EXPECT_EQ(shirts->mesh->positions.size(), 2 * R(shirtA)->mesh->positions.size());
    for (const glm::vec3& p : shirtBefore) EXPECT_TRUE(Contains(WorldPoints(*shirts), p));

    // The bone turns and moves, as an animation would have it.
    bodyA->transform().SetLocalPosition({-1, 1.2f, 0});
    bodyA->transform().SetLocalEulerAngles({0, 0, 30});
    world.StepFrames(1);
    EXPECT_TRUE(Contains(WorldPoints(*shirts), shirtBefore[0])) << "not merged before it is drawn";
    const auto moved = WorldPoints(*MergedFor(shirtA));
    for (const glm::vec3& p : WorldPoints(*R(shirtA))) EXPECT_TRUE(Contains(moved, p));
    EXPECT_FALSE(Contains(moved, shirtBefore[0])) << "nothing is left where it was";
}

TEST_F(MovingBatchTest, AHiddenPartShowsOnlyWhileItsObjectDoesAndADestroyedOneIsForgotten) {
    batch->Gather();
    MeshRenderer* heads = MergedFor(headA);
    const auto drawnHeads = [heads] {
        heads->WillDraw();
        return heads->mesh->positions.size();
    };
    const std::size_t one = R(headA)->mesh->positions.size();

    bodyB->SetActive(false);
    world.StepFrames(1);
    EXPECT_EQ(drawnHeads(), one);
    EXPECT_FALSE(Contains(WorldPoints(*heads), WorldPoints(*R(headB))[0]));

    bodyB->SetActive(true);
    world.StepFrames(1);
    EXPECT_EQ(drawnHeads(), 2 * one);

    GameObject::Destroy(headA);
    world.StepFrames(2);
    EXPECT_EQ(drawnHeads(), one);
}

}  // namespace
}  // namespace qf::test
