/*
 * Looks properties up by name in three separate maps. A missing name reads as zero or null, and
 * since find is used instead of operator[], reading never adds an entry that HasProperty would
 * then report.
 */
#include "platform/render/Material.h"

namespace platform::render {

Color Material::GetColor(const std::string& name) const {
    const glm::vec4 v = GetVector(name);
    return {v.x, v.y, v.z, v.w};
}

glm::vec4 Material::GetVector(const std::string& name) const {
    auto it = vectors_.find(name);
    return it == vectors_.end() ? glm::vec4(0) : it->second;
}

float Material::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

bool Material::HasProperty(const std::string& name) const {
    return vectors_.count(name) || floats_.count(name) || textures_.count(name);
}

TexturePtr Material::GetTexture(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace platform::render
