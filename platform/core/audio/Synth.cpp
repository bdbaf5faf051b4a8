/*
 * Renders notes into sound clips. Render makes a silent buffer, AddNote adds each note on top of
 * what is there, and a last pass lowers the result if its peak is too high. Within a note, each
 * sample is the product of its level, the envelope at that time and the oscillator at the current
 * phase.
 */
#include "platform/core/audio/Synth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Platform::Synth {
namespace {

// A fixed noise source: the same sound at every start, independent of the game's random draws.
struct NoiseSource {
    // Must not be 0, because shifts and exclusive-ors would then yield 0 for ever. From any other
    // value the state never reaches 0.
    std::uint32_t state = 0x9e3779b9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 maps the 32-bit state to 0 to 2, and the subtraction shifts that to -1
        // to 1.
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Expects `phase` in cycles within [0, 1). Noise ignores it, so a note's frequency does not change
// its noise.
float Oscillator(Wave wave, double phase, NoiseSource& noise) {
    const double cycle = phase;
    switch (wave) {
        case Wave::Sine: {
            // Bhaskara's approximation, within 0.2% of full scale: start-up
            // renders about a million samples and std::sin was most of it.
            const double x = (cycle < 0.5 ? cycle : cycle - 0.5) * 2.0 * std::numbers::pi;
            // Only the half wave from 0 to pi is approximated; the second half of the cycle is the
            // same curve negated. At a quarter cycle x is pi/2 and the result is exactly 1.
            const double p = x * (std::numbers::pi - x);
            const double half = 16.0 * p / (5.0 * std::numbers::pi * std::numbers::pi - 4.0 * p);
            return static_cast<float>(cycle < 0.5 ? half : -half);
        }
        case Wave::Square:
            return cycle < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle:
            return static_cast<float>(cycle < 0.5 ? 4.0 * cycle - 1.0 : 3.0 - 4.0 * cycle);
        case Wave::Saw:
            return static_cast<float>(2.0 * cycle - 1.0);
        case Wave::Noise:
            return noise.Next();
    }
    return 0.0f;
}

}  // namespace

float NoteFrequency(int midiNote) {
    // Twelve semitones double the frequency, so note 81 gives 880 Hz.
    return 440.0f * std::pow(2.0f, static_cast<float>(midiNote - 69) / 12.0f);
}

float EnvelopeLevel(const Envelope& envelope, double t, double length) {
    if (t < 0) {
        return 0.0f;
    }
    // The level the hold has reached, also when the note ends before the attack or decay does.
    const auto held = [&](double at) -> double {
        if (at < envelope.attack) {
            return envelope.attack > 0 ? at / envelope.attack : 1.0;
        }
        const double intoDecay = at - envelope.attack;
        if (intoDecay < envelope.decay) {
            // With the default envelope, 0.03 s is halfway through the decay, giving 1 - 0.3 * 0.5
            // = 0.85.
            return 1.0 - (1.0 - envelope.sustain) * (intoDecay / envelope.decay);
        }
        return envelope.sustain;
    };
    if (t < length) {
        return static_cast<float>(held(t));
    }
    const double intoRelease = t - length;
    if (envelope.release <= 0 || intoRelease >= envelope.release) {
        return 0.0f;
    }
    // Fades from the level actually reached, so a short note does not jump: held for 0.0025 s with
    // an attack of 0.005 s, it fades from 0.5.
    return static_cast<float>(held(length) * (1.0 - intoRelease / envelope.release));
}

void AddNote(std::vector<float>& samples, int sampleRate, const Note& note) {
    if (sampleRate <= 0 || note.length <= 0) {
        return;
    }
    // A note with a negative start begins at sample 0, but its time still counts from `start`, so
    // it is heard from partway through its envelope.
    const auto first = static_cast<std::size_t>(std::max(0.0, note.start * sampleRate));
    const double total = note.length + note.envelope.release;
    // The extra 1 takes in the last, partly covered sample. For a note starting past the buffer's
    // end, `last` is not above `first` and nothing is added.
    const auto last =
        std::min(samples.size(), static_cast<std::size_t>((note.start + total) * sampleRate) + 1);
    const float endFrequency = note.endFrequency > 0 ? note.endFrequency : note.frequency;
    NoiseSource noise;
    const bool glides = endFrequency != note.frequency;
    const double step = 1.0 / sampleRate;
    double phase = 0;  // in cycles, kept within [0, 1)
    double phaseStep = note.frequency * step;
    for (std::size_t i = first; i < last; ++i) {
        const double t = static_cast<double>(i) * step - note.start;
        if (glides) {
            // Stays at 1 during the release, which therefore sounds at the end frequency. A glide
            // from 440 to 880 Hz is at 660 Hz halfway.
            const double along = std::clamp(t / note.length, 0.0, 1.0);
            phaseStep = (note.frequency + (endFrequency - note.frequency) * along) * step;
        }
        samples[i] += note.level * EnvelopeLevel(note.envelope, t, note.length) *
                      Oscillator(note.wave, phase, noise);
        // Phase is summed step by step, so a changing frequency bends the wave without a jump.
        phase += phaseStep;
        phase -= std::floor(phase);
    }
}

SoundClip Render(const char* name, int sampleRate, double seconds, const std::vector<Note>& notes) {
    SoundClip clip;
    clip.name = name;
    clip.sampleRate = sampleRate;
    clip.samples.assign(static_cast<std::size_t>(std::max(0.0, seconds) * sampleRate), 0.0f);
    for (const Note& note : notes) {
        AddNote(clip.samples, sampleRate, note);
    }
    float peak = 0;
    for (float s : clip.samples) {
        peak = std::max(peak, std::abs(s));
    }
    // Headroom below full scale, so a clip never clips, whatever the notes add up to.
    constexpr float kCeiling = 0.9f;
    // Scales down only: a peak of 1.8 halves every sample, while quieter clips keep their level.
    if (peak > kCeiling) {
        const float scale = kCeiling / peak;
        for (float& s : clip.samples) {
            s *= scale;
        }
    }
    return clip;
}

}  // namespace Platform::Synth
