#pragma once
// CPU particles drawn as camera-facing quads. An effect stops when it was told to stop or its
// non-looping duration ran out, and every particle has died; then its stop action runs. With
// StopAction::Callback the object's components receive the message "OnParticleSystemStopped".
#include <cstdint>
#include <random>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture.h"

namespace platform::render {

enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

struct Particle {
    glm::vec3 position;
    glm::vec3 velocity;
    float age = 0;
    float lifetime = 1;
};

class ParticleSystem : public Component {
  public:
    QF_COMPONENT_CLONE(ParticleSystem)

    // Main settings.
    float duration = 1.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.3f;
    Color startColor = Color::White();
    float gravity = 0.0f;  // units per second², downward
    int maxParticles = 500;
    float rateOverTime = 20.0f;
    float coneAngle = 25.0f;  // spread around the object's forward axis, degrees
    // Over each particle's life.
    float endSizeMultiplier = 0.0f;
    Color endColor{1, 1, 1, 0};
    TexturePtr texture;  // nullptr: soft round dots
    bool worldSpace = true;
    ParticleStopAction stopAction = ParticleStopAction::None;

    void Play();
    // Stops emitting; live particles run out their lifetimes, then the effect reports the stop.
    void Stop();
    void Clear() { particles_.clear(); }
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }
    float Time() const { return time_; }
    void Simulate(float seconds);
    void SetSeed(std::uint32_t seed) { random_.seed(seed); }
    // How a particle looks at its age: size and colour move from the start values to the end.
    float SizeAt(const Particle& p) const;
    Color ColorAt(const Particle& p) const;

    Event<> stopped;

    void Update() override;

  protected:
    void Start() override;

  private:
    void Emit();
    void Finish();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    bool started_ = false;
    float time_ = 0;
    float emitDebt_ = 0;
    std::mt19937 random_{7u};
};

}  // namespace platform::render
