// A small synthesiser: oscillators shaped by an attack-decay-sustain-release
// envelope, written into a sample buffer note by note. Every sound of the
// game is made with it at start-up; there are no sound files.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/audio/SoundClip.hpp"

namespace Platform::Synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.05f;    // seconds from full level down to `sustain`
    float sustain = 0.7f;   // level held until the release, 0 to 1
    float release = 0.05f;  // seconds from the note's end to silence
};

struct Note {
    double start = 0;        // seconds into the buffer
    double length = 0.1;     // seconds held (the release follows)
    float frequency = 440;   // Hz at the note's start
    float endFrequency = 0;  // Hz at the end of the hold, for a glide; 0 keeps `frequency`
    float level = 0.5f;      // peak amplitude
    Wave wave = Wave::Sine;
    Envelope envelope;
};

// Frequency of a MIDI note number (69 is A4, 440 Hz).
float NoteFrequency(int midiNote);

// Level of the envelope `t` seconds into a note held for `length` seconds.
float EnvelopeLevel(const Envelope& envelope, double t, double length);

// Adds the note into `samples` (at `sampleRate`), growing nothing: the part
// past the buffer's end is left out, so a loop keeps its exact length.
void AddNote(std::vector<float>& samples, int sampleRate, const Note& note);

// A buffer of `seconds` holding the notes, scaled down if the sum would clip.
SoundClip Render(const char* name, int sampleRate, double seconds, const std::vector<Note>& notes);

}  // namespace Platform::Synth
