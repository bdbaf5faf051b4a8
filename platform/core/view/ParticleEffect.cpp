// The dots of particle effects: emission, motion and ageing.
#include "platform/core/view/ParticleEffect.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Runtime.hpp"
#include "platform/core/Time.hpp"

namespace Platform {

// Throws dots from a centre point and ages them step by step. Play and each looped duration throw
// the burst, while a steady rate adds more inside Simulate; both go through Emit, which makes the
// random draws. Update picks the clock and feeds Simulate, which moves and removes dots before
// adding new ones, so a dot emitted there first moves on the next step.
void ParticleEffect::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void ParticleEffect::Play() {
    if (GetRuntime().ReducedMotion()) {
        Stop(true);
        return;
    }
    // Seeded on the first Play only: later plays continue the stream instead of repeating the
    // first burst.
    if (!seeded_) {
        random_.Seed(seed);
        seeded_ = true;
    }
    playing_ = true;
    emitTime_ = 0;
    emitDebt_ = 0;
    Emit(burst);
}

void ParticleEffect::Stop(bool clear) {
    playing_ = false;
    if (clear) {
        particles_.clear();
    }
}

void ParticleEffect::Emit(int count) {
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    for (int i = 0; i < count && particles_.size() < maxParticles; ++i) {
        const float angle = (direction + random_.Range(-spread / 2, spread / 2)) * toRadians;
        const float speed =
            random_.Range(std::min(minSpeed, maxSpeed), std::max(minSpeed, maxSpeed));
        Particle p;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        // The floor of 0.01 keeps age / life in Simulate away from a division by zero.
        p.life =
            std::max(0.01f, random_.Range(std::min(minLife, maxLife), std::max(minLife, maxLife)));
        p.size = startSize;
        particles_.push_back(p);
    }
}

void ParticleEffect::Simulate(float seconds) {
    // Written as a negation so that not-a-number is rejected too.
    if (!(seconds > 0) || !std::isfinite(seconds)) {
        return;
    }
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity.y += gravity * seconds;
        p.position.x += p.velocity.x * seconds;
        p.position.y += p.velocity.y * seconds;
        const float t = std::min(1.0f, p.age / p.life);
        p.size = startSize + (endSize - startSize) * t;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    if (!playing_) {
        return;
    }
    emitTime_ += seconds;
    if (rate > 0) {
        // Carries the fraction between steps: rate 30 over 0.05 s owes 1.5 dots, so one leaves and
        // 0.5 stays.
        emitDebt_ += rate * seconds;
        const int count = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(count);
        Emit(count);
    }
    if (emitTime_ >= duration) {
        if (loop && duration > 0) {
            // Keeping the remainder stops loops from drifting by the overshoot.
            emitTime_ = std::fmod(emitTime_, duration);
            Emit(burst);
        } else {
            playing_ = false;
        }
    }
}

void ParticleEffect::Update() {
    if (GetRuntime().ReducedMotion()) {
        if (IsAlive()) {
            Stop(true);
        }
        return;
    }
    const Time& time = GetTime();
    Simulate(useRealTime ? time.unscaledDeltaTime : time.deltaTime);
}

}  // namespace Platform
