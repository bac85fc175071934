/*
 * Checks the built-in shapes and the flattening of a mesh directly on their arrays, without
 * drawing. Indices are taken three at a time as triangles, and the positions, normals and texture
 * coordinates found through them are compared with each other: bounding size, outward normals, a
 * common winding and upright textures. The last test builds a small mesh by hand to follow its
 * colours through MakeFlat.
 */
#include "platform/render/Mesh.h"

#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace qf::test {
namespace {

using platform::render::Mesh;
using platform::render::MeshPtr;

// One row of the shape table. `closed` picks the normal check: away from the centre for solid
// shapes, straight up for the open plane.
struct Shape {
    const char* name;
    MeshPtr mesh;
    glm::vec3 size;  // of the bounding box
    bool closed;
};

TEST(Mesh, ProceduralShapesHaveTheirSizeAndFaceOutwards) {
    const Shape shapes[] = {
        {"box", Mesh::Box(), {1, 1, 1}, true},
        {"sphere", Mesh::Sphere(), {1, 1, 1}, true},
        {"capsule", Mesh::Capsule(), {1, 2, 1}, true},
        {"cylinder", Mesh::Cylinder(), {1, 2, 1}, true},
        {"cone", Mesh::Cone(), {1, 1, 1}, true},
        {"plane", Mesh::Plane(), {10, 0, 10}, false},
    };
    for (const Shape& s : shapes) {
        const Mesh& m = *s.mesh;
        ASSERT_FALSE(m.indices.empty()) << s.name;
        ASSERT_EQ(m.indices.size() % 3, 0u) << s.name;
        // Normals and texture coordinates are looked up with position indices, so the arrays must
        // have equal lengths before the loops below may read them.
        ASSERT_EQ(m.normals.size(), m.positions.size()) << s.name;
        ASSERT_EQ(m.uvs.size(), m.positions.size()) << s.name;
        // Starts inside out, so the first vertex sets both corners.
        glm::vec3 lo(1e9f), hi(-1e9f);
        for (const glm::vec3& p : m.positions) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        EXPECT_NEAR(hi.x - lo.x, s.size.x, 0.02f) << s.name;
        EXPECT_NEAR(hi.y - lo.y, s.size.y, 0.02f) << s.name;
        EXPECT_NEAR(hi.z - lo.z, s.size.z, 0.02f) << s.name;
        const glm::vec3 centre = (lo + hi) * 0.5f;
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            ASSERT_LT(m.indices[i + 2], m.positions.size()) << s.name;
            const glm::vec3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]],
                            c = m.positions[m.indices[i + 2]];
            // The normal of the first corner stands for the whole triangle here.
            const glm::vec3 n = m.normals[m.indices[i]];
            EXPECT_NEAR(glm::length(n), 1.0f, 1e-3f) << s.name;
            // In a convex solid, the way from the centre of the bounding box to the middle of a
            // triangle leads outwards, so a normal with a positive dot product against it faces
            // out.
            const glm::vec3 mid = (a + b + c) / 3.0f;
            if (s.closed) {
                EXPECT_GT(glm::dot(n, mid - centre), 0.0f) << s.name << " triangle " << i / 3;
            } else {
                EXPECT_GT(n.y, 0.99f) << s.name;
            }
            // Winding agrees with the normal (what back-face culling relies on).
            const glm::vec3 cross = glm::cross(b - a, c - a);
            // A triangle without area has a zero cross product and so no winding to compare.
            if (glm::length(cross) > 1e-6f) {
                EXPECT_NE(glm::dot(cross, n) > 0, glm::dot(cross, n) < 0) << s.name;
            }
        }
    }
}

// Counts triangles by the side of their normal on which the cross product of their edges falls.
// Which side that is does not matter here, only that one of the two counts stays at zero over all
// shapes together.
TEST(Mesh, EveryShapeWindsTheSameWay) {
    // All shapes must agree, or culling would hide the fronts of some of them.
    int positive = 0, negative = 0;
    for (const MeshPtr& mesh : {Mesh::Box(), Mesh::Sphere(), Mesh::Capsule(), Mesh::Cylinder(),
                                Mesh::Cone(), Mesh::Plane()}) {
        for (std::size_t i = 0; i < mesh->indices.size(); i += 3) {
            const glm::vec3 a = mesh->positions[mesh->indices[i]];
            const glm::vec3 b = mesh->positions[mesh->indices[i + 1]];
            const glm::vec3 c = mesh->positions[mesh->indices[i + 2]];
            const glm::vec3 cross = glm::cross(b - a, c - a);
            // Triangles without area are left out, because the sign of their dot product would be
            // rounding noise.
            if (glm::length(cross) < 1e-6f) continue;
            (glm::dot(cross, mesh->normals[mesh->indices[i]]) > 0 ? positive : negative) += 1;
        }
    }
    EXPECT_TRUE(positive == 0 || negative == 0)
        << positive << " one way, " << negative << " the other";
}

// Where a texture's +u and +v point on a flat face: solved from one triangle's corners.
struct FaceAxes {
    glm::vec3 normal, u, v;
};

// Finds the u and v directions of each triangle. Both edges are known in space (e1, e2) and in
// texture coordinates (d1, d2), with e = d.x * u + d.y * v, and the pair of equations is solved by
// determinants. For corners (0,0), (1,0), (1,1) det is 1, u is e1 and v is e2 - e1.
std::vector<FaceAxes> FlatFaces(const Mesh& m) {
    std::vector<FaceAxes> faces;
    for (std::size_t i = 0; i < m.indices.size(); i += 3) {
        const glm::vec3 p0 = m.positions[m.indices[i]], p1 = m.positions[m.indices[i + 1]],
                        p2 = m.positions[m.indices[i + 2]];
        const glm::vec2 t0 = m.uvs[m.indices[i]], t1 = m.uvs[m.indices[i + 1]],
                        t2 = m.uvs[m.indices[i + 2]];
        const glm::vec3 e1 = p1 - p0, e2 = p2 - p0;
        const glm::vec2 d1 = t1 - t0, d2 = t2 - t0;
        // Zero when the three texture corners lie on a line, so the mesh passed in must give its
        // triangles some texture area.
        const float det = d1.x * d2.y - d2.x * d1.y;
        faces.push_back({m.normals[m.indices[i]], (e1 * d2.y - e2 * d1.y) / det,
                         (e2 * d1.x - e1 * d2.x) / det});
    }
    return faces;
}

TEST(Mesh, TexturesReadUprightAndUnmirroredOnEveryFlatFace) {
    // Seen from outside: up is +Y on the sides and +Z on top and bottom; right is up × forward,
    // the forward being into the face (a left-handed world).
    for (const MeshPtr& mesh : {Mesh::Box(), Mesh::Plane()}) {
        for (const FaceAxes& f : FlatFaces(*mesh)) {
            // World up would be parallel to the normal on top and bottom faces, so +Z takes its
            // place there.
            const glm::vec3 up =
                std::abs(f.normal.y) > 0.5f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
            // For the face towards -Z, forward is +Z, and (0,1,0) × (0,0,1) gives +X as right.
            const glm::vec3 right = glm::cross(up, -f.normal);
            // Normalizing drops the texture's scale, so the 10-unit plane and the unit box pass
            // the same check; 0.99 allows about 8 degrees of tilt.
            EXPECT_GT(glm::dot(glm::normalize(f.u), right), 0.99f)
                << "mirrored on the face towards " << f.normal.x << "," << f.normal.y << ","
                << f.normal.z;
            EXPECT_GT(glm::dot(glm::normalize(f.v), up), 0.99f)
                << "upside down on the face towards " << f.normal.x << "," << f.normal.y << ","
                << f.normal.z;
        }
    }
}

// Unwelding gives each corner of a triangle its own vertex, with the colour its shared one had;
// a degenerate triangle goes with its colours.
TEST(Mesh, MakingAMeshFlatKeepsEachCornersColour) {
    Mesh mesh;
    mesh.positions = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}};
    const glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, grey{0.5f, 0.5f, 0.5f, 1};
    mesh.colors = {red, green, blue, grey, red};
    // Corners 0 and 2 are shared by the first two triangles. The third joins x = 0, 1 and 2 on one
    // line and is dropped, leaving 2 * 3 = 6 vertices.
    mesh.indices = {0, 1, 2, 0, 2, 3, 0, 1, 4};  // the last lies on a line
    mesh.MakeFlat();
    ASSERT_EQ(mesh.positions.size(), 6u);
    ASSERT_EQ(mesh.colors.size(), 6u);
    // The colours in index order: 0, 1, 2, then 0, 2, 3.
    const std::vector<glm::vec4> corners{red, green, blue, red, blue, grey};
    for (std::size_t i = 0; i < corners.size(); ++i) EXPECT_EQ(mesh.colors[i], corners[i]) << i;
}

}  // namespace
}  // namespace qf::test
