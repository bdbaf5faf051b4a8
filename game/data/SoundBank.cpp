/*
 * Builds the game's sounds from lists of notes instead of recordings. Each effect function hands
 * its notes to Synth::Render with a clip name, the sample rate and a length in seconds, and Share
 * turns the result into a read-only shared clip; Loop does the same for music, working its notes
 * out from a Pattern. SynthesiseSounds fills a SoundBank with these clips, Effect and Track look
 * them up by type, and GameSounds keeps the one bank that is built on first use.
 */
#include "game/data/SoundBank.hpp"

#include <array>
#include <memory>

#include "platform/core/audio/Synth.hpp"

namespace Brawnex::Scripts::Data {
namespace {

using Dovrak::Engine::Editable::AudioType;
using Platform::Synth::Envelope;
using Platform::Synth::Note;
using Platform::Synth::NoteFrequency;
using Platform::Synth::Wave;

// Moves the clip behind a shared pointer to const, so that many holders can keep one set of
// samples alive and none can change it through the pointer.
Platform::ClipRef Share(Platform::SoundClip clip) {
    return std::make_shared<const Platform::SoundClip>(std::move(clip));
}

// Envelopes used by more than one sound or note: kPluck shapes the lead of the loops, kBell the
// tuned effects, kPad the sweeps, the wrong answer and the bass, kHit the click and the kick.
constexpr Envelope kPluck{0.002f, 0.08f, 0.0f, 0.02f};
constexpr Envelope kBell{0.002f, 0.3f, 0.2f, 0.3f};
constexpr Envelope kPad{0.02f, 0.1f, 0.6f, 0.08f};
constexpr Envelope kHit{0.001f, 0.05f, 0.0f, 0.01f};

// A short click for every press.
Platform::ClipRef Button(int rate) {
    return Share(Platform::Synth::Render(
        "button", rate, 0.08,
        {{0, 0.03, 1400, 900, 0.5f, Wave::Triangle, kHit},
         {0, 0.01, 0, 0, 0.15f, Wave::Noise, {0.001f, 0.008f, 0.0f, 0.005f}}}));
}

// Two bright bell notes: a goal reached.
Platform::ClipRef Tring(int rate) {
    // The second note starts at 0.07 s, just before the first one's 0.08 s are over, so the two
    // run into each other. Note 105 is 93 an octave higher at a quarter of its gain, which only
    // brightens it.
    return Share(
        Platform::Synth::Render("tring", rate, 0.6,
                                {{0, 0.08, NoteFrequency(88), 0, 0.4f, Wave::Sine, kBell},
                                 {0.07, 0.15, NoteFrequency(93), 0, 0.4f, Wave::Sine, kBell},
                                 {0.07, 0.15, NoteFrequency(105), 0, 0.1f, Wave::Sine, kBell}}));
}

// One "lub-dub" in exactly one second: the loop beats at 60 per minute at pitch 1.
Platform::ClipRef Heartbeat(int rate) {
    // The clip length, not the notes, sets the beat: the second thump starts at 0.22 s and the
    // remaining time is the pause before the loop restarts. Changing 1.0 would change the pulse
    // heard at a given pitch.
    return Share(Platform::Synth::Render(
        "heartbeat", rate, 1.0,
        {{0, 0.06, 75, 45, 0.8f, Wave::Sine, {0.004f, 0.05f, 0.0f, 0.04f}},
         {0.22, 0.05, 65, 40, 0.6f, Wave::Sine, {0.004f, 0.04f, 0.0f, 0.04f}}}));
}

// A rising sweep: the body-score panel opens.
Platform::ClipRef BodyScore(int rate) {
    // The quieter voice is 1.5 times the first at both ends (450 to 300, 1350 to 900), so it stays
    // a fifth above it while both rise.
    return Share(Platform::Synth::Render("body_score", rate, 0.5,
                                         {{0, 0.35, 300, 900, 0.35f, Wave::Triangle, kPad},
                                          {0, 0.35, 450, 1350, 0.1f, Wave::Sine, kPad}}));
}

// A major arpeggio ending on a held chord.
Platform::ClipRef Achievement(int rate) {
    std::vector<Note> notes;
    constexpr std::array<int, 4> kSteps{72, 76, 79, 84};
    // The notes start at 0, 0.09, 0.18 and 0.27 s; the last is held for 0.4 s, the others for 0.08
    // s.
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        notes.push_back({0.09 * static_cast<double>(i), i + 1 == kSteps.size() ? 0.4 : 0.08,
                         NoteFrequency(kSteps[i]), 0, 0.3f, Wave::Square, kBell});
    }
    // Starts with the last arpeggio note, at 3 * 0.09 = 0.27 s, and lasts as long, which makes the
    // ending a chord. It has to move if the step time or the number of steps changes.
    notes.push_back({0.27, 0.4, NoteFrequency(67), 0, 0.2f, Wave::Triangle, kBell});
    return Share(Platform::Synth::Render("achievement", rate, 1.2, notes));
}

// The same pitch twice, 0.12 s apart, so that it neither rises like the right answer nor falls
// like the wrong one.
Platform::ClipRef TriviaReady(int rate) {
    return Share(
        Platform::Synth::Render("trivia_ready", rate, 0.5,
                                {{0, 0.1, NoteFrequency(79), 0, 0.35f, Wave::Sine, kBell},
                                 {0.12, 0.1, NoteFrequency(79), 0, 0.35f, Wave::Sine, kBell}}));
}

// Steps up seven semitones, from 76 to 83, and holds the upper note longer.
Platform::ClipRef TriviaRight(int rate) {
    return Share(
        Platform::Synth::Render("trivia_right", rate, 0.6,
                                {{0, 0.1, NoteFrequency(76), 0, 0.35f, Wave::Triangle, kBell},
                                 {0.1, 0.25, NoteFrequency(83), 0, 0.35f, Wave::Triangle, kBell}}));
}

// Steps down from 220 to 160 Hz, and the second note slides on to 140.
Platform::ClipRef TriviaWrong(int rate) {
    return Share(Platform::Synth::Render(
        "trivia_wrong", rate, 0.6,
        {{0, 0.15, 220, 0, 0.3f, Wave::Saw, kPad}, {0.17, 0.3, 160, 140, 0.3f, Wave::Saw, kPad}}));
}

// A gulp-like falling noise, short: five of them play at once with each refill.
Platform::ClipRef Hydration(int rate) {
    return Share(Platform::Synth::Render(
        "hydration", rate, 0.35,
        {{0, 0.12, 900, 300, 0.4f, Wave::Sine, {0.005f, 0.05f, 0.4f, 0.08f}},
         {0, 0.05, 0, 0, 0.08f, Wave::Noise, {0.002f, 0.03f, 0.0f, 0.02f}}}));
}

// One bar-long pattern of a track: a bass note per beat, a lead on the
// eighths and a kick, over `beats` beats, in a loop of exact length.
struct Pattern {
    const char* name;
    double bpm;
    Wave lead;
    // The number of entries is also the length of the loop in beats.
    std::array<int, 8> bass;  // MIDI note per beat
    // Read one entry per eighth and repeated, so these eight steps cover four beats and are heard
    // twice in a loop.
    std::array<int, 8> arp;   // semitones above the bass for the eighths
    bool kick;
};

// All times follow from the tempo: at 100 bpm a beat is 0.6 s, an eighth 0.3 s and the whole loop
// of eight beats 4.8 s.
Platform::ClipRef Loop(int rate, const Pattern& p) {
    const double beat = 60.0 / p.bpm;
    const double eighth = beat / 2;
    std::vector<Note> notes;
    for (std::size_t b = 0; b < p.bass.size(); ++b) {
        const double at = beat * static_cast<double>(b);
        // Held for 0.8 of the beat, so that a bass note repeated on the next beat is struck anew
        // instead of merging with this one.
        notes.push_back({at, beat * 0.8, NoteFrequency(p.bass[b]), 0, 0.28f, Wave::Triangle, kPad});
        for (int half = 0; half < 2; ++half) {
            // Counts eighths from the start of the loop and wraps around the figure: the second
            // half of beat 5 is eighth 11, which takes step 3. In the default track that is 12
            // over a bass of 41, so the lead plays 41 + 24 + 12 = 77, the 24 lifting it two
            // octaves clear of the bass.
            const int step = p.arp[(2 * b + static_cast<std::size_t>(half)) % p.arp.size()];
            notes.push_back({at + eighth * half, eighth * 0.6, NoteFrequency(p.bass[b] + 24 + step),
                             0, 0.12f, p.lead, kPluck});
        }
        if (p.kick) {
            // The kick is a short sine that drops from 120 to 45 Hz on the beat.
            notes.push_back({at, 0.08, 120, 45, 0.45f, Wave::Sine, kHit});
        }
    }
    // The length is a whole number of beats rather than the end of the last note, so that the
    // restart falls on the beat.
    return Share(
        Platform::Synth::Render(p.name, rate, beat * static_cast<double>(p.bass.size()), notes));
}

}  // namespace

// Gives null for a type the bank has no entry for. The hydration clip has no type here and is
// reached through its own member.
Platform::ClipRef SoundBank::Effect(AudioType type) const {
    for (const auto& [effectType, clip] : effects) {
        if (effectType == type) {
            return clip;
        }
    }
    return nullptr;
}

// Null when the bank holds no track of this type.
Platform::ClipRef SoundBank::Track(MusicType type) const {
    for (const auto& [trackType, clip] : music) {
        if (trackType == type) {
            return clip;
        }
    }
    return nullptr;
}

// A bank that was never filled still yields one entry, the null hydration clip, as that member is
// added unconditionally.
std::vector<Platform::ClipRef> SoundBank::All() const {
    std::vector<Platform::ClipRef> all;
    for (const auto& entry : effects) {
        all.push_back(entry.second);
    }
    all.push_back(hydration);
    for (const auto& entry : music) {
        all.push_back(entry.second);
    }
    return all;
}

SoundBank SynthesiseSounds(int sampleRate) {
    SoundBank bank;
    bank.effects = {{AudioType::Button, Button(sampleRate)},
                    {AudioType::Tring, Tring(sampleRate)},
                    {AudioType::Heartbeat, Heartbeat(sampleRate)},
                    {AudioType::BodyScore, BodyScore(sampleRate)},
                    {AudioType::Achievement, Achievement(sampleRate)},
                    {AudioType::TriviaReady, TriviaReady(sampleRate)},
                    {AudioType::TriviaRightAnswer, TriviaRight(sampleRate)},
                    {AudioType::TriviaWrongAnswer, TriviaWrong(sampleRate)}};
    bank.hydration = Hydration(sampleRate);
    // C, A minor, F, G; each track its own tempo and colour.
    constexpr std::array<int, 8> kChords{48, 48, 45, 45, 41, 41, 43, 43};
    // kChords stays two beats on each chord and serves the first two tracks; the other two bring
    // their own bass lines.
    bank.music = {
        {MusicType::Default,
         Loop(sampleRate,
              {"music_default", 112, Wave::Triangle, kChords, {0, 4, 7, 12, 7, 4, 0, 7}, false})},
        {MusicType::EDM,
         Loop(sampleRate,
              {"music_edm", 128, Wave::Saw, kChords, {0, 12, 7, 12, 3, 12, 7, 12}, true})},
        {MusicType::PowerDrive,
         Loop(sampleRate, {"music_power_drive",
                           140,
                           Wave::Square,
                           std::array<int, 8>{40, 40, 43, 43, 45, 45, 38, 38},
                           {0, 7, 12, 7, 0, 7, 10, 7},
                           true})},
        {MusicType::Tropical, Loop(sampleRate, {"music_tropical",
                                                100,
                                                Wave::Sine,
                                                std::array<int, 8>{43, 43, 48, 48, 45, 45, 41, 41},
                                                {4, 7, 11, 7, 12, 7, 4, 0},
                                                false})},
    };
    return bank;
}

const SoundBank& GameSounds() {
    // A local static is initialised once even when several threads make the first call together:
    // the others wait until the bank is complete.
    static const SoundBank bank = SynthesiseSounds();
    return bank;
}

}  // namespace Brawnex::Scripts::Data
