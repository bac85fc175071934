/*
 * Drives the camera's glitch pass from real time. Enabling the component writes a first set of
 * values and puts its material on the camera; LateUpdate then refreshes the values, and disabling
 * takes the material off again. Evaluate does the arithmetic and Apply copies its result into the
 * material, so the numbers can be had without one. AddTo prepares a component that stays off until
 * something enables it.
 */
#include "combat/FastGlitch.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

namespace {
float Frac(float x) {
    return x - std::floor(x);
}

// Strong enough to read as a hit at a glance, short of hiding the enemy.
constexpr float kChromatic = 1.0f;
constexpr float kFrame = 0.5f;
constexpr float kPixel = 0.6f;
}  // namespace

FastGlitch::Frame FastGlitch::Evaluate(float time) {
    Frame out;
    t = time;
    if (ChromaticGlitch != 0.0f) {
        // The product stays between 0 and about 0.84. Cubing it flattens the low values, so the
        // split comes in bursts; at strength 1 the amount peaks near 0.3.
        a = (std::sin(6.0f * t) + 1.0f) * (0.25f * std::sin(16.0f * t) + 0.5f) *
            (0.25f * std::sin(19.0f * t) + 0.5f) * (0.25f * std::sin(27.0f * t) + 0.5f);
        out.amount = ChromaticGlitch * a * a * a * 0.5f;
    }
    if (FrameGlitch != 0.0f) {
        out.frameOn = true;
        // Swings between 0 and 0.04 times the strength, so up to 0.02 at strength 0.5.
        out.frame = (std::cos(80.0f * t) + 1.0f) * 0.02f * FrameGlitch;
    }
    if (PixelGlitch != 0.0f) {
        // Twelve patterns a second.
        const float n = std::floor(12.0f * t);
        // The large factor followed by Frac turns a smooth sine into a value that jumps with each
        // n. rand1 and rand2 differ so that x and y shift independently; at n = 0 both shifts are
        // 0.
        b = std::sin(randMul2.x * rand1.x * n + randMul2.y * rand1.y * n) * 43758.547f;
        c = std::sin(randMul2.x * rand2.x * n + randMul2.y * rand2.y * n) * 43758.547f;
        out.pixelOn = true;
        out.pixel =
            glm::vec4(PixelGlitch * Frac(b) * 0.1f, PixelGlitch * Frac(c) * 0.1f, 0.0f, 0.0f);
    }
    return out;
}

void FastGlitch::Apply(float time) {
    const Frame f = Evaluate(time);
    // Evaluate has already run, so t, a, b and c are up to date even without a material.
    if (!material) return;
    // The split has no keyword to switch it off, so its 0 has to be written as well.
    material->SetFloat(amountString, f.amount);
    if (f.frameOn) {
        material->SetFloat(frameString, f.frame);
        material->EnableKeyword(frameKeyword);
    } else {
        material->DisableKeyword(frameKeyword);
    }
    if (f.pixelOn) {
        material->SetVector(pixelString, f.pixel);
        material->EnableKeyword(pixelKeyword);
    } else {
        material->DisableKeyword(pixelKeyword);
    }
}

void FastGlitch::LateUpdate() {
    Apply(platform::Time::RealtimeSinceStartup());
}

std::shared_ptr<platform::render::Material> FastGlitch::NewMaterial() {
    return std::make_shared<platform::render::Material>(platform::render::ShaderKind::PostProcess);
}

FastGlitch* FastGlitch::AddTo(platform::render::Camera& camera) {
    auto* glitch = camera.GetComponent<FastGlitch>();
    if (!glitch) {
        glitch = camera.gameObject().AddComponent<FastGlitch>();
        glitch->SetEnabled(false);
    }
    if (!glitch->material) glitch->material = NewMaterial();
    // Strengths the scene already chose stay.
    if (glitch->ChromaticGlitch == 0.0f && glitch->FrameGlitch == 0.0f &&
        glitch->PixelGlitch == 0.0f) {
        // One nonzero strength is enough to keep all three as they are, so a scene that sets just
        // FrameGlitch gets no split and no pixel shift.
        glitch->ChromaticGlitch = kChromatic;
        glitch->FrameGlitch = kFrame;
        glitch->PixelGlitch = kPixel;
    }
    return glitch;
}

platform::render::Camera* FastGlitch::Camera() const {
    return GetComponent<platform::render::Camera>();
}

void FastGlitch::OnEnable() {
    // Without a material the camera's pass is left alone; the component has to be enabled again
    // once it has one.
    if (!material) return;
    platform::render::Camera* camera = Camera();
    if (!camera) {
        platform::Debug::LogWarning("The glitch on '" + Name() +
                                    "' has no camera beside it; it shows nothing");
        return;
    }
    // The values are in before the first frame it draws.
    Apply(platform::Time::RealtimeSinceStartup());
    camera->postMaterial = material;
}

void FastGlitch::OnDisable() {
    platform::render::Camera* camera = Camera();
    // Another effect may have taken the camera's pass since; that one stays.
    if (camera && material && camera->postMaterial == material) camera->postMaterial = nullptr;
}
