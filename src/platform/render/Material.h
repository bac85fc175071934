/*
 * Holds a shader kind, fixed at construction, and named values that setters overwrite and getters
 * look up. Colours and vectors share one map, so what is set as one can be read as the other. The
 * colour and main texture accessors are shorthands for the "_Color" and "_MainTex" entries.
 */
#pragma once
// Shader settings by property name: colours and vectors, floats, textures ("_MainTex") and
// keywords. Renderers share a material until code asks for its own copy.
#include <map>
#include <memory>
#include <set>
#include <string>

#include <glm/vec4.hpp>

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

namespace platform::render {

enum class ShaderKind { Lit = 0, Unlit = 1, Particle = 2, PostProcess = 3 };

class Material : public assets::Asset {
  public:
    explicit Material(ShaderKind shader = ShaderKind::Lit) : shader_(shader) {}
    // MeshRenderer::material() clones through this: the maps and keywords are copied, so setting a
    // property on the clone leaves the shared material as it was.
    Material(const Material&) = default;

    ShaderKind Shader() const { return shader_; }

    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& c) { SetColor("_Color", c); }
    TexturePtr mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(TexturePtr t) { SetTexture("_MainTex", std::move(t)); }

    void SetColor(const std::string& name, const Color& c) {
        vectors_[name] = {c.r, c.g, c.b, c.a};
    }
    Color GetColor(const std::string& name) const;
    void SetVector(const std::string& name, const glm::vec4& v) { vectors_[name] = v; }
    glm::vec4 GetVector(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(const std::string& name) const;
    bool HasProperty(const std::string& name) const;
    void SetTexture(const std::string& name, TexturePtr t) { textures_[name] = std::move(t); }
    TexturePtr GetTexture(const std::string& name) const;

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }

  private:
    ShaderKind shader_;
    // White multiplies to no change. Without this entry an untouched material would read as
    // transparent black, the zero that GetVector gives for a missing name.
    std::map<std::string, glm::vec4> vectors_{{"_Color", {1, 1, 1, 1}}};
    std::map<std::string, float> floats_;
    std::map<std::string, TexturePtr> textures_;
    std::set<std::string> keywords_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace platform::render
