/*
 * Creates the objects that figures and weapons are put together from: coloured meshes and empty
 * joints. Poses are local to the parent, so turning a joint carries along whatever hangs below it.
 */
#include "content/characters/CharacterParts.h"

#include <memory>
#include <utility>

#include "content/art/Painter.h"
#include "platform/render/MeshRenderer.h"

namespace QuorvaneFighter::Content {

platform::render::MaterialPtr LitColour(unsigned rgb) {
    // Each call makes a new material; parts share one only when the caller passes the same pointer
    // to several.
    auto m = std::make_shared<platform::render::Material>(platform::render::ShaderKind::Lit);
    m->SetColor(Hex(rgb));
    return m;
}

platform::GameObject* MeshPart(const char* name, platform::Transform& parent,
                               platform::render::MeshPtr mesh, const PartPose& pose,
                               platform::render::MaterialPtr material, bool skinned) {
    platform::GameObject* o = platform::GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(pose.position);
    o->transform().SetLocalScale(pose.scale);
    o->transform().SetLocalEulerAngles(pose.euler);
    // Both renderer types are handled through the base pointer, so the mesh and material are set
    // in one place for either.
    platform::render::MeshRenderer* renderer =
        skinned ? o->AddComponent<platform::render::SkinnedMeshRenderer>()
                : o->AddComponent<platform::render::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->SetSharedMaterial(std::move(material));
    return o;
}

platform::GameObject* Joint(const char* name, platform::Transform& parent, glm::vec3 position,
                            glm::vec3 euler) {
    platform::GameObject* o = platform::GameObject::Create(name, &parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalEulerAngles(euler);
    return o;
}

}  // namespace QuorvaneFighter::Content
