/*
 * Builds arena scenery from code: a map root with its sky, key light and atmosphere, then rings,
 * buildings and spinning props placed under it. Colours arrive as 0xRRGGBB numbers and shapes come
 * from the part kit or from meshes assembled here. Building chooses its lit windows with seeded
 * noise and passes them to GlowBoxes, which merges them into one mesh. The same inputs give the
 * same scenery, since nothing here draws on a random source or a clock.
 */
#include "content/arenas/ArenaKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "content/art/Painter.h"
#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace QuorvaneFighter::Content::Arenas {
namespace {

using namespace platform;
using namespace platform::render;
using Fighters::Node;
using Fighters::Part;

// Puts the arena's ambient light and fog in place whenever its map becomes active.
class ArenaAtmosphere : public Component {
  public:
    QF_COMPONENT_CLONE(ArenaAtmosphere)
    Color ambient;
    Color fog;
    float fogStart = 0;
    float fogEnd = 0;

    // Writes to the current render settings, which maps share, so the map enabled last decides the
    // light and fog.
    void Apply() const {
        RenderSettings& s = RenderSettings::Current();
        s.ambientLight = ambient;
        s.fog = true;
        s.fogColor = fog;
        s.fogStartDistance = fogStart;
        s.fogEndDistance = fogEnd;
    }

  protected:
    void OnEnable() override { Apply(); }
};

glm::vec3 Mix(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * t;
}

// Each byte is scaled to 0..1: 0xff8000 becomes (1, 0.502, 0).
glm::vec3 Rgb(unsigned hex) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f,
            static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f};
}

// The horizon glow fills the lowest quarter of the dome's height (v), the middle colour the next
// half, then the zenith.
constexpr float kGlowEnd = 0.28f;
constexpr float kMiddleEnd = 0.78f;

glm::vec4 SkyColour(const Atmosphere& a, float v) {
    const glm::vec3 c = v < kGlowEnd
                            ? Mix(Rgb(a.skyHorizon), Rgb(a.skyMiddle), v / kGlowEnd)
                            : Mix(Rgb(a.skyMiddle), Rgb(a.skyTop),
                                  std::min(1.0f, (v - kGlowEnd) / (kMiddleEnd - kGlowEnd)));
    return {c, 1.0f};
}

// An open cylinder with a lid, seen from inside (both windings, so culling never hides it). Its
// gradient is in the vertex colours, with a ring of vertices at each of the gradient's bends, so
// it is linear between them as a texture's would be: the sky covers most of the screen, and
// sampling a texture there cost the software rasterizer over a millisecond a frame.
MeshPtr SkyDome(const Atmosphere& a, float radius, float bottom, float top) {
    auto mesh = std::make_shared<Mesh>();
    constexpr int kSides = 20;
    // The wall's v runs from 0 at the bottom to 0.8 at the rim; the lid's from there to 1.
    constexpr float kRimV = 0.8f;
    // Must stay in rising order and end at the rim, since neighbouring entries become the wall's
    // bands and the last one carries the lid.
    constexpr std::array<float, 4> ringV{0.0f, kGlowEnd, kMiddleEnd, kRimV};
    const auto vertex = [&](glm::vec3 p, float v) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(glm::vec3(0, 1, 0));
        mesh->colors.push_back(SkyColour(a, v));
        return static_cast<std::uint32_t>(mesh->positions.size() - 1);
    };
    // Adds the triangle twice with opposite winding.
    const auto both = [&mesh](std::uint32_t p, std::uint32_t q, std::uint32_t r) {
        mesh->indices.insert(mesh->indices.end(), {p, q, r, p, r, q});
    };
    // The lid rises above the rim by 0.3 of the radius: with radius 42 and top 26 the apex is at
    // 38.6. All sides share this vertex.
    const std::uint32_t apex = vertex({0, top + radius * 0.3f, 0}, 1.0f);
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 6.2831853f * static_cast<float>(i) / kSides;
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / kSides;
        const glm::vec2 p0{radius * std::cos(a0), radius * std::sin(a0)};
        const glm::vec2 p1{radius * std::cos(a1), radius * std::sin(a1)};
        // Each side makes its own left and right columns instead of sharing them with its
        // neighbour. That gives 8 vertices a side, 161 with the apex.
        std::array<std::uint32_t, ringV.size()> left{}, right{};
        for (std::size_t r = 0; r < ringV.size(); ++r) {
            // Dividing by the rim's v makes the last ring land on `top`. With bottom -6 and top
            // 26, v = 0.28 lies at y = 5.2 and v = 0.8 at 26.
            const float y = bottom + (top - bottom) * ringV[r] / kRimV;
            left[r] = vertex({p0.x, y, p0.y}, ringV[r]);
            right[r] = vertex({p1.x, y, p1.y}, ringV[r]);
        }
        // Two triangles for each band between neighbouring rings; stopping one ring early keeps r
        // + 1 in range.
        for (std::size_t r = 0; r + 1 < ringV.size(); ++r) {
            both(left[r], right[r], right[r + 1]);
            both(left[r], right[r + 1], left[r + 1]);
        }
        both(left.back(), right.back(), apex);
    }
    return mesh;
}

}  // namespace

// Mixes seed and index with unsigned arithmetic, which wraps by definition, so the same pair gives
// the same value on any platform. The low 24 bits are scaled to 0..1 with both ends possible.
float Noise(std::uint32_t seed, int i) {
    std::uint32_t h = seed * 747796405u + static_cast<std::uint32_t>(i) * 2891336453u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

GameObject* NewMap(std::string name, Transform* parent, const Atmosphere& a) {
    GameObject* mapObject = Node(std::move(name), parent, glm::vec3(0));
    Transform* map = &mapObject->transform();
    GameObject* sky = Node("Sky", map, glm::vec3(0, 0, 0));
    auto* renderer = sky->AddComponent<MeshRenderer>();
    renderer->mesh = SkyDome(a, 42.0f, -6.0f, 26.0f);
    // Unlit, so the key light added below doesn't shade the gradient held in the vertex colours.
    renderer->SetSharedMaterial(std::make_shared<Material>(ShaderKind::Unlit));

    GameObject* sun = Node("Key Light", map, glm::vec3(0, 10, 0), a.keyEuler);
    auto* light = sun->AddComponent<Light>();
    light->color = Hex(a.keyLight);
    light->intensity = a.keyIntensity;

    // Sits on the map's root, so activating the map is what enables it.
    auto* atmosphere = map->gameObject().AddComponent<ArenaAtmosphere>();
    atmosphere->ambient = Hex(a.ambient);
    atmosphere->fog = Hex(a.fog);
    atmosphere->fogStart = a.fogStart;
    atmosphere->fogEnd = a.fogEnd;
    // Adding it enabled it before its settings were in: put them in place now.
    if (atmosphere->IsActiveAndEnabled()) atmosphere->Apply();
    return mapObject;
}

void SquareRing(PartKit& kit, Transform* map, glm::vec3 centre, float size, unsigned mat,
                unsigned apron, unsigned ropes) {
    Transform* ring = &Node("Ring", map, centre)->transform();
    // The apron's top is at -0.05, inside the mat, which spans -0.08 to 0. No two top faces share
    // a height, so they can't flicker against each other.
    Part(kit, "Apron", ring, Shape::Box, {0, -0.35f, 0}, {size + 0.5f, 0.6f, size + 0.5f}, apron);
    Part(kit, "Mat", ring, Shape::Box, {0, -0.04f, 0}, {size, 0.08f, size}, mat);
    Part(kit, "Logo", ring, Shape::Cylinder, {0, 0.005f, 0}, {size * 0.45f, 0.01f, size * 0.45f},
         apron);
    const float h = size * 0.5f;
    // Used in loop order: the two posts at -x take the first two colours, the posts at +x the
    // white ones.
    const unsigned corners[] = {0xd7263d, 0x2d5bd8, 0xffffff, 0xffffff};
    int i = 0;
    for (float x : {-h, h}) {
        for (float z : {-h, h}) {
            Part(kit, "Post", ring, Shape::Cylinder, {x, 0.55f, z}, {0.16f, 1.1f, 0.16f},
                 corners[i++ % 4]);
            Part(kit, "Pad", ring, Shape::Box, {x, 0.6f, z}, {0.22f, 0.7f, 0.22f}, 0x141833);
        }
    }
    // At each height, s places one rope along z and one along x, so the two passes close the
    // square: 12 ropes in all.
    for (float y : {0.45f, 0.75f, 1.05f}) {
        for (float s : {-h, h}) {
            Part(kit, "Rope", ring, Shape::Box, {s, y, 0}, {0.04f, 0.04f, size}, ropes);
            Part(kit, "Rope", ring, Shape::Box, {0, y, s}, {size, 0.04f, 0.04f}, ropes);
        }
    }
}

GameObject* GlowBoxes(PartKit& kit, std::string name, Transform* parent,
                      const std::vector<BoxSpec>& boxes, unsigned rgb, glm::vec3 onlyFacing) {
    const MeshPtr& unit = kit.Mesh(Shape::Box);
    // The unit box's triangles to keep; the rest would still cost the rasterizer their set-up.
    std::vector<std::uint32_t> kept;
    // Tests whole triangles by their first corner's normal, which speaks for all three because the
    // box is flat-shaded.
    for (std::size_t t = 0; t + 2 < unit->indices.size(); t += 3) {
        const glm::vec3& normal = unit->normals[unit->indices[t]];
        // A zero vector keeps every face. Otherwise `onlyFacing` must have unit length, or the dot
        // product no longer measures the angle and the threshold fails.
        if (onlyFacing == glm::vec3(0) || glm::dot(normal, onlyFacing) > 0.99f)
            kept.insert(kept.end(), unit->indices.begin() + static_cast<std::ptrdiff_t>(t),
                        unit->indices.begin() + static_cast<std::ptrdiff_t>(t + 3));
    }
    auto mesh = std::make_shared<Mesh>();
    for (const BoxSpec& box : boxes) {
        // The unit box is flat-shaded, no corner shared, so kept triangles take their own.
        for (std::uint32_t i : kept) {
            // The index is taken before the position is pushed, so it names the vertex about to be
            // added.
            mesh->indices.push_back(static_cast<std::uint32_t>(mesh->positions.size()));
            mesh->positions.push_back(box.centre + unit->positions[i] * box.size);
            mesh->normals.push_back(unit->normals[i]);
            mesh->uvs.push_back(unit->uvs[i]);
        }
    }
    GameObject* o = Node(std::move(name), parent, glm::vec3(0));
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(kit.Glow(rgb));
    return o;
}

void Building(PartKit& kit, Transform* map, glm::vec3 base, glm::vec3 size, unsigned wall,
              unsigned window, std::uint32_t seed) {
    Transform* b = &Node("Building", map, base)->transform();
    Part(kit, "Block", b, Shape::Box, {0, size.y * 0.5f, 0}, size, wall);
    // The roof takes a second colour when the wall already has the usual one, so the two never
    // match.
    Part(kit, "Roof", b, Shape::Box, {0, size.y + 0.15f, 0}, {size.x * 0.9f, 0.3f, size.z * 0.9f},
         wall == 0x1b1f3b ? 0x2a2f55 : 0x1b1f3b);
    // Windows on the face toward the ring (the map's centre), rows of lit and dark panes.
    const glm::vec3 toCentre = -glm::vec3(base.x, 0, base.z);
    // The face is chosen by the larger offset from the centre. A base at (-20, 0, 5) gives (20, 0,
    // -5), so the windows go on the +x face; a tie goes to z.
    const bool alongX = std::abs(toCentre.x) > std::abs(toCentre.z);
    const float side = alongX ? (toCentre.x > 0 ? 1.0f : -1.0f) : (toCentre.z > 0 ? 1.0f : -1.0f);
    // The extra 0.02 puts the outer side of a 0.05 deep pane 0.045 in front of the wall, clear of
    // the wall's own surface.
    const float face = side * ((alongX ? size.x : size.z) * 0.5f + 0.02f);
    const float width = alongX ? size.z : size.x;
    // Truncated, with at least two: a width of 8 gives 5 columns, and a height of 11 gives 5 rows.
    const int columns = std::max(2, static_cast<int>(width / 1.6f));
    const int rows = std::max(2, static_cast<int>(size.y / 2.2f));
    int n = 0;
    std::vector<BoxSpec> panes;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The counter advances for dark panes too, so each place in the grid has its own noise
            // value. Values below 0.45 leave the pane out.
            if (Noise(seed, n++) < 0.45f) continue;
            // The pane's centre as a fraction of the width, from -0.5 to 0.5: five columns give
            // -0.4, -0.2, 0, 0.2 and 0.4.
            const float u = (static_cast<float>(c) + 0.5f) / static_cast<float>(columns) - 0.5f;
            const float y = 1.2f + static_cast<float>(r) * 2.2f;
            const glm::vec3 at =
                alongX ? glm::vec3(face, y, u * width) : glm::vec3(u * width, y, face);
            const glm::vec3 pane =
                alongX ? glm::vec3(0.05f, 1.0f, 0.8f) : glm::vec3(0.8f, 1.0f, 0.05f);
            panes.push_back({at, pane});
        }
    }
    // Only the outward faces are kept, as the wall hides the backs. If every pane was left out,
    // the object is still made with an empty mesh.
    GlowBoxes(kit, "Windows", b, panes, window,
              alongX ? glm::vec3(side, 0, 0) : glm::vec3(0, 0, side));
}

void Spin(GameObject* object, glm::vec3 speed) {
    using namespace platform::anim;
    // The fastest axis sets the clip's length; a speed of zero on all axes returns before the
    // division and adds no animator.
    const float fastest = std::max({std::abs(speed.x), std::abs(speed.y), std::abs(speed.z)});
    if (fastest <= 0) return;
    // The time the fastest axis needs for one full turn: at 90 degrees a second the clip lasts 4
    // seconds and ends 360 degrees on, which looks the same as its start when it loops.
    const float period = 360.0f / fastest;
    // Read once here, so the object must have its starting rotation before this is called.
    const glm::vec3 start = object->transform().LocalEulerAngles();
    const glm::vec3 end = start + speed * period;
    ControllerDefinition d{
        .name = "Spin",
        .layers = {{.states = {{.name = "Spin",
                                .clip = {.name = "Spin",
                                         .length = period,
                                         .loop = true,
                                         .channels = {
                                             {.property = Property::LocalEulerAngles,
                                              .keys = {{0, {start.x, start.y, start.z, 0}},
                                                       {period, {end.x, end.y, end.z, 0}}}}}}}}}}};
    object->AddComponent<Animator>()->SetController(AnimatorController::Build(d));
}

}  // namespace QuorvaneFighter::Content::Arenas
