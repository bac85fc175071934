#pragma once
// The hurt effect on the camera: while enabled, the camera draws into the renderer's post pass
// and every frame is copied through the glitch material, whose chromatic split, frame jitter and
// pixel shift follow the time. Disabled, the camera draws straight to the screen again.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace platform::render {
class Camera;
}

class FastGlitch : public platform::Component {
  public:
    // What one frame writes into the material.
    struct Frame {
        float amount = 0.0f;  // "_Amount"
        bool frameOn = false;
        float frame = 0.0f;  // "_Frame", with the "FRAME" keyword
        bool pixelOn = false;
        glm::vec4 pixel{0.0f};  // "_Pixel", with the "PIXEL" keyword
    };

    std::shared_ptr<platform::render::Material> material;
    float ChromaticGlitch = 0.0f;
    float FrameGlitch = 0.0f;
    float PixelGlitch = 0.0f;
    bool FastMode = false;

    glm::vec2 rand1{5.0f, 1.0f};
    glm::vec2 rand2{31.0f, 1.0f};
    glm::vec2 randMul2{127.1f, 311.7f};
    float t = 0.0f, a = 0.0f, b = 0.0f, c = 0.0f;

    static inline const std::string amountString = "_Amount";
    static inline const std::string frameString = "_Frame";
    static inline const std::string pixelString = "_Pixel";
    static inline const std::string frameKeyword = "FRAME";
    static inline const std::string pixelKeyword = "PIXEL";

    // The values at `time` seconds of real time since start-up; keeps t, a, b and c.
    Frame Evaluate(float time);
    // Writes the values of `time` into the material.
    void Apply(float time);

    // A post-process material for the glitch.
    static std::shared_ptr<platform::render::Material> NewMaterial();
    // The glitch on `camera`'s object, added disabled (a hit switches it on) unless it is there,
    // with a material and, where none is set, the game's strengths.
    static FastGlitch* AddTo(platform::render::Camera& camera);

    void LateUpdate() override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    platform::render::Camera* Camera() const;
};
