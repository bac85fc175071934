#pragma once
// What the scenery's batches share: which parts may be merged into one mesh, and how a part's
// triangles go into it.
#include <glm/mat4x4.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace QuorvaneFighter::Content::Arenas {

// A plain renderer, enabled, with one opaque, untextured material of the lit or unlit kind.
bool Mergeable(const platform::render::MeshRenderer& renderer);

// Appends `mesh`'s triangles to `into`, placed by `toTarget` (the part's space to the merged
// mesh's), each triangle's winding kept as it is seen. Does not mark `into` changed.
void AppendPlaced(const platform::render::Mesh& mesh, const glm::mat4& toTarget,
                  platform::render::Mesh& into);

}  // namespace QuorvaneFighter::Content::Arenas
