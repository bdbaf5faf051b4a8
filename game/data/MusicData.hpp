// The music tracks and their status.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/D.hpp"
#include "engine/editable/CommonData.hpp"
#include "game/data/Music.hpp"
#include "platform/core/Result.hpp"

namespace Brawnex::Scripts::Data {

// True for the named values of the enumerations, which a file may not hold.
constexpr bool IsKnownMusicType(MusicType musicType) {
    return musicType >= MusicType::Default && musicType <= MusicType::Tropical;
}
constexpr bool IsKnownMusicStatus(MusicStatus status) {
    return status >= MusicStatus::NotAcquired && status <= MusicStatus::Selected;
}

class MusicData : public Dovrak::Engine::Editable::CommonData {
public:
    MusicData() { type = Dovrak::Engine::Editable::DataType::MusicData; }

    std::vector<Music> musicData;

    // The first track of `musicType`, or nothing.
    Music* GetCorrectMusic(MusicType musicType) {
        const auto found = std::find_if(musicData.begin(), musicData.end(),
                                        [&](const Music& m) { return m.musicType == musicType; });
        return found != musicData.end() ? &*found : nullptr;
    }

    // Each saved track replaces the authored track of its type, in the order
    // saved (so of two saved entries of one type the later one stays); an
    // authored track the save lacks keeps its authored state. A saved type the
    // tracks no longer have, or a status no track can be in, is dropped with a log.
    void ApplySaved(const std::vector<Music>& saved) {
        for (const Music& track : saved) {
            const auto typeText = std::to_string(static_cast<int>(track.musicType));
            if (!IsKnownMusicStatus(track.status)) {
                Dovrak::Utilities::D::LogWarning(
                    "saved music track of type " + typeText + " has status " +
                        std::to_string(static_cast<int>(track.status)) + "; kept as authored",
                    this);
                continue;
            }
            Music* live = GetCorrectMusic(track.musicType);
            if (live == nullptr) {
                Dovrak::Utilities::D::LogWarning(
                    "saved music track of type " + typeText + " is no longer a track; dropped",
                    this);
                continue;
            }
            *live = track;
        }
    }
};

// Nothing wrong with the authored tracks: every type and status a named one,
// no type twice, an owned track in every Acquired or Selected status and only
// there, and the Default track first, owned and the one Selected, so a new
// game owns it and plays it. Errors name `file` and the key.
Platform::Result<void> CheckMusicTracks(const MusicData& music, const std::string& file);

}  // namespace Brawnex::Scripts::Data
