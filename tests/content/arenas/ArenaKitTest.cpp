// The arena kit's lit panes: a building's windows are faces on its wall toward the ring, since
// the rasterizer would set up every triangle of a whole box for a face a few pixels wide.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/arenas/ArenaKit.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "support/HeadlessWorld.h"

namespace qf::test {
namespace {

using namespace QuorvaneFighter::Content::Arenas;
using platform::render::MeshRenderer;
using QuorvaneFighter::Content::Fighters::PartKit;

const platform::render::Mesh& WindowsOf(platform::Transform& building) {
    for (int i = 0; i < building.ChildCount(); ++i) {
        platform::Transform* child = building.GetChild(i);
        if (child->gameObject().Name() == "Windows")
            return *child->gameObject().GetComponent<MeshRenderer>()->mesh;
    }
    ADD_FAILURE() << "no windows";
    static const platform::render::Mesh none;
    return none;
}

TEST(ArenaKit, ABuildingsWindowsAreSingleFacesTurnedToTheRing) {
    HeadlessWorld world;
    PartKit kit;
    platform::GameObject* map = Node("Map", nullptr, glm::vec3(0));
    // East of the centre, so its windows look west, down -x.
    Building(kit, &map->transform(), {20, 0, 3}, {4, 12, 6}, 0x1b1f3b, 0xffd166, 7);
    platform::Transform& building = *map->transform().GetChild(0);
    const platform::render::Mesh& windows = WindowsOf(building);
    ASSERT_FALSE(windows.indices.empty());
    EXPECT_EQ(windows.indices.size() % 6, 0u) << "two triangles a pane";
    for (const std::uint32_t i : windows.indices) {
        EXPECT_GT(glm::dot(windows.normals[i], glm::vec3(-1, 0, 0)), 0.99f);
        // On the wall's face, a hair out from it.
        EXPECT_NEAR(windows.positions[i].x, -2.0f - 0.02f - 0.025f, 1e-4f);
    }
}

TEST(ArenaKit, GlowBoxesWithoutAFacingKeepWholeBoxes) {
    HeadlessWorld world;
    PartKit kit;
    platform::GameObject* stars =
        GlowBoxes(kit, "Stars", nullptr,
                  {{{0, 10, 0}, glm::vec3(0.1f)}, {{2, 11, 0}, glm::vec3(0.1f)}}, 0xffffff);
    const auto& mesh = *stars->GetComponent<MeshRenderer>()->mesh;
    EXPECT_EQ(mesh.indices.size(), 2u * platform::render::Mesh::Box()->indices.size());
}

}  // namespace
}  // namespace qf::test
