/*
 * Runs a particle effect on the CPU, one Simulate step per frame from Update. A step ages, moves
 * and drops the live particles, then emits new ones, then checks whether the effect is over.
 * playing_ lasts from Play until Finish, while emitting_ ends earlier, on Stop or when a
 * non-looping duration runs out, so the last particles can die before the stop is reported.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform::render {

void ParticleSystem::Start() {
    if (playOnAwake && !started_) Play();
}

void ParticleSystem::Play() {
    started_ = true;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Stop() {
    emitting_ = false;
}

void ParticleSystem::Update() {
    Simulate(platform::Time::DeltaTime());
}

void ParticleSystem::Emit() {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // The direction is a point on a disc one unit ahead; 25 degrees gives a disc of radius tan 25°
    // = 0.466. The square root below spreads the points evenly over its area, where a plain random
    // radius would crowd them at the axis.
    const float spread = std::tan(coneAngle * 3.14159265f / 180.0f);
    const float angle = unit(random_) * 6.2831853f;
    const float radius = std::sqrt(unit(random_)) * spread;
    glm::vec3 dir(std::cos(angle) * radius, std::sin(angle) * radius, 1.0f);
    dir /= std::sqrt(glm::dot(dir, dir));
    Particle p;
    p.lifetime = startLifetime;
    if (worldSpace) {
        p.position = transform().Position();
        p.velocity = transform().TransformDirection(dir) * startSpeed;
    } else {
        p.position = glm::vec3(0);
        p.velocity = dir * startSpeed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (!IsAlive()) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (emitting_) {
        time_ += dt;
        // Fractions of a particle carry over: at 20 per second and steps of 0.016 s the debt grows
        // by 0.32, so the fourth step (1.28) emits one and keeps 0.28. A full system still pays
        // its debt, so no burst follows once room appears.
        emitDebt_ += rateOverTime * dt;
        while (emitDebt_ >= 1.0f) {
            Emit();
            emitDebt_ -= 1.0f;
        }
        if (!loop && time_ >= duration) emitting_ = false;
    }
    // Comes last because the stop action may disable or destroy the object.
    if (playing_ && !emitting_ && particles_.empty()) Finish();
}

namespace {
float LifeFraction(const Particle& p) {
    // A zero lifetime counts as fully aged, which avoids dividing by zero.
    return p.lifetime > 0 ? std::clamp(p.age / p.lifetime, 0.0f, 1.0f) : 1.0f;
}
}  // namespace

float ParticleSystem::SizeAt(const Particle& p) const {
    return startSize * (1.0f + (endSizeMultiplier - 1.0f) * LifeFraction(p));
}

Color ParticleSystem::ColorAt(const Particle& p) const {
    return LerpUnclamped(startColor, endColor, LifeFraction(p));
}

void ParticleSystem::Finish() {
    playing_ = false;
    stopped.Invoke();
    switch (stopAction) {
        case ParticleStopAction::None:
            break;
        case ParticleStopAction::Disable:
            gameObject().SetActive(false);
            break;
        case ParticleStopAction::Destroy:
            GameObject::Destroy(&gameObject());
            break;
        case ParticleStopAction::Callback:
            gameObject().SendMessage("OnParticleSystemStopped");
            break;
    }
}

}  // namespace platform::render
