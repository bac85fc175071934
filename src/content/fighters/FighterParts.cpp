/*
 * Builds coloured primitives as scene objects out of cached meshes and materials. Part and
 * GlowPart ask the kit for a mesh and a material, turn the wanted full size into a scale, and pass
 * it all to Make, which places the node and gives it a renderer. They differ only in the material
 * table they read. The kit fills its tables on demand, so parts of one shape or colour from the
 * same kit share one mesh or material.
 */
#include "content/fighters/FighterParts.h"

#include "content/art/Painter.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"

namespace QuorvaneFighter::Content::Fighters {

using platform::GameObject;
using platform::Transform;
using namespace platform::render;

const MeshPtr& PartKit::Mesh(Shape shape) {
    // The key is the shape alone, which is enough because a kit's detail is set once in its
    // constructor. The reference stays valid when later shapes are added, as unordered_map doesn't
    // move its elements.
    MeshPtr& mesh = meshes_[static_cast<int>(shape)];
    if (mesh) return mesh;
    const bool far = detail_ == Detail::Far;
    switch (shape) {
        case Shape::Box:
            mesh = Mesh::Box();
            break;
        case Shape::Sphere:
            mesh = far ? Mesh::Sphere(7, 4) : Mesh::Sphere(10, 6);
            break;
        case Shape::Capsule:
            mesh = far ? Mesh::Capsule(6, 2) : Mesh::Capsule(8, 4);
            break;
        case Shape::Cylinder:
            mesh = far ? Mesh::Cylinder(7) : Mesh::Cylinder(10);
            break;
        case Shape::Cone:
            mesh = Mesh::Cone(8);
            break;
    }
    return mesh;
}

const MaterialPtr& PartKit::Lit(unsigned rgb) {
    // An unseen colour inserts an empty pointer here, which is then filled through the reference.
    MaterialPtr& m = lit_[rgb];
    if (!m) {
        m = std::make_shared<Material>(ShaderKind::Lit);
        m->SetColor(Hex(rgb));
    }
    return m;
}

const MaterialPtr& PartKit::Glow(unsigned rgb) {
    // A table apart from the lit one, so the same colour can exist both shaded and glowing.
    MaterialPtr& m = glow_[rgb];
    if (!m) {
        m = std::make_shared<Material>(ShaderKind::Unlit);
        m->SetColor(Hex(rgb));
    }
    return m;
}

GameObject* Node(std::string name, Transform* parent, glm::vec3 position, glm::vec3 euler) {
    GameObject* o = GameObject::Create(std::move(name), parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalEulerAngles(euler);
    return o;
}

namespace {

// The unit meshes are not all one unit: capsules and cylinders are 2 tall, the plane 10 wide.
glm::vec3 ScaleFor(Shape shape, glm::vec3 size) {
    switch (shape) {
        case Shape::Capsule:
        case Shape::Cylinder:
            // A capsule asked to be 0.16 tall gets a scale of 0.08, and 0.08 times its 2 units is
            // 0.16 again.
            return {size.x, size.y * 0.5f, size.z};
        default:
            return size;
    }
}

GameObject* Make(std::string name, Transform* parent, const MeshPtr& mesh, glm::vec3 position,
                 glm::vec3 scale, const MaterialPtr& material, glm::vec3 euler) {
    GameObject* o = Node(std::move(name), parent, position, euler);
    o->transform().SetLocalScale(scale);
    auto* renderer = o->AddComponent<MeshRenderer>();
    renderer->mesh = mesh;
    // Shared with the other parts of this colour: changing the material later recolours them all.
    renderer->SetSharedMaterial(material);
    return o;
}

}  // namespace

GameObject* Part(PartKit& kit, std::string name, Transform* parent, Shape shape, glm::vec3 position,
                 glm::vec3 size, unsigned rgb, glm::vec3 euler) {
    return Make(std::move(name), parent, kit.Mesh(shape), position, ScaleFor(shape, size),
                kit.Lit(rgb), euler);
}

GameObject* GlowPart(PartKit& kit, std::string name, Transform* parent, Shape shape,
                     glm::vec3 position, glm::vec3 size, unsigned rgb, glm::vec3 euler) {
    return Make(std::move(name), parent, kit.Mesh(shape), position, ScaleFor(shape, size),
                kit.Glow(rgb), euler);
}

}  // namespace QuorvaneFighter::Content::Fighters
