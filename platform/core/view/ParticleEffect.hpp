// Dots thrown from the centre of an object's rect: bursts and a steady rate,
// each dot with its own life, speed and direction, falling with gravity and
// fading out. Simulated in the frame (headless too); the renderer draws the
// live dots. Its own random stream, seeded from `seed`, so a run repeats and
// playing an effect never changes the game's draws. With the runtime's
// reduced motion on, an effect plays nothing and keeps no dots.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/view/Color.hpp"

namespace Platform {

struct Particle {
    Vector2 position;  // canvas pixels from the centre of the object's rect
    Vector2 velocity;  // canvas pixels per second
    float age = 0;
    float life = 1;
    float size = 12;  // diameter in canvas pixels
};

class ParticleEffect : public Component {
public:
    Color startColor = Colors::White;
    Color endColor{255, 255, 255, 0};
    float startSize = 14;
    float endSize = 4;
    float minLife = 0.6f, maxLife = 1.2f;  // seconds
    float minSpeed = 200, maxSpeed = 600;  // canvas pixels per second
    float direction = -90;                 // degrees; 0 right, -90 up (y is down)
    float spread = 360;                    // degrees around `direction`
    float gravity = 900;                   // canvas pixels per second², downwards
    int burst = 20;                        // dots thrown at once by Play
    float rate = 0;                        // dots per second while playing
    float duration = 1;                    // seconds of emission per play
    bool loop = false;                     // emit again after each duration
    bool playOnAwake = false;
    bool useRealTime = false;  // real time instead of game time
    std::uint64_t seed = 1;
    std::size_t maxParticles = 400;

    // Throws the burst and starts emitting; playing again restarts the emission.
    // Nothing with motion reduced.
    void Play();
    // Stops emitting; live dots fly out their life. `clear` removes them at once.
    void Stop(bool clear = false);
    bool IsPlaying() const { return playing_; }
    // Playing or with dots still alive.
    bool IsAlive() const { return playing_ || !particles_.empty(); }

    const std::vector<Particle>& GetParticles() const { return particles_; }
    // Steps the simulation; Update calls it with the frame's time.
    void Simulate(float seconds);

protected:
    void Awake() override;
    void Update() override;

private:
    void Emit(int count);

    Random random_;
    bool seeded_ = false;
    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitTime_ = 0;
    float emitDebt_ = 0;
};

}  // namespace Platform
